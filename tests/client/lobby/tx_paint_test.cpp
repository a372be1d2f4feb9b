// The pop-ups painted off-screen: the advancement title's runs, the status pages, the placing
// message, the entrance title on the lobby tick, and a missing background.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/display/text_layer.h"
#include "platform/clock.h"
#include "temp_folder.h"
#include "tx_fixture.h"

namespace {

using tx_test::ColourExtent;
using tx_test::Extent;
using tx_test::TXFixture;

constexpr plat::ColorRef kGrey = 0x747474;
constexpr plat::ColorRef kHighlight = 0x004DFA;

// Measures a text in the size 12 font, which the expected positions below are built from. A
// missing font gives 0 instead of a crash, so a test that relies on exact edges should first
// assert that the font exists.
int Width(std::string_view text, bool bold) {
    const plat::RasterFont* font = GetTextFont(12, bold);
    return font != nullptr ? font->textWidth(text) : 0;
}

class TXPaint : public TXFixture {};

TEST_F(TXPaint, AnAdvancementTitleHighlightsBytesFiveToEightInsideTheCentredTitle) {
    // Without the font each Width below would be 0 and all the expected edges would fall on one
    // point.
    ASSERT_NE(GetTextFont(12, false), nullptr);
    CTXElimination& popUp = PopUps().elimination;
    CTXAdvanceData data{};
    const std::string title = "AAAABBBBCCCC";
    SetFieldText(data.m_szTitle, title);
    // Both positions count from one and are inclusive: 5 to 8 picks "BBBB" out of "AAAABBBBCCCC".
    data.m_nHighlightStart = 5;
    data.m_nHighlightEnd = 8;
    popUp.SetData(&data, sizeof data);
    ASSERT_TRUE(popUp.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    const plat::Surface picture = Paint(popUp);

    const plat::Rect titleRect{6, 163, 436, 178};
    // The title is centred by its regular width, although its middle is painted bold. If the plain
    // title measured 72 pixels, left would be 6 + (430 - 72) / 2 = 185, and the wider bold run
    // would push only what follows it to the right.
    const int left = titleRect.left + (titleRect.width() - Width(title, false)) / 2;
    const int highlightLeft = left + Width("AAAA", false);
    // The highlight advances by its bold width, so this is also where "CCCC" starts.
    const int highlightRight = highlightLeft + Width("BBBB", true);
    const Extent bold = ColourExtent(picture, titleRect, kHighlight);
    ASSERT_GT(bold.count, 0);
    EXPECT_GE(bold.left, highlightLeft);
    EXPECT_LE(bold.right, highlightRight);
    // The two searches stop at the highlight's edges. One search over the whole title could not
    // tell the grey of "AAAA" from that of "CCCC".
    const Extent before = ColourExtent(picture, {titleRect.left, 163, highlightLeft, 178}, kGrey);
    const Extent after = ColourExtent(picture, {highlightRight, 163, titleRect.right, 178}, kGrey);
    EXPECT_GT(before.count, 0);
    EXPECT_GE(before.left, left);
    EXPECT_GT(after.count, 0);
    EXPECT_LE(after.right, highlightRight + Width("CCCC", false));
    // No grey inside the highlight, no highlight outside it.
    EXPECT_EQ(ColourExtent(picture, {highlightLeft, 163, highlightRight, 178}, kGrey).count, 0);
}

TEST_F(TXPaint, TheStatusPlayingPageDrawsSixRowsTwentyTwoPixelsApartTheFirstOrange) {
    CTXStatus& status = PopUps().status;
    CTXStatusData data{};
    // The same text in each row makes the rows comparable pixel by pixel further down.
    for (int i = 0; i < 6; ++i) SetFieldText(data.m_szIDs[i], "HHHH");
    status.m_nPage = CTXStatus::kPagePlaying;
    status.SetData(&data, sizeof data);
    ASSERT_TRUE(status.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    const plat::Surface picture = Paint(status);
    ASSERT_EQ(picture.width(), 358);
    ASSERT_EQ(picture.height(), 486);

    const Extent first = ColourExtent(picture, {56, 280, 232, 292}, 0x004FF8);
    ASSERT_GT(first.count, 0);
    // The first row must not hold the other rows' colour, which proves that it is recoloured and
    // not painted twice.
    EXPECT_EQ(ColourExtent(picture, {56, 280, 232, 292}, 0x9A7840).count, 0);
    for (int row = 1; row < 6; ++row) {
        // Each band is 12 pixels high and starts 22 below the one before: row 5 is searched from
        // 280 + 110 = 390 to 402.
        const int top = 280 + 22 * row;
        const Extent e = ColourExtent(picture, {56, top, 232, top + 12}, 0x9A7840);
        ASSERT_GT(e.count, 0) << row;
        // Compares the painted glyphs themselves, not the search bands, so a row that is off by
        // one pixel fails even if it still lies inside its band.
        EXPECT_EQ(e.top - first.top, 22 * row) << row;
        EXPECT_EQ(e.left, first.left) << row;
        // An equal pixel count means the same glyphs in the same weight; only the colour sets the
        // first row apart.
        EXPECT_EQ(e.count, first.count) << row;
    }
}

TEST_F(TXPaint, APlacingMessageShowsThePlaceInTheTitlesGapAndCentresThePrizeLine) {
    // The body is 12 bytes: the prize as 64 bits at offset 0 and the place as 32 bits at offset 8.
    // Feeding it is all that opens the message here; the test never calls ShowPopUp.
    Feed(PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE, lobby_test::Body(12).I64(0, 1500000).I32(8, 3));
    CTXMessage& message = PopUps().message;
    ASSERT_TRUE(message.IsShown());
    EXPECT_EQ(message.m_nMessageType, CTXMessage::kPlaced);
    EXPECT_EQ(message.GetData().m_nPlace, 3);
    EXPECT_EQ(FieldText(message.GetData().m_szTexts[1]), "축하합니다!");
    const plat::Surface picture = Paint(message);

    // "3등" in the gap the blanks of the title leave.
    const Extent place = ColourExtent(picture, {185, 140, 284, 155}, 0x004FF9);
    ASSERT_GT(place.count, 0);
    EXPECT_LE(place.right, 185 + Width("3등", false));
    // The prize line: its pieces follow each other from the left the fixed text centres.
    const int left = (324 - Width("홀덤머니 $ &s 을 획득하셨습니다.", false)) / 2 + 15;
    // The left edge above is computed from the fixed text with its "$ &s" placeholder, not from
    // the finished line, so the amount's length does not move it. The 3 pixels allowed below leave
    // room for the blank columns before the first glyph.
    const Extent grey = ColourExtent(picture, {0, 235, 353, 250}, kGrey);
    ASSERT_GT(grey.count, 0);
    EXPECT_GE(grey.left, left);
    EXPECT_LE(grey.left, left + 3);
    const int moneyLeft = left + Width("홀덤머니 ", false);
    const Extent money = ColourExtent(picture, {0, 235, 353, 250}, 0x004FF9);
    ASSERT_GT(money.count, 0);
    EXPECT_GE(money.left, moneyLeft);
    // The amount 1500000 is expected with thousands separators, in bold, and with a trailing blank
    // that counts towards its width.
    EXPECT_LE(money.right, moneyLeft + Width("$ 1,500,000 ", true));
    // Starting at the money's right edge leaves out the grey words before it, so what is found
    // belongs to the words after the amount.
    const Extent rest = ColourExtent(picture, {money.right, 235, 353, 250}, kGrey);
    EXPECT_GT(rest.count, 0);
    EXPECT_GE(rest.left, moneyLeft + Width("$ 1,500,000 ", true));
}

TEST_F(TXPaint, ScheduleLinesTakeTheColourOfTheirStateAndAnUnknownStateKeepsThePainters) {
    struct Case {
        const char* text;
        int state;
        plat::ColorRef color;
    };
    // The last field decides the colour. "soon" is no known state and the last text has no fields
    // to read, so both must keep 0x123456, the colour given to the painter beforehand.
    const Case cases[] = {{"12/19  20:00  Cup one  진행", CTXPopUp::kScheduleRunning, 0x0251F8},
                          {"12/20  20:00  Cup two  대기", CTXPopUp::kScheduleWaiting, 0x616161},
                          {"12/21  20:00  Cup three  종료", CTXPopUp::kScheduleEnded, 0xBCBCBC},
                          {"12/22  20:00  Cup four  soon", CTXPopUp::kScheduleNone, 0x123456},
                          {"no separators at all", CTXPopUp::kScheduleNone, 0x123456}};
    for (const Case& c : cases) {
        // A new surface for each case keeps one line's pixels from being counted for the next.
        plat::Surface surface;
        ASSERT_TRUE(surface.create(320, 20, 32));
        plat::Painter painter(surface, {0, 0}, surface.bounds());
        painter.setFont(GetTextFont(12, false));
        painter.setTextColor(0x123456);
        painter.setBackgroundTransparent(true);
        EXPECT_EQ(CTXPopUp::DrawScheduleLine(painter, c.text, {0, 2, 300, 17}, 0), c.state)
            << c.text;
        // The whole line, from the date at its left, takes the colour.
        const Extent e = ColourExtent(surface, surface.bounds(), c.color);
        EXPECT_GT(e.count, 0) << c.text;
        EXPECT_LT(e.left, 4) << c.text;
    }
}

TEST_F(TXPaint, TheEliminationNoticeDrawsItsThreeScheduleLinesInTheirStatesColours) {
    // The three schedule texts lie 64 bytes apart in the join answer. The message opened
    // afterwards gets no data from the test, so its lines must come from this stored answer.
    Feed(PID_GAME2C_RESPOND_JOIN, lobby_test::JoinAnswer(1, 1, 2, "Cup")
                                      .Text(80 + 256, "12/19  20:00  Cup one  진행")
                                      .Text(80 + 320, "12/20  20:00  Cup two  대기")
                                      .Text(80 + 384, "12/21  20:00  Cup three  종료"));
    lobby.ShowTXMessage(CTXMessage::kEliminatedQuit);
    const plat::Surface picture = Paint(PopUps().message);
    EXPECT_GT(ColourExtent(picture, {42, 217, 322, 232}, 0x0251F8).count, 0);
    EXPECT_GT(ColourExtent(picture, {42, 237, 322, 252}, 0x616161).count, 0);
    EXPECT_GT(ColourExtent(picture, {42, 257, 322, 272}, 0xBCBCBC).count, 0);
    // Covers the second and third lines together: the running colour of the first must not carry
    // over to them.
    EXPECT_EQ(ColourExtent(picture, {42, 237, 322, 272}, 0x0251F8).count, 0);
}

TEST_F(TXPaint, RankRowsShowTheFirstHighlightedAndNoMoneyForZero) {
    CTXElimination& popUp = PopUps().elimination;
    ASSERT_TRUE(popUp.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    // Unlike the data blocks above, the rows are added after the pop-up is open. The values are
    // the money, the rank and the ID, in that order.
    popUp.GetRankList().AddItem({5000, 1, "first"}, false);
    popUp.GetRankList().AddItem({0, 2, "second"}, false);
    const plat::Surface picture = Paint(popUp);
    // The list at (24, 300): rank, ID and money columns of 38, 177 and 177 pixels, rows of 28.
    const plat::Rect firstRow{24, 300, 416, 328};
    EXPECT_GT(ColourExtent(picture, firstRow, 0x004FFA).count, 0);
    EXPECT_EQ(ColourExtent(picture, firstRow, 0x997A3D).count, 0);
    const Extent money = ColourExtent(picture, {24 + 38 + 177, 300, 416, 328}, 0x004FFA);
    EXPECT_GT(money.count, 0);
    // The money is set in from the right: the column ends at 24 + 38 + 177 + 177 = 416, and the
    // text must end 44 pixels before that, at 372 or less.
    EXPECT_LE(money.right, 24 + 38 + 177 + 177 - 44);
    EXPECT_GT(ColourExtent(picture, {24, 328, 24 + 38, 356}, 0x997A3D).count, 0);
    // The ID is indented by 35 pixels within its column, so nothing of it may appear left of 24 +
    // 38 + 35 = 97.
    EXPECT_GE(ColourExtent(picture, {24 + 38, 328, 24 + 38 + 177, 356}, 0x997A3D).left,
              24 + 38 + 35);
    // A prize of 0 leaves the money cell without any text, not with a "0".
    EXPECT_EQ(ColourExtent(picture, {24 + 38 + 177, 328, 416, 356}, 0x997A3D).count, 0);
}

// The pixels of a picture laid at (x, y) match it.
bool Shows(const plat::Surface& picture, const plat::Bitmap& image, int x, int y) {
    // A picture that could not be loaded counts as not shown; with no pixels to compare, the loops
    // would otherwise report a match.
    if (!image.valid()) return false;
    const plat::Surface& art = image.surface();
    for (int row = 0; row < art.height(); ++row) {
        for (int col = 0; col < art.width(); ++col) {
            // Both sides are converted to RGB first, because the file's colour depth may differ
            // from the 32 bits of the painted surface.
            if (plat::pixelToRgb(picture.pixel(x + col, y + row), 32) !=
                plat::pixelToRgb(art.pixel(col, row), art.bitsPerPixel())) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(TXPaint, TheWaitingEntranceAlternatesItsTitleAboutOnceASecondOnTheLobbyTick) {
    std::uint32_t now = 50000;
    // The lambda holds `now` by reference, so adding to it later moves the clock without any real
    // waiting. The override ends with the test.
    plat::ScopedClockOverride clock([&now] { return now; });
    CTXStartEx& startEx = PopUps().startEx;
    startEx.m_nMessageType = CTXStartEx::kTypeWaiting;
    ASSERT_TRUE(startEx.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    EXPECT_FALSE(startEx.IsNeverShown());
    EXPECT_EQ(startEx.GetTitleCounter(), 0);
    const plat::Bitmap even =
        plat::Bitmap::loadFile(".\\c_image\\TX_image\\startex_entrance_title_ani_1.BMP");
    const plat::Bitmap odd =
        plat::Bitmap::loadFile(".\\c_image\\TX_image\\startex_entrance_title_ani_2.BMP");
    // Checked before any tick: counter 0 already shows the even picture.
    EXPECT_TRUE(Shows(Paint(startEx), even, 60, 238));

    // The first tick takes the time; a step needs more than 1000 ms after it.
    const struct {
        std::uint32_t advance;
        int counter;
    } steps[] = {{0, 0}, {1000, 0}, {1, 1}, {600, 1}, {400, 1}, {1, 2}, {5000, 3}};
    // The first tick notes 50000. At 51000 exactly 1000 ms have passed and nothing changes; at
    // 51001 the counter becomes 1 and the time is taken anew. 600 and 400 again make only 1000,
    // and one more gives 2. The jump of 5000 counts as a single step, to 3, since a tick never
    // makes up for missed ones.
    for (const auto& step : steps) {
        now += step.advance;
        lobby.OnTick();
        EXPECT_EQ(startEx.GetTitleCounter(), step.counter) << now;
        const plat::Surface picture = Paint(startEx);
        EXPECT_TRUE(Shows(picture, step.counter % 2 == 0 ? even : odd, 60, 238)) << now;
    }
    // No button: nothing to click it away with.
    EXPECT_EQ(startEx.control(plat::IDOK), nullptr);
    EXPECT_EQ(startEx.control(plat::IDCANCEL), nullptr);
}

// The pictures are read from a program folder of the test's own while it lives.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::filesystem::path& folder) {
        // The old value is copied into a string, because the pointer from getenv need not survive
        // the setenv that follows.
        if (const char* old = std::getenv("CORVANTILE_PROGRAM_DIR")) m_previous = old;
        setenv("CORVANTILE_PROGRAM_DIR", folder.c_str(), 1);
    }
    ~ProgramFolder() { setenv("CORVANTILE_PROGRAM_DIR", m_previous.c_str(), 1); }

private:
    std::string m_previous;
};

TEST_F(TXPaint, AMissingStatusInfoPictureOpensAnEmptyStatusPopUpAtItsSize) {
    TempFolder empty;
    CTXStatus& status = PopUps().status;
    status.m_nPage = CTXStatus::kPageInformation;
    {
        // The empty folder is in force only while the pop-up opens. The variable is restored
        // before painting, so the painted result shows that the background is not fetched again
        // later.
        ProgramFolder folder(empty.path());
        ASSERT_TRUE(status.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP, &mainWnd));
    }
    EXPECT_TRUE(status.IsShown());
    // The size cannot come from the missing picture, yet it must equal that of the playing page,
    // 358 by 486.
    EXPECT_EQ(status.rect().width(), 358);
    EXPECT_EQ(status.rect().height(), 486);
    const plat::Surface picture = Paint(status);
    EXPECT_EQ(picture.width(), 358);
    // Its texts are still written; its close button still closes it.
    EXPECT_GT(ColourExtent(picture, {90, 164, 337, 175}, 0x333333).count, 0);
    // The rectangle is the close button's; its centre is near (179, 454).
    Click(status, Centre({144, 432, 214, 476}));
    EXPECT_FALSE(status.IsShown());
    EXPECT_FALSE(core.IsBusy());
}

}  // namespace
