// The board cards: their spacing, the flop flip and the turn and river flips, which end their
// rows once.
#include "table/paint/board_painter.h"

#include <functional>
#include <ostream>
#include <vector>

#include "rule_fixture.h"
#include "widget_fakes.h"

namespace {

using Tile = RecordingImageManager::Tile;

// The back has the number just above the last card, so a board value of 54 must count as no card
// and not be drawn as a back.
constexpr int kBack = 54;
constexpr int kShadow = 3;

// Holds x as an offset from the board's origin, so the expected lists do not depend on the layout.
// There is no y, since DrawAt checks it for each tile.
struct Drawn {
    int id;
    int x;
    std::uint32_t color;
    bool extended;
    bool operator==(const Drawn&) const = default;
};

// Lets a failed comparison print readable tiles. The switch back to decimal matters because the
// stream keeps its hex mode and the next tile's id and x would print in hex.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{" << d.id << " x " << d.x << " " << std::hex << d.color << std::dec
               << (d.extended ? " ex" : "") << "}";
}

class BoardPainter : public RuleFixture {
protected:
    // Removes the rows and cards left from entering the table; Ends() counts finished rows, so
    // leftovers would disturb it.
    void SetUp() override {
        rule.ClearActions();
        for (int& card : rule.m_GameStatusHDM.board) card = 0;
    }
    // Writes only the cards it is given and leaves the later places as they were. The count is set
    // apart from the cards because it alone decides the spacing, and the first opened places are
    // marked as face up.
    void Board(const std::vector<int>& cards, int count, int opened) {
        for (std::size_t i = 0; i < cards.size(); ++i) rule.m_GameStatusHDM.board[i] = cards[i];
        rule.m_nBoardState = count;
        for (int i = 0; i < 5; ++i) rule.m_bCardShown[i] = i < opened;
    }
    // A running row for the flip (its start hook given) and a blocking row after it in the same
    // batch: an end too many takes the batch away.
    void QueueFlipRow(int code, std::function<void(const CActionInfo&)> start, int a1, int a2) {
        // Neither row ends by itself, so a finished row can only come from the painter. The second
        // row keeps the batch in the queue after the flip's end, which leaves the finished count
        // readable.
        handler.EndAfter(code, RecordingActionHandler::kNever);
        handler.EndAfter(166, RecordingActionHandler::kNever);
        handler.OnStart(code, std::move(start));
        rule.AddAction(code, 0, -1, a1, a2);
        rule.AddAction(166, 1, -1);
        rule.DoActions();
        // Taken after DoActions has run the start hook, with the frame clock unmoved, so DrawAt(t)
        // counts from the moment the flip began.
        start0 = service.frameTime;
    }
    int Ends() const { return rule.GetActionQueue().GetFinishedCount(); }
    // The board drawn t ms after the flip's start.
    std::vector<Drawn> DrawAt(std::uint32_t t) {
        // Sets the clock outright instead of adding to it, so a test can jump from 530 to 5000 ms
        // and check that a long gap adds no second end.
        service.frameTime = start0 + t;
        globals.images.tiles.clear();
        painter.DrawBoardCards();
        std::vector<Drawn> out;
        for (const Tile& tile : globals.images.tiles) {
            EXPECT_EQ(tile.y, B().y);
            out.push_back({tile.id, tile.x - B().x, tile.color, tile.extended});
        }
        return out;
    }
    LayoutPoint B() const { return rule.GetPositionLayout().boardCard; }
    static Drawn Card(int id, int x, std::uint32_t color = 0xFFFFFFFF) {
        return {id, x, color, false};
    }
    // The shadow lies 9 pixels left of its card and goes through the extended draw call. The first
    // card of the board has none.
    static Drawn Shadow(int cardX) { return {kShadow, cardX - 9, 0xFFFFFFFF, true}; }

    WidgetGlobals globals;
    CBoardPainter painter{rule, Links()};
    std::uint32_t start0 = 0;
};

