// The ranking pop-up over the data tree: the own row, the rows' hit bands, double clicks and
// the user menu's commands, its painting, and what the lobby sends once it closes.
#include "lobby/popups/ranking_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "lobby/popups/report_popup.h"
#include "lobby_fixture.h"

namespace {

using namespace lobby_test;

// A ranking body written at the layout's offsets: IDs at 33 x row, grades at 363, flags at
// 374, ranks at 396 and money at 440.
Body Ranking(const std::vector<std::string>& ids) {
    // The arrays follow each other without gaps for eleven rows: 33 x 11 = 363, then 11 grade
    // bytes to 374, 22 flag bytes to 396, 44 rank bytes to 440 and 88 money bytes to 528.
    Body b(528);
    // Ids past the eleventh are dropped, since a twelfth would be written at 33 x 11 = 363, over
    // the grades. Rows without an id keep the body's initial bytes, which the tests below treat as
    // empty rows.
    for (std::size_t row = 0; row < ids.size() && row < 11; ++row) {
        b.Text(33 * row, ids[row]);
        b.I8(363 + row, 3).I16(374 + 2 * row, 5).I32(396 + 4 * row, static_cast<int>(row) + 1);
        b.I64(440 + 8 * row, 1000000 - 1000 * static_cast<std::int64_t>(row));
    }
    return b;
}

// Puts a scripted runner in place of the modal loop, so that a ranking answer fed to the lobby
// returns at once instead of waiting for a user. Tests that build a pop-up themselves go through
// RunModal and the real loop instead.
class RankingPopUp : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        EnterChannel();
        // The runner captures this fixture, so it has to be removed in TearDown before the fixture
        // is destroyed. With no `inside` script it answers as a cancel would.
        SetRankingPopUpRunner([this](CRankingPopUp& popUp) {
            ++runs;
            return inside ? inside(popUp) : plat::IDCANCEL;
        });
    }
    void TearDown() override {
        SetRankingPopUpRunner(nullptr);
        LobbyFixture::TearDown();
    }
    // The pointer looks into the body's own bytes. A temporary body lasts to the end of the full
    // expression, long enough for a SetData call but no longer.
    static const char* Data(const Body& body) {
        return reinterpret_cast<const char*>(body.bytes.data());
    }
    // Runs a pop-up for real; `step` runs once it is shown and must end it.
    int RunModal(CRankingPopUp& popUp, std::function<void()> step) {
        // The step is handed over before doModal, because doModal does not return until something
        // ends the dialog.
        steps.run(std::move(step));
        return popUp.doModal();
    }

    int runs = 0;
    std::function<int(CRankingPopUp&)> inside;
    dialog_test::Steps steps;
};

// With "me" in rows 1 and 3 the first match wins. The eleventh row, index 10, is the fallback both
// when no id matches and when the list is empty.
TEST_F(RankingPopUp, TheOwnRowIsTheFirstWithTheOwnIdElseTheEleventh) {
    struct Case {
        std::vector<std::string> ids;
        int own;
    } cases[] = {
        {{"ann", "me", "bob", "me"}, 1},
        {{"me"}, 0},
        {{"ann", "ME", "me2", "bob"}, 10},  // exact and case-sensitive
        {{}, 10},
    };
    for (const Case& c : cases) {
        CRankingPopUp popUp;
        popUp.SetData(Data(Ranking(c.ids)));
        EXPECT_EQ(popUp.GetOwnRow(), c.own) << testing::PrintToString(c.ids);
        EXPECT_EQ(popUp.GetSelectedRow(), -1);
        EXPECT_EQ(popUp.GetResult(), CRankingPopUp::kResultNone);
    }
}

TEST_F(RankingPopUp, EveryIdEndsAtItsThirtyThirdByte) {
    Body body(528);
    // Fills all eleven 33-byte id fields without a single terminator. Unless the last byte of each
    // field is made a terminator, reading one id would run on into the next row.
    for (std::size_t at = 0; at < 363; ++at) body.bytes[at] = 'z';
    CRankingPopUp popUp;
    popUp.SetData(Data(body));
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(std::string(popUp.GetData().m_szID[row]), std::string(32, 'z')) << row;
    }
}

