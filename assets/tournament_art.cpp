// The art of the tournament and match-game pop-ups: their backgrounds, with paper where the
// pop-ups write their dark texts, the overlays the message and entrance pop-ups lay on them,
// and their buttons. Every picture is sized to the rectangles its pop-up places on it.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "assets/dialog_faces.h"
#include "assets/generator.h"
#include "assets/writers/canvas.h"
#include "assets/writers/image_writers.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kLabel = 0xFF5A5A5A;
// One row for each face, holding the top and bottom colour of its blend. The second row is
// lighter; the third is the first turned upside down, which makes the button look pushed in.
constexpr std::uint32_t kBlueFaces[3][2] = {
    {0xFF3A6FC4, 0xFF1C3F7E}, {0xFF5A8FE4, 0xFF2C58A0}, {0xFF1C3F7E, 0xFF3A6FC4}};
constexpr std::uint32_t kPurpleFaces[3][2] = {
    {0xFF8A3A78, 0xFF52204A}, {0xFFAA5A98, 0xFF6E2C62}, {0xFF52204A, 0xFF8A3A78}};
// Replaces Paper's default colour on the match-game background.
constexpr std::uint32_t kMatchPaper = 0xFFF6EEF4;

// The result is passed up through all the writers below, so one failed file makes the whole set
// report failure.
bool Write(const fs::path& file, const AssetCanvas& picture) {
    return WriteAssetFile(file, EncodeBmp(picture));
}

// A card of paper with a dark gold frame.
void Paper(AssetCanvas& c, const plat::Rect& r, std::uint32_t paper = kPaper) {
    // The frame runs along the inside of the same rectangle, so it has to follow the fill.
    c.fillRect(r, paper);
    c.frameRect(r, kGoldDark);
}

// A background: the title strip, a banner line under it, and the paper the texts go on.
AssetCanvas PopUpBack(int width, int height, std::string_view title, std::string_view banner,
                      const plat::Rect& paper) {
    AssetCanvas c(width, height);
    TitledPanel(c, title);
    // The banner is centred between y 40 and four pixels above the paper, so the paper's top also
    // decides where the banner stands: a paper at 150 gives it 40 to 146. An empty banner draws
    // nothing.
    if (!banner.empty()) c.centredLabel(banner, {0, 40, width, paper.top - 4}, kGold, 18, true);
    Paper(c, paper);
    return c;
}

// The colour table is taken as a reference to a 3 x 2 array, so a table of another shape does not
// compile.
AssetCanvas Face(int width, int height, std::string_view text, int face,
                 const std::uint32_t (&faces)[3][2]) {
    AssetCanvas c(width, height);
    c.gradient({0, 0, width, height}, faces[face][0], faces[face][1]);
    // The face under the mouse differs by a white frame as well as its blend, and the pressed one
    // by its text, moved one pixel right and down.
    c.frameRect({0, 0, width, height}, face == kOver ? kWhite : kGold);
    const int shift = face == kDown ? 1 : 0;
    c.centredLabel(text, {shift, shift, width + shift, height + shift}, kWhite, 13, true);
    return c;
}

// Three faces of a button, each file named by its face.
bool WriteButton(const fs::path& folder, const char* const (&names)[3], int width, int height,
                 std::string_view text, const std::uint32_t (&faces)[3][2]) {
    bool ok = true;
    // The names must stand in the order of the faces, since the face number picks both the file
    // name and the colours.
    for (int face = kNormal; face <= kDown; ++face) {
        // Write stands left of &&, so it runs even when an earlier file has failed. With ok first,
        // one failure would skip the rest. The functions below keep the same order.
        ok = Write(folder / names[face], Face(width, height, text, face, faces)) && ok;
    }
    return ok;
}

// A strip the pop-up writes one line on, with its label at the left.
AssetCanvas LabelStrip(int width, int height, std::string_view label) {
    AssetCanvas c(width, height, kPaper);
    c.fillRect({0, 0, width, height}, 0xFFE9E2CE);
    c.frameRect({0, 0, width, height}, kGoldDark);
    // Centres the 12-pixel label and lifts it by one pixel: y 8 in a strip 30 high, y 10 in one 34
    // high.
    c.label(label, 10, (height - 12) / 2 - 1, kLabel, 12, true);
    return c;
}