TEST_F(BoardPainter, TheBoardSpans145PixelsWhateverItsCount) {
    struct Case {
        int count;
        std::vector<int> xs;
    };
    // The spacing is 145 divided by the gaps, rounded down: 145 / 2 = 72, 145 / 3 = 48 and 145 / 4
    // = 36. The last card therefore lands on 144 for each of these counts.
    const Case cases[] = {
        {3, {0, 72, 144}},
        {4, {0, 48, 96, 144}},
        {5, {0, 36, 72, 108, 144}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Board({11, 12, 13, 14, 15}, c.count, 5);
        // Clears the places past the count, since Board has just filled all five.
        for (int i = static_cast<int>(c.xs.size()); i < 5; ++i) rule.m_GameStatusHDM.board[i] = 0;
        std::vector<Drawn> expected;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            expected.push_back(Card(11 + static_cast<int>(i), c.xs[i]));
            if (i > 0) expected.push_back(Shadow(c.xs[i]));
        }
        EXPECT_EQ(DrawAt(0), expected);
    }
}

TEST_F(BoardPainter, ABoardOfFewerThanTwoPlacesStandsLikeTheFlop) {
    // Two places leave one gap, which takes the full 145. Below two there is no gap to divide by,
    // so the flop's 72 is used.
    EXPECT_EQ(CBoardPainter::BoardSpacing(2), 145);
    EXPECT_EQ(CBoardPainter::BoardSpacing(1), 72);
    EXPECT_EQ(CBoardPainter::BoardSpacing(0), 72);
    EXPECT_EQ(CBoardPainter::BoardSpacing(-1), 72);
    // A game status with one board card gives a count of 1.
    Board({20, 21}, 1, 2);
    // Both cards are drawn although the count is 1: the count sets the spacing and does not limit
    // the cards.
    EXPECT_EQ(DrawAt(0), std::vector<Drawn>({Card(20, 0), Card(21, 72), Shadow(72)}));
}

TEST_F(BoardPainter, UnopenedCardsShowTheirBackAndNoCardNothing) {
    // The places lie 36 apart. The 0 and the 54 leave 36 and 108 empty without moving the others,
    // while 53 is still a card and shows its back at 72.
    Board({7, 0, 53, 54, 9}, 5, 1);
    EXPECT_EQ(DrawAt(0), std::vector<Drawn>({Card(7, 0), Card(kBack, 72), Shadow(72),
                                             Card(kBack, 144), Shadow(144)}));
}

TEST_F(BoardPainter, TheFlopGathersTurnsOverAndEndsItsRowOnce) {
    Board({10, 20, 30}, 3, 0);
    QueueFlipRow(
        158, [this](const CActionInfo& row) { painter.StartBoardDelay(row.Arg(1)); }, 500, 0);
    // Halfway to the stack at 100 ms.
    EXPECT_EQ(DrawAt(100), std::vector<Drawn>({Card(kBack, 0), Card(kBack, 38), Shadow(38),
                                               Card(kBack, 75), Shadow(75)}));
    // Stacked 3 pixels apart from 200 to 350 ms.
    EXPECT_EQ(DrawAt(300), std::vector<Drawn>({Card(kBack, 0), Card(kBack, 3), Shadow(3),
                                               Card(kBack, 6), Shadow(6)}));
    // Faces fading in on the way out: 83 of 150 ms.
    EXPECT_EQ(DrawAt(433), std::vector<Drawn>({Card(10, 0, 0x8DFFFFFF), Card(20, 41, 0x8DFFFFFF),
                                               Shadow(41), Card(30, 82, 0x8DFFFFFF), Shadow(82)}));
    // At 350 ms the stack starts to open. At 433 ms the second card is at 3 + 69 * 83 / 150 = 41
    // and the alpha is 255 * 83 / 150 = 141, or 0x8D. At exactly 500 ms the cards are in place but
    // the row is still running, because it ends only past its duration.
    EXPECT_EQ(DrawAt(500), std::vector<Drawn>({Card(10, 0), Card(20, 72), Shadow(72), Card(30, 144),
                                               Shadow(144)}));
    EXPECT_EQ(Ends(), 0);
    // Gives the system clock a value the frame clock does not have, to show which of the two
    // stamps the opening time.
    service.systemTime = 777;
    EXPECT_EQ(DrawAt(501), std::vector<Drawn>({Card(10, 0), Card(20, 72), Shadow(72), Card(30, 144),
                                               Shadow(144)}));
    EXPECT_EQ(Ends(), 1);
    EXPECT_TRUE(rule.m_bCardShown[0] && rule.m_bCardShown[1] && rule.m_bCardShown[2]);
    EXPECT_FALSE(rule.m_bCardShown[3]);
    EXPECT_EQ(rule.m_LastCardOpenTime, 777u);
    DrawAt(530);
    DrawAt(5000);
    EXPECT_EQ(Ends(), 1);
    // A second end would have finished the blocking row too and taken the batch away, so both rows
    // must still be queued.
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 2);
}

