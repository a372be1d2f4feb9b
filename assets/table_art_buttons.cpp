// Every button of the game room screen: the sprites its control table names for each state,
// sized to the button's control rectangle. Bet buttons have no normal sprite: their faces
// are part of the side panel under them.
#include "assets/table_art_buttons.h"

#include "assets/table_art.h"
#include "assets/table_art_style.h"
#include "assets/table_art_table.h"

using namespace table_style;

void AddButtonArt(TableArt& art) {
    for (const ButtonArt& b : kButtons) {
        const int ids[3] = {b.normal, b.hover, b.pressed};
        for (int face = kNormalFace; face <= kPressedFace; ++face) {
            if (ids[face] >= 0)
                art.plain(TableTil::T03, ids[face],
                          Button(b.width, b.height, b.text, face, b.textHeight));
        }
    }
    auto addBetSprites = [&art](const BetButton& b, int pressed, int hover, int disabled) {
        const int textHeight = b.amount ? 9 : 12;
        art.plain(TableTil::T03, pressed,
                  Button(b.rect.width(), b.rect.height(), b.text, kPressedFace, textHeight));
        if (hover >= 0)
            art.plain(TableTil::T03, hover,
                      Button(b.rect.width(), b.rect.height(), b.text, kHoverFace, textHeight));
        art.plain(TableTil::T03, disabled,
                  Button(b.rect.width(), b.rect.height(), b.text, kDisabledFace, textHeight));
    };
    for (const BetButton& b : kTwelveButtons)
        addBetSprites(b, b.id - 15517, b.id - 15529, b.id - 15491);
    for (const BetButton& b : kSevenButtons) addBetSprites(b, b.id - 15510, -1, b.id - 15491);

    // Scroll thumbs of the chat list and the user list.
    art.plain(TableTil::T03, 495, Plate(14, 9, kGold, kGoldDark, kGoldDark));
    art.plain(TableTil::T03, 1201, Plate(14, 17, kGold, kGoldDark, kGoldDark));
}