// The row is (y - 100) / 25 for y from 100 to 374, so 124 gives 0, 125 gives 1 and 374 gives 10.
// Both x limits, 13 and 363, still count as inside.
TEST_F(RankingPopUp, RowsAreHitInTheirTwentyFivePixelBands) {
    const struct {
        plat::Point point;
        int row;
    } cases[] = {
        {{100, 99}, -1},  {{100, 100}, 0}, {{100, 124}, 0}, {{100, 125}, 1}, {{100, 374}, 10},
        {{100, 375}, -1}, {{12, 110}, -1}, {{13, 110}, 0},  {{363, 110}, 0}, {{364, 110}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CRankingPopUp::RowAt(c.point), c.row) << c.point.x << "," << c.point.y;
    }
}

// Flag 31 is column 1 of row 1, hence 17, 17. Grades run from right to left at 25 pixels each:
// grade 0 starts at 250 and grade 10 at 0, so grade 11 would fall left of the sheet.
TEST(RankingSheets, FlagAndGradeCellsComeOnlyFromInsideTheirSheets) {
    using Cell = std::optional<plat::Rect>;
    // A flags sheet of 30 x 2 cells at a 17-pixel pitch, and a grade sheet for grades 0 to 10.
    const struct {
        int flag;
        Cell cell;
    } flags[] = {
        {0, plat::Rect{0, 0, 16, 16}},
        {31, plat::Rect{17, 17, 33, 33}},
        {29, plat::Rect{493, 0, 509, 16}},
        {59, plat::Rect{493, 17, 509, 33}},
        {60, std::nullopt},
        {-1, std::nullopt},
        {32767, std::nullopt},
    };
    // The sheet ends exactly with its last cell, 29 x 17 + 16 = 509 wide and 17 + 16 = 33 high, so
    // a cell touching the edge must still be accepted.
    for (const auto& f : flags) EXPECT_EQ(RankingFlagCell(f.flag, 509, 33), f.cell) << f.flag;
    const struct {
        int grade;
        Cell cell;
    } grades[] = {
        {0, plat::Rect{250, 0, 275, 20}},
        {10, plat::Rect{0, 0, 25, 20}},
        {11, std::nullopt},
        {12, std::nullopt},
        {13, std::nullopt},
        {-1, std::nullopt},
        {255, std::nullopt},
    };
    for (const auto& g : grades) EXPECT_EQ(RankingGradeCell(g.grade, 275, 20), g.cell) << g.grade;
    EXPECT_EQ(RankingFlagCell(0, 0, 0), std::nullopt) << "no sheet";
}

// A press on an empty row or outside the bands keeps the earlier selection rather than clearing
// it.
TEST_F(RankingPopUp, APressSelectsOnlyAFilledRow) {
    CRankingPopUp popUp;
    popUp.SetData(Data(Ranking({"ann", "bob"})));
    popUp.OnLButtonDown({100, 130});
    EXPECT_EQ(popUp.GetSelectedRow(), 1);
    popUp.OnLButtonDown({100, 160});  // row 2 is empty
    EXPECT_EQ(popUp.GetSelectedRow(), 1);
    popUp.OnLButtonDown({100, 99});
    EXPECT_EQ(popUp.GetSelectedRow(), 1);
    popUp.OnLButtonDown({100, 100});
    EXPECT_EQ(popUp.GetSelectedRow(), 0);
}