TEST_F(BoardPainter, TheTurnLiftsOpensWithOneSoundAndEndsItsRowOnce) {
    Board({10, 20, 30, 40}, 4, 3);
    QueueFlipRow(
        155, [this](const CActionInfo& row) { painter.StartTimedStep(row.Arg(1), row.Arg(2)); }, 3,
        400);
    // The three open cards stay still during the turn's flip. With four places they are 48 apart,
    // and the turn's own place is 144.
    const std::vector<Drawn> flop = {Card(10, 0), Card(20, 48), Shadow(48), Card(30, 96),
                                     Shadow(96)};
    auto with = [&flop](Drawn turn) {
        std::vector<Drawn> all = flop;
        all.push_back(turn);
        all.push_back(Shadow(turn.x));
        return all;
    };
    // The back moves 20 pixels left, from 144 to 124, and is halfway at 80 ms. From 200 ms the
    // face returns as it fades in: at 300 ms it has covered 10 of the 20 pixels with alpha 255 *
    // 100 / 200 = 127.
    EXPECT_EQ(DrawAt(80), with(Card(kBack, 134)));
    EXPECT_EQ(DrawAt(180), with(Card(kBack, 124)));
    EXPECT_TRUE(sound.effects.empty());
    EXPECT_EQ(DrawAt(300), with(Card(40, 134, 0x7FFFFFFF)));
    EXPECT_EQ(DrawAt(350), with(Card(40, 139, 0xBFFFFFFF)));
    EXPECT_EQ(DrawAt(400), with(Card(40, 144)));
    // The sound belongs to the opening of the face. Three draws fell in that half, yet it was
    // played once.
    EXPECT_EQ(sound.effects, std::vector<int>({39}));
    EXPECT_EQ(Ends(), 0);
    EXPECT_EQ(DrawAt(401), with(Card(40, 144)));
    EXPECT_EQ(Ends(), 1);
    EXPECT_TRUE(rule.m_bCardShown[3]);
    DrawAt(430);
    DrawAt(9000);
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(sound.effects, std::vector<int>({39}));
}

TEST_F(BoardPainter, AFlipOfAPlaceWithoutACardStillEndsItsRow) {
    Board({10, 20, 30, 40}, 5, 4);
    QueueFlipRow(
        155, [this](const CActionInfo& row) { painter.StartTimedStep(row.Arg(1), row.Arg(2)); }, 4,
        0);
    // Place 4 holds no card and the duration is 0, so nothing is drawn for it. The row must still
    // end, or the queue would wait for good.
    DrawAt(0);
    EXPECT_EQ(Ends(), 0);
    DrawAt(2);
    EXPECT_EQ(Ends(), 1);
    DrawAt(60);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(BoardPainter, ResetAndANewTableStopTheFlipsWithoutEndingRows) {
    Board({10, 20, 30, 40}, 4, 3);
    QueueFlipRow(
        158, [this](const CActionInfo& row) { painter.StartBoardDelay(row.Arg(1)); }, 500, 0);
    // Starts the second flip while the flop's is running, so that one reset has to stop both.
    painter.StartTimedStep(3, 400);
    rule.ResetBoardEffects();
    EXPECT_FALSE(rule.m_FlopFlip.active || rule.m_CardFlip.active);
    EXPECT_FALSE(rule.m_bCardShown[0]);
    DrawAt(1000);
    // The flips were dropped and not finished: drawing long after their durations reports no end
    // to the queue.
    EXPECT_EQ(Ends(), 0);

    painter.StartTimedStep(3, 400);
    Enter(golden::Status({{1, 11, "a", 5000}, {3, 13, "me", 5000}}), 13);
    EXPECT_FALSE(rule.m_CardFlip.active);
}

}  // namespace
