/*
 * Draws the skinned dialogs' panels, buttons and edit fields. TitledPanel and Field paint onto the
 * caller's canvas, while the three button functions return a new one, CornerCloseButton combining
 * the other two. A face number indexes kFaces for the gradient, so it must be 0 to 2, and the
 * pressed face moves its label or cross by one pixel.
 */
#include "assets/dialog_faces.h"

void TitledPanel(AssetCanvas& c, std::string_view title) {
    c.gradient({0, 0, c.width(), c.height()}, kFeltTop, kFeltBottom);
    c.gradient({0, 0, c.width(), 34}, 0xFF2E2A20, 0xFF14120C);
    c.line(0, 33, c.width() - 1, 33, kGoldDark);
    c.frameRect({0, 0, c.width(), c.height()}, kGold, 2);
    c.label(title, 14, 9, kGold, 14, true);
}

AssetCanvas Button(int width, int height, std::string_view text, int face, int textHeight) {
    AssetCanvas c(width, height);
    c.gradient({0, 0, width, height}, kFaces[face][0], kFaces[face][1]);
    c.frameRect({0, 0, width, height}, face == kOver ? kWhite : kGold);
    const int shift = face == kDown ? 1 : 0;
    c.centredLabel(text, {shift, shift, width + shift, height + shift}, kWhite, textHeight, true);
    return c;
}

AssetCanvas CloseButton(int size, int face) {
    AssetCanvas c(size, size);
    c.gradient({0, 0, size, size}, kFaces[face][0], kFaces[face][1]);
    c.frameRect({0, 0, size, size}, kGold);
    const int m = size / 4 + (face == kDown ? 1 : 0);
    for (int d = 0; d < 2; ++d) {
        // The second stroke lies one pixel right of the first. For size 20, m is 5 when not
        // pressed and the pair spans x 5 to 14.
        c.line(m + d, m, size - 1 - m + d - 1, size - 1 - m, kWhite);
        c.line(m + d, size - 1 - m, size - 1 - m + d - 1, m, kWhite);
    }
    return c;
}

AssetCanvas CornerCloseButton(int width, int height, int corner, std::string_view text, int face) {
    // The empty text keeps Button from centring a label across the corner.
    AssetCanvas c = Button(width, height, "", face);
    c.paste(CloseButton(corner, face), 0, 0);
    const int shift = face == kDown ? 1 : 0;
    c.centredLabel(text, {corner + shift, shift, width + shift, height + shift}, kWhite, 12, true);
    return c;
}

void Field(AssetCanvas& c, const plat::Rect& edit) {
    c.fillRect({edit.left - 3, edit.top - 3, edit.right + 3, edit.bottom + 3}, kBlack);
    c.frameRect({edit.left - 4, edit.top - 4, edit.right + 4, edit.bottom + 4}, kGoldDark);
}
