// The art of the skinned pop-ups: the login and loading pictures, the three message-box
// backgrounds with their buttons, the exit and result pop-up's faces, and the skinned scroll
// bar's arrows. Every background is sized to hold the rectangles its dialog places on it.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "assets/dialog_faces.h"
#include "assets/generator.h"
#include "assets/writers/canvas.h"
#include "assets/writers/image_writers.h"

namespace {

// An arrow button of the skinned scroll bar, 22 x 25, pointing up.
AssetCanvas ScrollArrow(int face) {
    AssetCanvas c(22, 25);
    c.gradient({0, 0, 22, 25}, kFaces[face][0], kFaces[face][1]);
    c.frameRect({0, 0, 22, 25}, kGoldDark);
    // Each row is one pixel lower and one pixel longer on both sides: row 0 is the tip at x 11, y
    // 9, and row 4 runs from x 7 to 15 at y 13.
    for (int row = 0; row < 5; ++row) c.line(11 - row, 9 + row, 11 + row, 9 + row, kWhite);
    return c;
}

// The suffixes are picked by face number, so they must stand in the order normal, over, pressed.
// They include the extension.
struct Faces {
    const char* stem;
    const char* suffix[3];
};

// Draws the same label at the same size once per face and writes each as a BMP. A false result
// means at least one of the three files failed, though the others were still tried.
bool WriteFaces(const std::filesystem::path& folder, const Faces& names, int width, int height,
                std::string_view text, int textHeight = 12) {
    bool ok = true;
    for (int face = kNormal; face <= kDown; ++face) {
        const std::string file = std::string(names.stem) + names.suffix[face];
        // The write stands left of && so that short-circuiting can't skip it after an earlier
        // failure; the other functions here build up ok in the same way.
        ok = WriteAssetFile(folder / file,
                            EncodeBmp(Button(width, height, text, face, textHeight))) &&
             ok;
    }
    return ok;
}

bool WriteLoginArt(const std::filesystem::path& folder) {
    AssetCanvas back(400, 240);
    TitledPanel(back, "Corvantile  Login");
    back.label("ID", 60, 110, kPaper, 14, true);
    back.label("Password", 34, 140, kPaper, 14, true);
    // Field paints outwards from the rectangle it gets: this one's frame reaches from 112, 108 to
    // 287, 130, and the next starts at y 138, so 8 pixels of felt stay between them.
    Field(back, {116, 112, 283, 126});
    Field(back, {116, 142, 283, 156});
    back.line(12, 188, 387, 188, kGoldDark);
    bool ok = WriteAssetFile(folder / "logIn.bmp", EncodeBmp(back));

    // These must follow the order of kNormal, kOver and kDown, for they are indexed by face, both
    // through Faces and in the close button's loop below.
    constexpr const char* kPlain[3] = {"_default.bmp", "_on.bmp", "_click.bmp"};
    ok =
        WriteFaces(folder, {"btn_logIn", {kPlain[0], kPlain[1], kPlain[2]}}, 75, 52, "Login", 14) &&
        ok;
    ok = WriteFaces(folder, {"btn_homePage", {kPlain[0], kPlain[1], kPlain[2]}}, 115, 29,
                    "Home page") &&
         ok;
    ok = WriteFaces(folder, {"btn_holdemGuide", {kPlain[0], kPlain[1], kPlain[2]}}, 115, 29,
                    "Hold'em guide") &&
         ok;
    ok =
        WriteFaces(folder, {"btn_signUp", {kPlain[0], kPlain[1], kPlain[2]}}, 115, 29, "Sign up") &&
        ok;
    ok = WriteFaces(folder, {"btn_forgot", {kPlain[0], kPlain[1], kPlain[2]}}, 170, 20,
                    "Forgot your ID or password?", 11) &&
         ok;
    for (int face = kNormal; face <= kDown; ++face) {
        ok = WriteAssetFile(folder / (std::string("btn_close") + kPlain[face]),
                            EncodeBmp(CloseButton(21, face))) &&
             ok;
    }
    return ok;
}

// onX and offX are the left edges of the two choices. Each text starts 17 pixels further right,
// which leaves that space free in front of it: with 186 and 256 the texts begin at 203 and 273.
void OptionRow(AssetCanvas& c, std::string_view name, int y, std::string_view on,
               std::string_view off, int onX, int offX) {
    c.label(name, 30, y - 1, kPaper, 13, true);
    c.label(on, onX + 17, y - 1, kPaper, 12);
    c.label(off, offX + 17, y - 1, kPaper, 12);
}

bool WriteMessageBoxArt(const std::filesystem::path& folder) {
    AssetCanvas box(350, 180);
    TitledPanel(box, "Corvantile");
    box.fillRect({8, 62, 302, 124}, kPaper);
    box.frameRect({8, 62, 302, 124}, kGoldDark);
    bool ok = WriteAssetFile(folder / "UI_MessageBox_Back.bmp", EncodeBmp(box));

    // The small message's text is white, straight on the felt.
    AssetCanvas small(350, 115);
    small.gradient({0, 0, 350, 115}, kFeltTop, kFeltBottom);
    small.frameRect({0, 0, 350, 115}, kGold, 2);
    ok = WriteAssetFile(folder / "UI_SmallMessage_Back.bmp", EncodeBmp(small)) && ok;

    AssetCanvas options(350, 285);
    TitledPanel(options, "Options");
    options.label("Display", 30, 52, kGold, 13, true);
    // The 26 and 186 are left edges with the same 17 pixels added as in OptionRow, so "Full
    // screen" begins at 203, in line with the "On" texts below.
    options.label("Window mode", 26 + 17, 77, kPaper, 12);
    options.label("Full screen", 186 + 17, 77, kPaper, 12);
    options.line(20, 112, 330, 112, kGoldDark);
    options.label("Sound", 30, 120, kGold, 13, true);
    OptionRow(options, "Effects", 146, "On", "Off", 186, 256);
    OptionRow(options, "Music", 176, "On", "Off", 186, 256);
    OptionRow(options, "Whispers", 206, "On", "Off", 186, 256);
    ok = WriteAssetFile(folder / "UI_Option_Back.bmp", EncodeBmp(options)) && ok;

    ok = WriteFaces(folder, {"ok", {"_nor.bmp", "_over.bmp", "_down.bmp"}}, 64, 28, "OK", 14) && ok;
    ok = WriteFaces(folder, {"btn_s_cancel", {"_nor.bmp", "_over.bmp", "_down.bmp"}}, 59, 20,
                    "OK") &&
         ok;
    // The extension is in capitals here and in lower case for the buttons above; a case-sensitive
    // file system tells the two apart, so keep each spelling.
    constexpr const char* kClose[3] = {"_nor.BMP", "_over.BMP", "_down.BMP"};
    for (int face = kNormal; face <= kDown; ++face) {
        ok = WriteAssetFile(folder / (std::string("btn_sysclose") + kClose[face]),
                            EncodeBmp(CloseButton(20, face))) &&
             ok;
    }
    return ok;
}

bool WriteLoadingArt(const std::filesystem::path& folder) {
    AssetCanvas c(400, 150);
    c.gradient({0, 0, 400, 150}, kFeltTop, kFeltBottom);
    c.frameRect({0, 0, 400, 150}, kGold, 2);
    c.label("Corvantile", 128, 40, kGold, 28, true);
    c.label("Loading the game...", 132, 96, kPaper, 14);
    c.fillRect({100, 122, 300, 126}, kGoldDark);
    return WriteAssetFile(folder / "loading.bmp", EncodeBmp(c));
}

bool WriteScrollArt(const std::filesystem::path& folder) {
    const char* names[3] = {"sc_upbtn_nor.BMP", "sc_upbtn_on.BMP", "sc_upbtn_down.BMP"};
    bool ok = true;
    for (int face = kNormal; face <= kDown; ++face) {
        ok = WriteAssetFile(folder / names[face], EncodeBmp(ScrollArrow(face))) && ok;
    }
    return ok;
}

// The exit and result pop-up, 314 x 285: a paper card where its money and record lines go,
// below the banner its overlays cover.
AssetCanvas ExitCard(std::string_view title, const plat::Rect& paper) {
    // The caller chooses the paper, which is painted after TitledPanel because that covers the
    // whole card. It has to start below the title strip's 34 pixels or it hides part of the strip.
    AssetCanvas c(314, 285);
    TitledPanel(c, title);
    c.fillRect(paper, kPaper);
    c.frameRect(paper, kGoldDark);
    return c;
}

// A banner laid over a pop-up's background.
AssetCanvas Banner(int width, int height, std::string_view text, std::uint32_t colour) {
    AssetCanvas c(width, height);
    c.gradient({0, 0, width, height}, colour, kFeltBottom);
    c.frameRect({0, 0, width, height}, kGold);
    c.centredLabel(text, {0, 0, width, height}, kWhite, 18, true);
    return c;
}

bool WriteExitPopUpArt(const std::filesystem::path& popUps, const std::filesystem::path& ui) {
    bool ok = WriteAssetFile(popUps / "ExitBack.bmp",
                             EncodeBmp(ExitCard("Game result", {60, 144, 300, 210})));
    ok = WriteAssetFile(popUps / "Refill_Back.bmp",
                        EncodeBmp(ExitCard("Refill", {60, 151, 300, 217}))) &&
         ok;
    // This card is kept in a variable because its question is drawn before encoding. The text is
    // centred between y 40 and 140, clear of the title strip and of the paper from y 151.
    AssetCanvas close = ExitCard("Close Corvantile", {60, 151, 300, 217});
    close.centredLabel("Do you want to close the game?", {0, 40, 314, 140}, kPaper, 14, true);
    ok = WriteAssetFile(popUps / "CloseClientBack.bmp", EncodeBmp(close)) && ok;
    ok = WriteAssetFile(popUps / "MatchGameExitBack.bmp",
                        EncodeBmp(ExitCard("Match game result", {104, 167, 304, 228}))) &&
         ok;
    // At 100 pixels high this banner fits between the title strip, which ends at y 34, and the
    // paper of ExitBack at y 144, with 10 pixels to spare.
    ok = WriteAssetFile(popUps / "ExitBack_Win.bmp",
                        EncodeBmp(Banner(306, 100, "You won", 0xFF2E7D32))) &&
         ok;
    ok = WriteAssetFile(popUps / "ExitBack_Draw.bmp",
                        EncodeBmp(Banner(306, 100, "Game over", 0xFF4E5B6E))) &&
         ok;
    ok = WriteAssetFile(popUps / "ExitBack_Lose.bmp",
                        EncodeBmp(Banner(306, 100, "You lost", 0xFF8E2A2A))) &&
         ok;
    ok = WriteAssetFile(popUps / "MatchGameExitWin.bmp",
                        EncodeBmp(Banner(138, 60, "Winner", 0xFF2E7D32))) &&
         ok;
    ok = WriteAssetFile(popUps / "Refill_All_Use.bmp",
                        EncodeBmp(Banner(282, 60, "Every refill is used", 0xFF8E2A2A))) &&
         ok;
    // The status leaves room for the refilled amount and the refill number drawn over it.
    AssetCanvas status(282, 60);
    status.fill(kPaper);
    status.frameRect({0, 0, 282, 60}, kGoldDark);
    status.label("Your money was refilled with", 8, 6, kInk, 12);
    status.label("Refill number", 8, 26, kInk, 12);
    ok = WriteAssetFile(popUps / "Refill_Status.bmp", EncodeBmp(status)) && ok;

    const Faces confirm = {"Purple_Confirm", {"_Nor.bmp", "_Over.bmp", "_Down.bmp"}};
    ok = WriteFaces(ui, confirm, 70, 34, "OK", 14) && ok;
    // The pictures equal those of Purple_Confirm, because Button takes its colours from the face
    // and not from the name.
    ok = WriteFaces(ui, {"Yellow_Confirm", {"_Nor.bmp", "_Over.bmp", "_Down.bmp"}}, 70, 34, "OK",
                    14) &&
         ok;
    ok = WriteFaces(ui, {"Purple_Close", {"_Nor.bmp", "_Over.bmp", "_Down.bmp"}}, 69, 33, "Close",
                    14) &&
         ok;
    ok = WriteFaces(ui, {"Yellow_Cancel", {"_Nor.bmp", "_Over.bmp", "_Down.bmp"}}, 69, 33, "Cancel",
                    14) &&
         ok;
    // Same stem as in ui, but a pixel smaller each way and with capitals in the extension; the
    // separate folder keeps the two sets from overwriting each other.
    ok = WriteFaces(popUps, {"Purple_Confirm", {"_Nor.BMP", "_Over.BMP", "_Down.BMP"}}, 69, 33,
                    "OK", 14) &&
         ok;
    return ok;
}

// Runs the five parts in turn, going on after a failed one. The message boxes and the exit pop-up
// both write into Ui_image, so their file names must stay distinct.
bool WriteDialogArt(const std::filesystem::path& out) {
    const std::filesystem::path images = out / "c_image";
    bool ok = WriteLoginArt(images / "Login_PopUp");
    ok = WriteMessageBoxArt(images / "Ui_image") && ok;
    ok = WriteLoadingArt(images / "Loading") && ok;
    ok = WriteScrollArt(images / "TX_image") && ok;
    ok = WriteExitPopUpArt(images / "WaitingRoomPopUp", images / "Ui_image") && ok;
    return ok;
}

// The constructor adds WriteDialogArt to the generator list during static initialisation. Nothing
// here calls the function by name, so without this object the dialogs' pictures would not be made.
const AssetGeneratorRegistrar registrar("dialogs", &WriteDialogArt);

}  // namespace