// A paper well with a heading, where lines are written below it.
AssetCanvas HeadedWell(int width, int height, std::string_view heading) {
    // The heading and its line take the rows down to 22; what the pop-up writes has to start below
    // that. The lowest well, 60 high, keeps 37 rows including its frame.
    AssetCanvas c(width, height, kPaper);
    c.fill(0xFFE9E2CE);
    c.frameRect({0, 0, width, height}, kGoldDark);
    c.label(heading, 10, 5, kLabel, 12, true);
    c.line(8, 22, width - 9, 22, kGoldDark);
    return c;
}

// y is a copy that moves down by step after each label, so the caller's value stays unchanged. A
// single label can pass step 0.
void Labels(AssetCanvas& c, std::initializer_list<std::string_view> labels, int x, int y,
            int step) {
    for (std::string_view label : labels) {
        c.label(label, x, y, kLabel, 12, true);
        y += step;
    }
}

// The semi-final and final advancement: title and prize above, the six leaders below.
AssetCanvas AdvanceBack(int height, std::string_view banner, const plat::Rect& list, bool prize) {
    // The list rectangle covers only the rows. The paper for it is drawn larger, by 22 pixels
    // above for the column headings and by two on the other sides.
    AssetCanvas c = PopUpBack(443, height, "Corvantile  Tournament", banner, {6, 150, 437, 230});
    if (prize) c.label("Prize", 40, 204, kLabel, 12, true);
    Paper(c, {list.left - 2, list.top - 22, list.right + 2, list.bottom + 2});
    c.label("Rank", list.left + 4, list.top - 18, kLabel, 12, true);
    c.label("Player", list.left + 38 + 35, list.top - 18, kLabel, 12, true);
    c.label("Chips", list.right - 90, list.top - 18, kLabel, 12, true);
    // Five lines part six rows of 28 pixels, so the list must be 168 high, as both callers make
    // it: 300 to 468 and 270 to 438. With a top of 300 the second line lies at 356.
    for (int row = 1; row < 6; ++row) {
        c.line(list.left + 4, list.top + 28 * row, list.right - 4, list.top + 28 * row, 0xFFDDD6C4);
    }
    return c;
}

AssetCanvas StatusInfoBack() {
    AssetCanvas c =
        PopUpBack(358, 486, "Tournament information", "Tournament", {12, 150, 346, 426});
    // Four rows from y 163 to 220, above the dividing line at 250.
    Labels(c, {"Event", "Entry fee", "Schedule", "Re-entry"}, 22, 163, 19);
    c.line(22, 250, 336, 250, kGoldDark);
    c.label("Prizes", 22, 258, kLabel, 12, true);
    // The prize places run from y 279 to 389 in steps of 22, which keeps the sixth above the
    // paper's end at 426.
    Labels(c, {"1st", "2nd", "3rd", "4th", "5th", "6th"}, 24, 279, 22);
    return c;
}

AssetCanvas StatusPlayingBack() {
    // The empty banner makes PopUpBack skip that text, so the area above the paper stays bare.
    AssetCanvas c = PopUpBack(358, 486, "Tournament table", "", {12, 140, 346, 426});
    // The dark band starts at y 141, one row below the paper's top, so that it does not cover the
    // frame there.
    c.fillRect({52, 141, 336, 167}, 0xFF2E2A20);
    // Named as the development server fills the page: head counts, the pool and the blinds,
    // then the placed players.
    Labels(c, {"Entrants"}, 22, 179, 0);
    Labels(c, {"Paid"}, 180, 179, 0);
    c.label("Prize pool", 22, 198, kLabel, 12, true);
    c.label("Blinds", 197, 198, kLabel, 12, true);
    c.line(22, 240, 336, 240, kGoldDark);
    c.label("Player", 56, 260, kLabel, 12, true);
    c.label("Place", 255, 260, kLabel, 12, true);
    return c;
}