TEST_F(RankingPopUp, ADoubleClickOnAnEmptyRowDoesNothingAndOnAFilledRowPicksIt) {
    CRankingPopUp popUp;
    popUp.SetData(Data(Ranking({"ann", "bob"})));
    bool openAfterEmpty = false;
    const int result = RunModal(popUp, [&] {
        popUp.OnLButtonDblClk({100, 160});
        // Noted inside the step, because once doModal has returned the dialog is closed and the
        // second double click has changed the selection.
        openAfterEmpty = popUp.isOpen() && popUp.GetSelectedRow() == -1;
        popUp.OnLButtonDblClk({100, 130});
    });
    EXPECT_TRUE(openAfterEmpty);
    EXPECT_EQ(result, plat::IDOK);
    EXPECT_EQ(popUp.GetSelectedRow(), 1);
    EXPECT_EQ(popUp.GetResult(), CRankingPopUp::kResultViewInfo);
    EXPECT_STREQ(popUp.GetSelectedId(), "bob");
}

TEST_F(RankingPopUp, TheMenuCommandsActOnlyOnASelectedRow) {
    const struct {
        int command;
        bool select;
        int result;
        int answer;
    } cases[] = {
        {CRankingPopUp::ID_VIEW_INFO, false, CRankingPopUp::kResultNone, plat::IDCANCEL},
        {CRankingPopUp::ID_REPORT, false, CRankingPopUp::kResultNone, plat::IDCANCEL},
        {CRankingPopUp::ID_VIEW_INFO, true, CRankingPopUp::kResultViewInfo, plat::IDOK},
        {CRankingPopUp::ID_REPORT, true, CRankingPopUp::kResultReport, plat::IDOK},
    };
    for (const auto& c : cases) {
        CRankingPopUp popUp;
        popUp.SetData(Data(Ranking({"ann"})));
        const int answer = RunModal(popUp, [&] {
            if (c.select) popUp.OnLButtonDown({100, 110});
            // Sent rather than posted, so the command has been handled before the result is read
            // below.
            plat::sendMessage(popUp.handle(), plat::WM_COMMAND,
                              plat::makeCommandWParam(c.command, 0));
            // Not ended by the command: the test closes it.
            if (popUp.GetResult() == CRankingPopUp::kResultNone) popUp.endDialog(plat::IDCANCEL);
        });
        EXPECT_EQ(answer, c.answer) << c.command << " " << c.select;
        EXPECT_EQ(popUp.GetResult(), c.result) << c.command << " " << c.select;
    }
}

TEST_F(RankingPopUp, EnterEndsWithOkAndNoResultAndTheCloseButtonsCancel) {
    for (const auto& [command, answer] :
         {std::pair{plat::IDOK, plat::IDOK}, std::pair{CRankingPopUp::IDC_CLOSE, plat::IDCANCEL}}) {
        CRankingPopUp popUp;
        popUp.SetData(Data(Ranking({"ann"})));
        const int result = RunModal(popUp, [&] {
            // A row is selected first to show that a selection alone sets no result: after Enter,
            // the answer is IDOK while the result stays kResultNone.
            popUp.OnLButtonDown({100, 110});
            plat::postMessage(popUp.handle(), plat::WM_COMMAND,
                              plat::makeCommandWParam(command, plat::BN_CLICKED));
        });
        EXPECT_EQ(result, answer);
        EXPECT_EQ(popUp.GetResult(), CRankingPopUp::kResultNone);
    }
}

// The selected row shows the fill (RGB 215, 226, 232) and the unselected own row the
// highlight picture instead.
TEST_F(RankingPopUp, TheSelectionFillReplacesTheOwnRowsHighlight) {
    const plat::Bitmap highlight =
        plat::Bitmap::loadFile(".\\c_image\\UI_IMAGE\\rank_highlight.bmp");
    ASSERT_TRUE(highlight.valid());
    const std::uint32_t highlightRgb =
        plat::pixelToRgb(highlight.surface().pixel(2, 2), highlight.surface().bitsPerPixel());
    // Each call paints a fresh pop-up, so no selection carries over; -1 leaves every row
    // unselected. The update comes before the pixel is read so that the picture shows the new
    // selection.
    auto paintedAt = [&](int select, plat::Point at) {
        CRankingPopUp popUp;
        popUp.SetData(Data(Ranking({"ann", "me"})));
        std::uint32_t rgb = 0;
        RunModal(popUp, [&] {
            if (select >= 0) popUp.OnLButtonDown({100, 100 + 25 * select + 1});
            popUp.update();
            rgb = plat::pixelToRgb(popUp.picture().pixel(at.x, at.y), 32);
            popUp.endDialog(plat::IDCANCEL);
        });
        return rgb;
    };
    // Row 1 starts at y = 125, so this point lies two pixels into the own row's band.
    const plat::Point ownRow{16, 127};
    EXPECT_EQ(paintedAt(-1, ownRow), highlightRgb);
    EXPECT_EQ(paintedAt(1, ownRow), 0xD7E2E8u);
    EXPECT_EQ(paintedAt(0, {16, 102}), 0xD7E2E8u);
    // Selecting another row leaves the own row's highlight in place.
    EXPECT_EQ(paintedAt(0, ownRow), highlightRgb);
}

