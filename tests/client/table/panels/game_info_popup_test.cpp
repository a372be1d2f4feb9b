// The game-info panel: its texts by mode, its close button and its time-out.
#include "table/panels/game_info_popup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/net/lobby_records.h"
#include "panel_fakes.h"

namespace {

// Fills the panel in match or event mode, shows it for a given time and checks the stored lines,
// the drawn tiles and texts, and the two ways it closes. SetMatchInfo or SetEventInfo sets the
// lines, Show picks the mode and starts the time, and Draw both paints and notices that the time
// is over. Frame sets the clock before each draw, so a time-out takes effect only when a frame is
// drawn. Closing by button or by time empties the lines.
class GameInfo : public ::testing::Test, protected PanelFixture {
protected:
    CGameInfoPopUp panel = Make<CGameInfoPopUp>(nullptr, 16036, 2);
    CImageButton& Close() { return *panel.GetCloseButton(); }

    CTournamentBlock Block() {
        CTournamentBlock b{};
        std::strcpy(b.m_szResultText, "Spring Cup");
        std::strcpy(b.m_szMessageText, "Top three share the prize");
        b.m_EntryFee = 50000;
        b.m_EntranceAmount = 1234567;
        return b;
    }
    // One frame as the screen draws the panel: only while it is shown.
    void Frame(std::uint32_t now) {
        host.frameTime = now;
        panel.Draw();
    }
};

TEST_F(GameInfo, MatchInfoFillsTheFourLines) {
    panel.SetMatchInfo(0, 1000000, 25000, 7, 3);
    EXPECT_STREQ(panel.GetText(0), "");
    EXPECT_STREQ(panel.GetText(1), "$ 25,000 Gained");
    EXPECT_STREQ(panel.GetText(2), "Leave after losing 50% of your entry chips");
    EXPECT_STREQ(panel.GetText(3), "$ 1,000,000");
    EXPECT_STREQ(panel.GetText(4), "Weekly Records : 7 Wins 3 Losses");
    EXPECT_EQ(panel.GetText(5), nullptr);
}

TEST_F(GameInfo, MatchModeDrawsItsBackgroundButtonAndLines) {
    panel.SetMatchInfo(0, 1000000, 25000, 7, 3);
    panel.Show(0, 7000);
    // The point lies inside the close button, which spans 452 to 567 by 442 to 467, so the button
    // is drawn with the pointer over it.
    panel.ForwardMouseMove(460, 450);
    Frame(0);
    EXPECT_EQ(images.ids(), (std::vector<int>{996, 997}));
    ASSERT_EQ(texts.texts.size(), 4u);
    struct Row {
        const char* text;
        int x, y, width, height;
        std::uint32_t color;
        bool bold;
    };
    const Row expected[] = {
        {"$ 25,000 Gained", 432, 292, 204, 189, 0xFFFFFFFF, false},
        {"Leave after losing 50% of your entry chips", 432, 322, 204, 219, 0xFFFFFFFF, false},
        {"$ 1,000,000", 443, 353, 204, 250, 0xFFBEBBBD, true},
        {"Weekly Records : 7 Wins 3 Losses", 368, 398, 295, 296, 0xFFFEE370, false},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& t = texts.texts[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(t.text, expected[i].text);
        EXPECT_EQ(t.x, expected[i].x);
        EXPECT_EQ(t.y, expected[i].y);
        EXPECT_EQ(t.width, expected[i].width);
        EXPECT_EQ(t.height, expected[i].height);
        EXPECT_EQ(t.color, expected[i].color);
        EXPECT_EQ(t.bold, expected[i].bold);
    }
}

TEST_F(GameInfo, EventModeDrawsTheEventLinesOnItsOwnPicture) {
    panel.SetEventInfo(Block());
    panel.Show(2, 7000);
    // The same point still hits the button after SetEventInfo has moved it by two pixels.
    panel.ForwardMouseMove(460, 450);
    Frame(0);
    EXPECT_EQ(images.ids(), (std::vector<int>{674, 675}));
    std::vector<std::string> shown;
    for (const auto& t : texts.texts) shown.push_back(t.text);
    // The name gets a fixed prefix when drawn. m_EntranceAmount comes second and m_EntryFee last,
    // so the two amounts must not be swapped.
    EXPECT_EQ(shown, (std::vector<std::string>{"Corvantile Spring Cup", "$ 1,234,567",
                                               "Top three share the prize", "$ 50,000"}));
    EXPECT_EQ(texts.texts[0].x, 379);
    EXPECT_EQ(texts.texts[0].y, 264);
    EXPECT_EQ(texts.texts[1].color, 0xFFCFFFF8u);
    EXPECT_EQ(texts.texts[2].y, 327);
}

TEST_F(GameInfo, EventTextsAreBoundedByTheirFields) {
    CTournamentBlock b = Block();
    // The name may fill its field to the last byte without a terminator, and all 64 bytes are then
    // kept; copying up to a NUL would run on into the next field.
    std::memset(b.m_szResultText, 'r', sizeof(b.m_szResultText));  // no NUL
    std::memset(b.m_szMessageText, 'm', sizeof(b.m_szMessageText) - 1);
    b.m_szMessageText[126] = static_cast<char>(0xB0);  // a lead byte cut off by the field
    b.m_szMessageText[127] = static_cast<char>(0xA1);
    panel.SetEventInfo(b);
    EXPECT_EQ(std::strlen(panel.GetText(0)), 64u);
    // The message is cut at 127 bytes. That would leave the lead byte at 126 without its partner,
    // so it is dropped too and 126 remain.
    EXPECT_EQ(std::string(panel.GetText(2)), std::string(126, 'm'));
}

TEST_F(GameInfo, AnEventNameCutInsideACharacterLosesThatCharacter) {
    CTournamentBlock b = Block();
    std::memset(b.m_szResultText, 'r', sizeof(b.m_szResultText));
    // Bytes 61 and 62 form a whole two-byte character and must survive. Byte 63 is a lead byte
    // with nothing after it, so 63 of the 64 bytes are kept.
    b.m_szResultText[61] = static_cast<char>(0xB0);
    b.m_szResultText[62] = static_cast<char>(0xA1);
    b.m_szResultText[63] = static_cast<char>(0xB0);  // its second byte is past the field
    panel.SetEventInfo(b);
    panel.Show(2, 7000);
    Frame(0);
    EXPECT_EQ(texts.texts[0].text, "Corvantile " + std::string(panel.GetText(0)));
    EXPECT_EQ(std::strlen(panel.GetText(0)), 63u);
}

TEST_F(GameInfo, AfterEventInfoTheCloseButtonStaysTwoPixelsUpAndLeft) {
    EXPECT_EQ(Corners(Close().Rect()), (std::vector<int>{452, 442, 567, 467}));
    panel.SetEventInfo(Block());
    EXPECT_EQ(Corners(Close().Rect()), (std::vector<int>{450, 440, 565, 465}));
    panel.Hide();
    panel.SetMatchInfo(0, 1, 2, 3, 4);
    panel.Show(0, 7000);
    // Neither hiding nor the return to match mode moves the button back, so its position depends
    // on whether event info was ever set.
    EXPECT_EQ(Corners(Close().Rect()), (std::vector<int>{450, 440, 565, 465}));
}

TEST_F(GameInfo, HidesOnTheFirstFrameAfterItsDuration) {
    panel.SetMatchInfo(0, 1, 2, 3, 4);
    host.frameTime = 1000;
    panel.Show(0, 7000);
    // The panel was shown at 1000 for 7000 ms. At 8000 exactly 7000 have passed and it stays; only
    // more than that hides it.
    Frame(8000);
    EXPECT_TRUE(panel.IsVisible());
    Frame(8001);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(Close().IsVisible());
    EXPECT_STREQ(panel.GetText(1), "");
}

TEST_F(GameInfo, ASecondShowRestartsTheTime) {
    host.frameTime = 0;
    panel.Show(0, 7000);
    Frame(6000);
    host.frameTime = 6000;
    panel.Show(0, 7000);
    // Counted from the first Show this would be 7001 ms and too late; counted from the second it
    // is 1001.
    Frame(7001);
    EXPECT_TRUE(panel.IsVisible());
    Frame(13001);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(GameInfo, TheTimeOutSurvivesTheClockWrapping) {
    host.frameTime = 0xFFFFF000u;
    panel.Show(0, 7000);
    // The clock wraps after 4096 ms, so it reads 2904 here. Unsigned subtraction still gives 7000
    // ms passed, whereas comparing with a precomputed end time of 2904 would close the panel at
    // once.
    Frame(0xFFFFF000u + 7000u);  // past the wrap
    EXPECT_TRUE(panel.IsVisible());
    Frame(0xFFFFF000u + 7001u);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(GameInfo, TheCloseButtonHidesAndEmptiesIt) {
    panel.SetEventInfo(Block());
    panel.Show(2, 7000);
    Click(panel, 460, 450);
    EXPECT_FALSE(panel.IsVisible());
    // Closing also resets the mode from 2 to match, so no event state is left for the next Show.
    EXPECT_EQ(panel.GetMode(), CGameInfoPopUp::kModeMatch);
    for (int line = 0; line < CGameInfoPopUp::kTexts; ++line) EXPECT_STREQ(panel.GetText(line), "");
}

TEST_F(GameInfo, AHiddenPanelIsNotDrawn) {
    panel.SetMatchInfo(0, 1, 2, 3, 4);
    // The lines are filled but Show was never called: Draw itself checks visibility.
    Frame(0);
    EXPECT_TRUE(images.tiles.empty());
    EXPECT_TRUE(texts.texts.empty());
}

}  // namespace