AssetCanvas WarningBack() {
    AssetCanvas c = PopUpBack(358, 551, "Tournament notice", "Before you join", {12, 80, 346, 490});
    // The line breaks are set by hand, as each entry is drawn as one line. Empty entries only
    // advance y and so part the paragraphs. The 19 lines start at y 96 and the last at 456, on a
    // paper that ends at 490; a longer text needs a taller paper.
    const std::string_view lines[] = {
        "Every player starts with the same",
        "tournament chips; the entry fee",
        "is not returned.",
        "",
        "Players are seated at random at",
        "tables of six. Please wait for your",
        "table once you have joined.",
        "",
        "The blinds rise level by level. A",
        "player whose chips fall below five",
        "antes leaves the tournament.",
        "",
        "Tables are merged as players leave.",
        "The leaders by chips go on to the",
        "semi-final and the final; the last",
        "player at the final table wins.",
        "",
        "Leaving a tournament table does not",
        "end the tournament for you.",
    };
    int y = 96;
    for (std::string_view line : lines) {
        c.label(line, 26, y, kInk, 13);
        y += 20;
    }
    return c;
}

bool WriteTournamentBacks(const fs::path& tx) {
    // The two backgrounds differ in height, banner, list position and the prize label, which only
    // the semi-final has.
    bool ok = Write(tx / "Elimination_back.bmp",
                    AdvanceBack(547, "Semi-final", {24, 300, 416, 468}, true));
    ok = Write(tx / "final_back.bmp", AdvanceBack(513, "Final", {24, 270, 417, 438}, false)) && ok;
    ok = Write(tx / "Status_Info.bmp", StatusInfoBack()) && ok;
    ok = Write(tx / "Status_Playing.bmp", StatusPlayingBack()) && ok;
    ok = Write(tx / "Tournament_Wanning.BMP", WarningBack()) && ok;
    constexpr const char* kBlueClose[3] = {"btn_blue_close_nor.bmp", "btn_blue_close_over.bmp",
                                           "btn_blue_close_down.bmp"};
    return WriteButton(tx, kBlueClose, 70, 34, "Close", kBlueFaces) && ok;
}

// All files go to tx except the three faces of the details button, which go to popUps.
bool WriteMessageArt(const fs::path& tx, const fs::path& popUps) {
    bool ok = Write(tx / "msg_back.bmp", PopUpBack(353, 356, "Corvantile  Tournament", "Tournament",
                                                   {12, 128, 341, 300}));
    // Built without PopUpBack because its heading stands on the paper: with the paper starting at
    // y 44, the banner space above it would be empty.
    AssetCanvas pcRoom(358, 293);
    TitledPanel(pcRoom, "Corvantile  Tournament");
    Paper(pcRoom, {12, 44, 346, 281});
    pcRoom.centredLabel("PC room tournament", {12, 70, 346, 110}, kInk, 18, true);
    pcRoom.centredLabel("This tournament can only be joined", {12, 130, 346, 150}, kInk, 13);
    pcRoom.centredLabel("from a partner PC room.", {12, 152, 346, 172}, kInk, 13);
    ok = Write(tx / "NotJoinPCRoom.bmp", pcRoom) && ok;

    // Also put together by hand, since PopUpBack offers no choice of paper colour.
    AssetCanvas match(314, 285);
    TitledPanel(match, "Corvantile  Match game");
    match.centredLabel("Match game", {0, 40, 314, 116}, kGold, 18, true);
    Paper(match, {8, 122, 306, 232}, kMatchPaper);
    ok = Write(tx / "MatchGamePopUpBack.bmp", match) && ok;
    // Both strips have the same size, so either one fits the same place on the background.
    ok = Write(tx / "MatchGamePopUpJoin.bmp", LabelStrip(280, 30, "Join the match game")) && ok;
    ok = Write(tx / "MatchGamePopUpCanNotJoin.bmp", LabelStrip(280, 30, "Entry closed")) && ok;

    // This well and the one of 305 x 90 below share a heading but differ in size, so they cannot
    // use one picture.
    ok = Write(tx / "msg_scheduleback.BMP", HeadedWell(311, 105, "Tournament schedule")) && ok;
    ok = Write(tx / "msg_moneyback.BMP", LabelStrip(313, 30, "Your money")) && ok;
    ok = Write(tx / "msg_costback.BMP", LabelStrip(313, 30, "Entry fee")) && ok;
    ok = Write(tx / "msg_scheduletextback.BMP", HeadedWell(305, 90, "Tournament schedule")) && ok;
    ok = Write(tx / "msg_conditiontextback.BMP", HeadedWell(313, 60, "Entry conditions")) && ok;

    constexpr const char* kMatchClose[3] = {"MatchGameCloseBtnNor.bmp", "MatchGameCloseBtnOver.bmp",
                                            "MatchGameCloseBtnDown.bmp"};
    constexpr const char* kMatchJoin[3] = {"MatchGameJoinBtnNor.bmp", "MatchGameJoinBtnOver.bmp",
                                           "MatchGameJoinBtnDown.bmp"};
    ok = WriteButton(tx, kMatchClose, 70, 34, "Close", kPurpleFaces) && ok;
    ok = WriteButton(tx, kMatchJoin, 70, 34, "Join", kPurpleFaces) && ok;
    constexpr const char* kSeeDetail[3] = {"SeeDetailNor.bmp", "SeeDetailOver.bmp",
                                           "SeeDetailDown.bmp"};
    return WriteButton(popUps, kSeeDetail, 62, 17, "Details", kPurpleFaces) && ok;
}