// ---- the lobby's side ----

TEST_F(RankingPopUp, TheRankingButtonAsksAndAShortAnswerIsDropped) {
    lobby.OnRankingButton();
    // The emptiness check at the end relies on this read having taken the request out of the sent
    // packets.
    EXPECT_EQ(SentIds(), std::vector<std::uint32_t>{PID_C2GAME_REQUEST_RANKING});
    // One byte short of the full 528.
    Body shortBody(527);
    Feed(PID_GAME2C_RESPOND_RANKING, shortBody);
    EXPECT_EQ(runs, 0);
    Feed(PID_GAME2C_RESPOND_RANKING, Ranking({"ann"}));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Sent().empty()) << "cancelled: nothing asked";
}

TEST_F(RankingPopUp, AFilledRowsDoubleClickAsksForThatUsersRecordInThirtyTwoBytes) {
    inside = [](CRankingPopUp& popUp) {
        popUp.OnLButtonDblClk({100, 130});
        return popUp.GetResult() == CRankingPopUp::kResultViewInfo ? plat::IDOK : plat::IDCANCEL;
    };
    Feed(PID_GAME2C_RESPOND_RANKING, Ranking({"ann", "bob"}));
    const std::vector<SentPacket> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, PID_C2S_REQUEST_OTHER_USER_INFO);
    // The id is padded with zeros to the full 32 bytes.
    Bytes want(32, 0);
    want[0] = 'b';
    want[1] = 'o';
    want[2] = 'b';
    EXPECT_EQ(sent[0].body, want);
}

TEST_F(RankingPopUp, AThirtyTwoByteIdIsNotAskedFor) {
    Body body = Ranking({"ann"});
    // An id of 32 characters would leave no room for a terminator in the 32-byte request. The
    // script answers IDOK regardless, so a cancel cannot be why nothing is sent.
    body.Text(0, std::string(32, 'q'));
    inside = [](CRankingPopUp& popUp) {
        popUp.OnLButtonDblClk({100, 110});
        return plat::IDOK;
    };
    Feed(PID_GAME2C_RESPOND_RANKING, body);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RankingPopUp, TheReportCommandOpensTheReportForTheRow) {
    inside = [](CRankingPopUp& popUp) {
        popUp.OnLButtonDown({100, 110});
        plat::sendMessage(popUp.handle(), plat::WM_COMMAND,
                          plat::makeCommandWParam(CRankingPopUp::ID_REPORT, 0));
        return popUp.GetResult() == CRankingPopUp::kResultReport ? plat::IDOK : plat::IDCANCEL;
    };
    Feed(PID_GAME2C_RESPOND_RANKING, Ranking({"ann"}));
    ASSERT_NE(lobby.GetReportPopUp(), nullptr);
    EXPECT_EQ(lobby.GetReportPopUp()->IdEdit().Control().text(), "ann");
    // The pop-up's frames may send the lobby's periodic requests: no record, no report yet.
    for (std::uint32_t id : SentIds()) {
        EXPECT_NE(id, PID_C2S_REQUEST_OTHER_USER_INFO);
        EXPECT_NE(id, PID_C2GAME_REQUEST_REPORT);
    }
}

}  // namespace
