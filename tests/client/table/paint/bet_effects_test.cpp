/*
 * Starts the two bet label records by hand or through bet notices and checks which tiles they draw
 * and when they stop. The stepping tests start a record on the rule, move both clocks and let
 * DrawTableEffects draw and step it, so the record is state shared by the rule and the animators.
 * The notice tests push a hand's messages in table order, settling the queue between stages, and
 * then read the record the last notice filled.
 */
#include "animators_fixture.h"

namespace {

using BetEffects = AnimatorsTest;

// The size of labels is also the lifetime of the record: the draw of its last entry must leave the
// record inactive.
struct StepsCase {
    const char* name;
    bool allin;  // record A, else B
    bool flag;
    std::vector<int> labels;  // the label tile of each frame until the record ends
    int plainFrames;          // then the glint frames
};

std::vector<int> Range(int first, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One step a frame: 51 ms on the plain frames and 101 ms on the glint frames (a step lasts
// more than 50 and 100 ms); the glint lies over the amount from its first glint frame on.
TEST_F(BetEffects, StepThroughTheirFramesAndEnd) {
    // The all-in row lists 210 to 222 for frames 0 to 12 and holds 222 for two glint frames, 15
    // draws in all. With the flag set the label does not hold its last plain tile 406 but goes on
    // to 413 and 414.
    const StepsCase cases[] = {
        {"all-in", true, false, Join(Range(210, 13), {222, 222}), 13},
        {"bet", false, false, Join(Range(223, 7), {229, 229}), 7},
        {"street's first bet", false, true, Join(Range(400, 7), {413, 414}), 7},
    };
    SeatPlayers();
    const LayoutPoint p = SeatPoint(2, 5);
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBetEffect& record = c.allin ? rule.m_BetEffectA : rule.m_BetEffectB;
        record.Start(2, 1200, c.flag, service.systemTime);
        for (std::size_t frame = 0; frame < c.labels.size(); ++frame) {
            SCOPED_TRACE(frame);
            const bool glint = static_cast<int>(frame) >= c.plainFrames;
            EXPECT_TRUE(anims.IsBetEffectRunning(2));
            EXPECT_FALSE(anims.IsBetEffectRunning(4));
            Advance(glint ? 101 : 51);
            const auto tiles = Drawn([&] { anims.DrawTableEffects(false); });
            // Stops the test here, because the checks below index the first tile.
            ASSERT_FALSE(tiles.empty());
            EXPECT_EQ(tiles[0].id, c.labels[frame]);
            EXPECT_EQ(tiles[0].x, p.x - 41);
            EXPECT_EQ(tiles[0].y, p.y - 18);
            // Frame 13 of the all-in row gives 33 and frame 14 gives 34. On plain frames the
            // number falls below 33, and the check below expects no such tile in second place.
            const int glintTile = 33 + (static_cast<int>(frame) - c.plainFrames);
            const bool glinted = tiles.size() > 1 && tiles[1].id == glintTile;
            EXPECT_EQ(glinted, glint);
        }
        // The draw that showed the last label has also ended the record, so no extra frame is
        // needed before the next row starts its own.
        EXPECT_FALSE(record.active);
        EXPECT_FALSE(anims.IsBetEffectRunning());
    }
}

TEST_F(BetEffects, StepOnlyAfterMoreThanTheirStepTime) {
    SeatPlayers();
    rule.m_BetEffectB.Start(2, 100, false, service.systemTime);
    // A draw shows the current tile before it steps. The draw at 51 ms therefore still shows 223,
    // and 224 appears only in the draw after it.
    const int plainMs[] = {50, 1};  // 50 ms stays, one more steps
    std::vector<int> labels;
    for (int ms : plainMs) {
        Advance(ms);
        labels.push_back(Drawn([&] { anims.DrawTableEffects(false); })[0].id);
    }
    Advance(1);
    labels.push_back(Drawn([&] { anims.DrawTableEffects(false); })[0].id);
    EXPECT_EQ(labels, std::vector<int>({223, 223, 224}));
}

// The bet notice starts the label effects with the amount the seat paid.
class BetNoticeEffects : public AnimatorsTest {
protected:
    static constexpr std::uint32_t kStart = 6110001, kBetStart = 6110002, kPot = 6110003,
                                   kBet = 6110004;
    void SetUp() override {
        handler.OnStart(166, [this](const CActionInfo&) { rule.FreezePots(1); });
        Enter(golden::Status({{1, 11, "a", 10000}, {2, 12, "b", 10000}, {3, 13, "me", 10000}}), 13);
        Settle();
        Push(kStart, golden::Start(1, 14, {1, 2, 3}, 1, 2, 3));
        Settle();
        Push(kBetStart, golden::BetStart(2));
        Settle();
        Push(kBet, golden::BetNotice({2, 3, 2, 1, 2008, 200, 200, 800}));
        Push(kBet, golden::BetNotice({3, 1, 2, 2, 2008, 400, 200, 800}));
        Settle();
        // Whatever the two notices above started is dropped, so a record found active in a test
        // comes from that test's own notices.
        rule.m_BetEffectA.Clear();
        rule.m_BetEffectB.Clear();
    }
};

TEST_F(BetNoticeEffects, RaiseStartsTheBetLabelAndAllInTheAllInLabel) {
    Push(kBet, golden::BetNotice({1, 2, 2, 0, 2002, 400, 800, 1600}));
    Settle();
    EXPECT_TRUE(rule.m_BetEffectB.active);
    EXPECT_EQ(rule.m_BetEffectB.seat, 1);
    EXPECT_FALSE(rule.m_BetEffectB.flag);
    EXPECT_EQ(rule.m_BetEffectB.amount, 1200);  // the 400 owed and the raise of 800
    EXPECT_FALSE(rule.m_BetEffectA.active);

    // The code 2007 with the whole 10,000 selects record A, where the 2002 above selected record
    // B.
    Push(kBet, golden::BetNotice({2, 3, 2, 0, 2007, 10000, 0, 10000}));
    Settle();
    EXPECT_TRUE(rule.m_BetEffectA.active);
    EXPECT_EQ(rule.m_BetEffectA.seat, 2);
}

TEST_F(BetNoticeEffects, StreetOpeningBetStartsTheOpeningLabel) {
    Push(kBet, golden::BetNotice({1, 2, 2, 0, 2004, 400, 0, 800}));
    Push(kBet, golden::BetNotice({2, 3, 2, 0, 2004, 400, 0, 800}));
    Push(kBet, golden::BetNotice({3, 1, 2, 0, 2005, 400, 0, 800}));
    Push(kPot, golden::Pot(2, {5, 18, 31}, 400, 1, 1200));
    Settle();
    // This is the same code 2002 as the raise in the test above, but it comes after the three
    // board cards and with nothing owed. The rule then sets the flag and stores the action as
    // 2011.
    Push(kBet, golden::BetNotice({2, 3, 5, 0, 2002, 0, 400, 1600}));
    Settle();
    EXPECT_TRUE(rule.m_BetEffectB.active);
    EXPECT_TRUE(rule.m_BetEffectB.flag);
    EXPECT_EQ(rule.m_GameStatusHDM.play[2].lastAction, 2011);
}

}  // namespace
