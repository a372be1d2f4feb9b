// The player-info pop-up: the radar, flag and grade pieces as tables, and the pop-up itself
// made by the lobby's user-info answers and painted over the data tree's art.
#include <gtest/gtest.h>

#include <string>

#include "lobby/popups/player_info_drawing.h"
#include "lobby/popups/player_info_popup.h"
#include "lobby/table_lobby_link.h"
#include "lobby_fixture.h"
#include "platform/painter.h"
#include "table/desk/table_screen.h"

namespace {

using namespace lobby_test;

constexpr std::array<int, TENDENCY_AXES> kAllLevels(int level) {
    return {level, level, level, level, level};
}

// Level 4 halfway along each axis, truncated toward zero; level 1 and 7 at the axis ends.
TEST(PlayerInfoRadar, PointsAlongTheAxes) {
    struct Case {
        int axis;
        int level;
        plat::Point point;
    };
    const Case cases[] = {
        {0, 4, {177, 306}}, {1, 4, {140, 331}}, {2, 4, {154, 372}}, {3, 4, {199, 372}},
        {4, 4, {211, 331}}, {0, 1, {177, 335}}, {0, 7, {178, 278}}, {1, 7, {111, 323}},
        {2, 7, {135, 397}}, {3, 7, {218, 397}}, {4, 7, {240, 323}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TendencyPoint(c.axis, c.level), c.point) << c.axis << " at " << c.level;
    }
    const auto midpoints = TendencyPolygon(kAllLevels(4));
    for (int axis = 0; axis < TENDENCY_AXES; ++axis) {
        EXPECT_EQ(midpoints[axis], TendencyPoint(axis, 4));
    }
}

// Level 0 (no data) lies a sixth of the axis beyond level 1, on the far side from level 7.
TEST(PlayerInfoRadar, LevelZeroLiesBeyondLevelOne) {
    struct Case {
        int axis;
        plat::Point point;
    };
    const Case cases[] = {
        {0, {176, 344}}, {1, {179, 342}}, {2, {179, 338}}, {3, {174, 338}}, {4, {172, 342}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TendencyPoint(c.axis, 0), c.point) << c.axis;
        const plat::Point one = TendencyPoint(c.axis, 1);
        const plat::Point seven = TendencyPoint(c.axis, 7);
        // Away from level 7: the step from 1 to 0 points against the axis.
        const int dot =
            (c.point.x - one.x) * (seven.x - one.x) + (c.point.y - one.y) * (seven.y - one.y);
        EXPECT_LT(dot, 0) << c.axis;
    }
}

TEST(PlayerInfoFlags, CellsThirtyARowAtASeventeenPixelPitch) {
    struct Case {
        int index;
        std::optional<plat::Rect> cell;
    };
    // A sheet of two rows.
    const Case cases[] = {
        {0, plat::Rect{0, 0, 16, 16}},
        {29, plat::Rect{493, 0, 509, 16}},
        {30, plat::Rect{0, 17, 16, 33}},
        {31, plat::Rect{17, 17, 33, 33}},
        {59, plat::Rect{493, 17, 509, 33}},
        {60, std::nullopt},
        {-1, std::nullopt},
        {32767, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FlagCell(c.index, 510, 34), c.cell) << c.index;
    EXPECT_EQ(FlagCell(29, 508, 34), std::nullopt) << "a cell cut by the sheet's edge";
}

TEST(PlayerInfoGrades, OnlyTheThirteenGradesHaveAnImage) {
    for (int grade : {0, 1, 8, 12}) EXPECT_EQ(GradeImageIndex(grade), grade);
    for (int grade : {-128, -1, 13, 127}) EXPECT_EQ(GradeImageIndex(grade), -1) << grade;
}

Body OtherUserInfo(int found, const std::string& id, int grade = 3, int flag = 31) {
    Body record = UserRecord(30, id, 123456);
    record.I8(61, grade).I16(62, flag).I32(80, 12).I32(84, 5).I32(92, 4);
    for (int axis = 0; axis < 5; ++axis) record.I16(124 + 2 * axis, 6);
    Body answer(8);
    answer.I32(0, found);
    return answer.Append(record);
}

class PlayerInfoPopUp : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        EnterChannel();
    }
    CPlayerInfoPopUp* Answer(const Body& body) {
        Feed(PID_S2C_RESPOND_OTHER_USER_INFO, body);
        return lobby.GetPlayerInfoPopUp();
    }
    // The picture as first painted.
    plat::Surface Picture(const Body& body) {
        CPlayerInfoPopUp* popUp = Answer(body);
        if (popUp == nullptr) return {};
        popUp->update();
        return popUp->picture();
    }
    static std::uint32_t Rgb(const plat::Surface& s, int x, int y) {
        return plat::pixelToRgb(s.pixel(x, y), s.bitsPerPixel());
    }
    static plat::Bitmap Art(const char* path) { return plat::Bitmap::loadFile(path); }
};

