// The pot panels: one row per pot, the running pot last.
#include "table/paint/pot_panels.h"

#include <array>

#include "notice_fixture.h"

namespace {

class PotPanels : public NoticeFixture {
protected:
    struct Row {
        int panel;
        int label;
        int dy;          // from the pot point
        int amountFont;  // the first digit's font, -1 for no amount
    };
    // The rows drawn: each panel, its label and the font of the digits that follow.
    std::vector<Row> Rows() const {
        const LayoutPoint& p = rule.GetPositionLayout().pot;
        std::vector<Row> rows;
        for (const auto& t : images.tiles) {
            if (t.id == 944 || t.id == 945) {
                EXPECT_EQ(t.x, p.x);
                EXPECT_EQ(t.color, TileAlpha(200));
                rows.push_back({t.id, -1, t.y - p.y, -1});
            } else if (t.id >= 960 && t.id <= 963 && !rows.empty()) {
                EXPECT_EQ(t.x, p.x + 9);
                EXPECT_EQ(t.y, rows.back().dy + p.y + 7);
                rows.back().label = t.id;
            } else if (!rows.empty() && rows.back().amountFont < 0) {
                if (t.id >= 834 && t.id <= 843) rows.back().amountFont = 834;
                if (t.id >= 844 && t.id <= 853) rows.back().amountFont = 844;
            }
        }
        return rows;
    }
    CPotPanels pot{rule, Links()};
};

TEST_F(PotPanels, RowsForEachState) {
    const struct {
        const char* name;
        int status;
        SidePotRows sidePots;
        std::vector<std::array<int, 4>> rows;  // panel, label, dy, font
    } cases[] = {
        {"waiting", POKER_STATUS_WAITING, {}, {{944, 960, 0, -1}}},
        {"no side pot", POKER_STATUS_PLAYING, {}, {{944, 960, 0, 834}}},
        {"result", POKER_STATUS_RESULT, {}, {{944, 960, 0, 834}}},
        {"one side pot",
         POKER_STATUS_PLAYING,
         {1, 500, 0},
         {{944, 960, 0, 834}, {945, 962, 30, 844}}},
        {"two side pots",
         POKER_STATUS_PLAYING,
         {2, 500, 700},
         {{944, 960, -30, 834}, {944, 961, 0, 834}, {945, 963, 30, 844}}},
    };
    for (const auto& c : cases) {
        rule.m_PokerStatus = c.status;
        ClearDraws();
        pot.DrawPot(false, c.sidePots);
        std::vector<std::array<int, 4>> rows;
        for (const Row& r : Rows()) rows.push_back({r.panel, r.label, r.dy, r.amountFont});
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST_F(PotPanels, AmountsOfTheRows) {
    // Digit tiles of both fonts 10 wide: the amount ends at x + 255.
    for (int id = 834; id <= 853; ++id) images.sizes[id] = {10, 14};
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    // The running pot is what came in after the two frozen pots: 20 - 5 - 7.
    rule.m_GameStatusHDM.potTotal = 20;
    pot.DrawPot(false, {2, 5, 7});
    const LayoutPoint& p = rule.GetPositionLayout().pot;
    std::vector<std::array<int, 3>> digits;  // tile, x, y
    for (const auto& t : images.tiles)
        if ((t.id >= 834 && t.id <= 843) || (t.id >= 844 && t.id <= 853))
            digits.push_back({t.id, t.x - p.x, t.y - p.y});
    const std::vector<std::array<int, 3>> expected = {
        {839, 245, -26}, {841, 245, 4}, {852, 245, 34}};
    EXPECT_EQ(digits, expected);
}

TEST_F(PotPanels, NothingWhileThePotSplitDraws) {
    rule.m_PokerStatus = POKER_STATUS_PLAYING;
    pot.DrawPot(true, {1, 10, 0});
    EXPECT_TRUE(images.tiles.empty());
}

}  // namespace