// Only the upper colour of the blend varies, so the two pictures made from it have the same size
// and text and can take turns in one place.
AssetCanvas TitlePicture(std::uint32_t colour) {
    AssetCanvas c(240, 17);
    c.gradient({0, 0, 240, 17}, colour, kFeltBottom);
    c.centredLabel("Tournament entrance", {0, 0, 240, 17}, kWhite, 13, true);
    return c;
}

bool WriteEntranceArt(const fs::path& tx) {
    AssetCanvas back =
        PopUpBack(353, 380, "Corvantile  Tournament", "Entrance", {12, 150, 341, 318});
    // The labels stand at y 159, 178, 197 and 216, in the upper part of the paper that runs from
    // 150 to 318.
    Labels(back, {"Tournament", "Entry fee", "Notice", "Chips"}, 20, 159, 19);
    bool ok = Write(tx / "startex_back.bmp", back);
    ok = Write(tx / "startex_moneyback.BMP", LabelStrip(313, 34, "Your money")) && ok;
    // Has the colours of LabelStrip but no label, so the full width is left for text.
    AssetCanvas text(313, 35, kPaper);
    text.fill(0xFFE9E2CE);
    text.frameRect({0, 0, 313, 35}, kGoldDark);
    ok = Write(tx / "startex_textback.BMP", text) && ok;
    ok = Write(tx / "startex_entrance_title_ani_1.BMP", TitlePicture(0xFF3A6FC4)) && ok;
    ok = Write(tx / "startex_entrance_title_ani_2.BMP", TitlePicture(0xFFC48A3A)) && ok;
    // At 313 x 36 it is larger than the 240 x 17 title pictures and leaves a margin around them.
    AssetCanvas titleBack(313, 36);
    titleBack.gradient({0, 0, 313, 36}, 0xFF2E2A20, 0xFF14120C);
    titleBack.frameRect({0, 0, 313, 36}, kGold);
    return Write(tx / "startex_entrance_title_back.BMP", titleBack) && ok;
}

// Runs the three groups one after another, whatever the result of the earlier ones, and returns
// true only if every file was written.
bool WriteTournamentArt(const fs::path& out) {
    const fs::path images = out / "c_image";
    bool ok = WriteTournamentBacks(images / "TX_image");
    ok = WriteMessageArt(images / "TX_image", images / "WaitingRoomPopUp") && ok;
    // The ok, cancel and close faces of Ui_image are the other pop-ups' (the message box's
    // and the player-info pop-up's): drawn once, there.
    return WriteEntranceArt(images / "TX_image") && ok;
}

// The functions above have internal linkage, so this object is what hands the writer to the
// generator, under the name "tournament", when it is constructed during static initialization.
const AssetGeneratorRegistrar registrar("tournament", &WriteTournamentArt);

}  // namespace