// The answer makes a shown, centred pop-up with the record, its radar levels and text.
TEST_F(PlayerInfoPopUp, MadeFromTheAnswer) {
    CPlayerInfoPopUp* popUp = Answer(OtherUserInfo(1, "bob"));
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_STREQ(popUp->GetUserInfo().m_szID, "bob");
    EXPECT_EQ(popUp->GetLevels(), kAllLevels(4));
    EXPECT_STREQ(popUp->GetTendencyText(), "Normal");
    EXPECT_EQ(popUp->dragBand(), 34);
    EXPECT_EQ(popUp->clientRect().width(), 353);
    EXPECT_EQ(popUp->clientRect().height(), 490);
    EXPECT_FALSE(IsBusy()) << "the lobby keeps its mouse";
}

// A second answer replaces the pop-up; one saying "not found" leaves it.
TEST_F(PlayerInfoPopUp, OneAtATime) {
    CPlayerInfoPopUp* first = Answer(OtherUserInfo(1, "bob"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Answer(OtherUserInfo(0, "carol")), first);
    EXPECT_STREQ(first->GetUserInfo().m_szID, "bob");
    CPlayerInfoPopUp* second = Answer(OtherUserInfo(1, "carol"));
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->GetUserInfo().m_szID, "carol");
    EXPECT_EQ(plat::Dialog::findOpen(CPlayerInfoPopUp::IDD_PLAYER_INFO), second);
    second->OnCloseButton();
    EXPECT_FALSE(second->isVisible()) << "closing only hides it";
    EXPECT_EQ(lobby.GetPlayerInfoPopUp(), second);
}

TEST_F(PlayerInfoPopUp, NoReportButtonForTheOwnId) {
    struct Case {
        const char* id;
        bool shown;
    };
    for (const Case& c : {Case{"me", false}, Case{"Me", true}, Case{"bob", true}}) {
        CPlayerInfoPopUp* popUp = Answer(OtherUserInfo(1, c.id));
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->IsReportButtonShown(), c.shown) << c.id;
        plat::Window* button = popUp->control(CPlayerInfoPopUp::IDC_REPORT);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.shown) << c.id;
    }
}

// The radar's pixels are the background ANDed with the brush.
TEST_F(PlayerInfoPopUp, TheRadarMasksTheBackground) {
    const plat::Surface picture = Picture(OtherUserInfo(1, "bob"));
    const plat::Bitmap back = Art(".\\c_image\\PlayerInfoPopUp\\PlayerInfoBack.bmp");
    ASSERT_TRUE(back.valid());
    ASSERT_EQ(picture.width(), 353);
    for (const plat::Point p : {plat::Point{176, 350}, plat::Point{165, 340}, plat::Point{190, 360},
                                plat::Point{176, 342}}) {
        EXPECT_EQ(Rgb(picture, p.x, p.y), Rgb(back.surface(), p.x, p.y) & 0xFDD987)
            << p.x << "," << p.y;
    }
    // Outside the polygon the background stays.
    EXPECT_EQ(Rgb(picture, 120, 280), Rgb(back.surface(), 120, 280));
}

// The grade card at (132, 57) and the flag cell over the avatar at (16, 41): grades outside 0
// to 12 and flags outside the sheet draw nothing, so what lies under them shows.
TEST_F(PlayerInfoPopUp, GradesAndFlagsOutsideTheirPicturesDrawNothing) {
    const plat::Bitmap back = Art(".\\c_image\\PlayerInfoPopUp\\PlayerInfoBack.bmp");
    const plat::Bitmap five = Art(".\\c_image\\PlayerInfoPopUp\\5.bmp");
    const plat::Bitmap flags = Art(".\\c_image\\UI_IMAGE\\flags.bmp");
    const plat::Bitmap avatar = Art(".\\c_resource\\bitmap\\485.bmp");
    ASSERT_TRUE(back.valid() && five.valid() && flags.valid() && avatar.valid());
    const plat::Point gradeAt{132, 70};
    const plat::Point flagAt{20, 45};

    const plat::Surface shown = Picture(OtherUserInfo(1, "bob", 3, 31));
    EXPECT_EQ(Rgb(shown, gradeAt.x, gradeAt.y), Rgb(five.surface(), 0, 13)) << "grade 3's card";
    EXPECT_EQ(Rgb(shown, flagAt.x, flagAt.y), Rgb(flags.surface(), 17 + 4, 17 + 4))
        << "flag 31's cell";
    EXPECT_NE(Rgb(shown, gradeAt.x, gradeAt.y), Rgb(back.surface(), gradeAt.x, gradeAt.y));
    EXPECT_NE(Rgb(shown, flagAt.x, flagAt.y), Rgb(avatar.surface(), 5, 4));

    struct Case {
        int grade;
        int flag;
    };
    for (const Case& c : {Case{13, -1}, Case{-1, 120}, Case{-128, 32767}}) {
        const plat::Surface none = Picture(OtherUserInfo(1, "bob", c.grade, c.flag));
        EXPECT_EQ(Rgb(none, gradeAt.x, gradeAt.y), Rgb(back.surface(), gradeAt.x, gradeAt.y))
            << c.grade;
        EXPECT_EQ(Rgb(none, flagAt.x, flagAt.y), Rgb(avatar.surface(), 5, 4)) << c.flag;
    }
}

// At a table that shows a hand's result the money gives way to the "wait" picture.
TEST_F(PlayerInfoPopUp, AtATableShowingAResultTheMoneyWaits) {
    CWaitingRoomTableLink lobbyForTable(lobby);
    CTableScreen table(lobbyForTable);
    const plat::Bitmap wait = Art(".\\c_image\\PlayerInfoPopUp\\wait.bmp");
    ASSERT_TRUE(wait.valid());
    auto moneyPixels = [](const plat::Surface& picture) {
        int count = 0;
        for (int y = 143; y < 158; ++y) {
            for (int x = 196; x < 331; ++x) count += Rgb(picture, x, y) == 0xF21C62 ? 1 : 0;
        }
        return count;
    };
    struct Case {
        int screen;
        int status;
        bool waits;
    };
    for (const Case& c : {Case{3, POKER_STATUS_RESULT, false}, Case{2, POKER_STATUS_PLAYING, false},
                          Case{2, POKER_STATUS_RESULT, true}}) {
        gScreenState = c.screen;
        table.Rule().m_PokerStatus = c.status;
        const plat::Surface picture = Picture(OtherUserInfo(1, "bob"));
        gScreenState = 3;
        EXPECT_EQ(Rgb(picture, 85, 241) == Rgb(wait.surface(), 2, 2), c.waits) << c.status;
        EXPECT_EQ(moneyPixels(picture) == 0, c.waits) << c.status;
    }
}

// The waiting room as the table sees it, noting the reports the table opens.
struct ReportNotingLink : CWaitingRoomTableLink {
    using CWaitingRoomTableLink::CWaitingRoomTableLink;
    void ShowReportPopUp(const char*, const char* targetId) override {
        reported.emplace_back(targetId != nullptr ? targetId : "(none)");
    }
    std::vector<std::string> reported;
};

// At a table the pop-up's report button and the menu's Report open the table's report for
// their user.
TEST_F(PlayerInfoPopUp, AtATableTheReportsAreTheTables) {
    ReportNotingLink lobbyForTable(lobby);
    CTableScreen table(lobbyForTable);
    table.Desk().CreateTableControls();
    CPlayerInfoPopUp* popUp = Answer(OtherUserInfo(1, "bob"));
    ASSERT_NE(popUp, nullptr);
    gScreenState = 2;
    popUp->OnReportButton();
    lobby.GetUserMenu().SetTarget("carol", 40);
    lobby.GetUserMenu().ClearBusy();
    gScreenState = 3;
    table.Desk().DestroyTableControls();
    EXPECT_EQ(lobbyForTable.reported, (std::vector<std::string>{"bob", "carol"}));
}

}  // namespace
