// The hole cards and their timed open.
#include <algorithm>

#include "seat_paint_fixture.h"

namespace {

// With seats 0, 2 and 4 the first cards are 5, 7 and 9 and the second cards 6, 8 and 10, so a tile
// id names both the seat and the card.
constexpr int kAce =
    5;  // seat s holds kAce + s and kKing + s, clear of the tile ids drawn around cards
constexpr int kKing = 6;

class HoleCardsTest : public SeatPaintFixture {
protected:
    void SetUp() override {
        SeatPaintFixture::SetUp();
        table.Settle();  // the rows of the entry
        // The playing state makes a seat show two cards; in the dealer choice state only the first
        // is drawn.
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        for (int seat : {0, 2, 4}) {
            Play(seat).cards[0] = kAce + seat;
            Play(seat).cards[1] = kKing + seat;
        }
    }
    PlayStatusRecord& Play(int seat) { return rule.m_GameStatusHDM.play[seat]; }
    // The tiles drawn at the card places of a seat (x from its origin to 120 px right).
    std::vector<RecordingImageManager::Tile> CardsAt(int seat, int card) const {
        std::vector<RecordingImageManager::Tile> out;
        for (const auto& t : TilesOf(card))
            if (t.y == Origin(seat).y) out.push_back(t);
        return out;
    }
    // Counts ends by their trace and not in the queue, because a batch leaves the queue once its
    // last row has ended and its finished count goes with it.
    int OpenEndTraces() const {
        return static_cast<int>(std::count(table.service.traces.begin(), table.service.traces.end(),
                                           "[me] ACTION_CODE_OPEN_CARD OnActionEnd()"));
    }
    // One frame as the view draws it: both hole-card steps.
    void ViewFrame(int panelAlpha = 128) {
        // The frame comes first, as it moves the clock and starts queued rows. The draws are
        // cleared after it, so the tiles of one view frame stand alone.
        table.Frame();
        ClearDraws();
        painter.DrawHoleCardsUnderButtons(panelAlpha);
        painter.DrawHoleCardsOverButtons(panelAlpha);
    }
};

TEST_F(HoleCardsTest, OwnCardsFaceUpOnlyAfterTheOpenOthersShowBacks) {
    painter.DrawHoleCardsUnderButtons(128);
    // Three seats with two cards each give six backs, and each seat has one edge shadow. The
    // player's own cards are backs as well until the opened flag is set.
    EXPECT_EQ(Count(CHoleCards::kCardBack), 6);
    EXPECT_EQ(Count(CHoleCards::kEdgeShadow), 3);
    const auto backs = CardsAt(2, CHoleCards::kCardBack);
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_EQ(backs[0].x, Origin(2).x);
    EXPECT_EQ(backs[1].x, Origin(2).x + 40);
    rule.m_bCardOpened[0] = true;
    ClearDraws();
    painter.DrawHoleCardsUnderButtons(128);
    EXPECT_EQ(Count(kAce), 1);
    EXPECT_EQ(Count(kKing), 1);
    EXPECT_EQ(Count(CHoleCards::kCardBack), 4);
}

TEST_F(HoleCardsTest, FoldedOwnCardsShowWhileThePanelAlphaIsAbove128) {
    // Folds the player and one other seat, so the test can tell the player's right to see the
    // folded cards from the plain folded look.
    Play(0).betStatus = 102;
    Play(2).betStatus = 102;
    struct Case {
        int alpha;
        bool faces;
    };
    // 128 is the panel's resting alpha, so the faces appear from the first step above it and are
    // drawn with the panel's own alpha. At 128 the player's two cards are backs again, which makes
    // six.
    for (const Case& c : {Case{255, true}, Case{129, true}, Case{128, false}}) {
        ClearDraws();
        painter.DrawHoleCardsUnderButtons(c.alpha);
        const auto ace = TilesOf(kAce);
        if (c.faces) {
            ASSERT_EQ(ace.size(), 1u) << c.alpha;
            EXPECT_EQ(ace[0].color >> 24, static_cast<std::uint32_t>(c.alpha));
            EXPECT_EQ(Count(CHoleCards::kCardBack), 4) << c.alpha;  // seats 2 and 4
        } else {
            EXPECT_TRUE(ace.empty());
            EXPECT_EQ(Count(CHoleCards::kCardBack), 6);
        }
        // Both folded seats' cards lie under the shade, with no edge shadow.
        const auto shades = TilesOf(CHoleCards::kFoldShade);
        // Two folded seats with two cards each give four shades, whichever side the cards show.
        ASSERT_EQ(shades.size(), 4u);
        for (const auto& s : shades) EXPECT_EQ(s.color >> 24, 150u);
        EXPECT_EQ(shades[0].y, Origin(0).y + 1);
        EXPECT_EQ(Count(CHoleCards::kEdgeShadow), 1);  // seat 4, in the hand
    }
}

TEST_F(HoleCardsTest, CardsOutsideTheDeckAreNotDrawn) {
    Play(2).cards[0] = 55;
    Play(2).cards[1] = -3;
    Play(4).cards[0] = 0;
    Play(4).cards[1] = 0;
    // Marks seat 2 as opened, so its bad values are tried as faces, while the zeros of seat 4 are
    // tried as backs.
    rule.m_bCardOpened[2] = true;
    painter.DrawHoleCardsUnderButtons(128);
    for (const auto& t : images.tiles) {
        EXPECT_NE(t.id, 55);
        EXPECT_NE(t.id, -3);
        EXPECT_NE(t.id, 0);
    }
    // Seats 2 and 4 draw neither faces nor backs.
    EXPECT_EQ(Count(CHoleCards::kCardBack), 2);  // the player's own
}

TEST_F(HoleCardsTest, DealerChoiceDrawShowsTheFirstCardOfDrawingSeats) {
    rule.m_PokerStatus = POKER_STATUS_DEALER_CHOICE;
    for (int seat : {0, 2, 4}) Play(seat).betStatus = 101;
    // All three seats have the same bet status, so this flag alone picks the seat that shows a
    // card.
    rule.m_bChooseDealerActive[2] = true;
    painter.DrawHoleCardsUnderButtons(128);
    EXPECT_EQ(Count(CHoleCards::kCardBack), 1);
    EXPECT_EQ(CardsAt(2, CHoleCards::kCardBack).size(), 1u);
}

TEST_F(HoleCardsTest, OpenAnimationEndsItsActionOnce) {
    // The handler leaves the row running, so the end that is counted can only come from the
    // painter.
    table.handler.EndAfter(ACTION_CODE_OPEN_CARD, RecordingActionHandler::kNever);
    table.handler.OnStart(ACTION_CODE_OPEN_CARD, [this](const CActionInfo& row) {
        painter.StartCardOpen(row.Arg(1), row.Arg(2), row.Arg(3));
    });
    // The row carries seat 2, a duration of 300 ms and a third value, which the start hook passes
    // on to StartCardOpen.
    rule.AddAction(ACTION_CODE_OPEN_CARD, 1, -1, 2, 300, 1);
    ViewFrame();
    // Without a running open the loop below would be skipped and its checks would say nothing.
    ASSERT_TRUE(painter.IsCardOpenRunning());
    EXPECT_TRUE(rule.m_bCardOpening[2]);
    std::vector<int> firstCardX;
    int frames = 0;
    // The limit turns an open that does not finish into a failed check instead of an endless loop.
    // Ten frames reach exactly 300 ms, which still counts as running; the eleventh, at 330 ms,
    // ends it.
    while (painter.IsCardOpenRunning() && frames < 100) {
        ViewFrame();
        // Both cards use the same back tile, so x tells them apart: the second card rests 40
        // pixels to the right. The face is accepted too, because the first card changes from back
        // to face on the way.
        for (const auto& t : images.tiles)
            if (t.y == Origin(2).y && (t.id == CHoleCards::kCardBack || t.id == kAce + 2) &&
                t.x < Origin(2).x + 20)
                firstCardX.push_back(t.x);
        ++frames;
    }
    EXPECT_FALSE(painter.IsCardOpenRunning());
    EXPECT_TRUE(rule.m_bCardOpened[2]);
    // -1 marks that no open is running; a start time is not reset to 0.
    EXPECT_EQ(rule.m_CardOpenStart, -1);
    EXPECT_EQ(OpenEndTraces(), 1);
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 0);
    // 300 ms of 30 ms frames: the open ends in the first frame past its duration.
    EXPECT_EQ(frames, 11);
    // The first card moves aside to origin - 13 and comes back to the origin.
    ASSERT_FALSE(firstCardX.empty());
    EXPECT_EQ(*std::min_element(firstCardX.begin(), firstCardX.end()), Origin(2).x - 13);
    EXPECT_EQ(firstCardX.back(), Origin(2).x);
    // Further frames would show a second end if the finished open were still being stepped, and
    // the card must stay face up.
    for (int i = 0; i < 10; ++i) ViewFrame();
    EXPECT_EQ(OpenEndTraces(), 1);
    EXPECT_EQ(Count(kAce + 2), 1);
}

TEST_F(HoleCardsTest, OpeningCardsDrawOverTheButtonsOnly) {
    painter.StartCardOpen(2, 300, 1);
    ClearDraws();
    painter.DrawHoleCardsUnderButtons(128);
    // During an open the whole set of hole cards moves to the later step, not just those of seat
    // 2; otherwise the other seats' backs would be drawn here.
    EXPECT_TRUE(images.tiles.empty());
    painter.DrawHoleCardsOverButtons(128);
    EXPECT_FALSE(images.tiles.empty());
    rule.ClearCardOpen();  // the table cleared for the next hand
    EXPECT_FALSE(painter.IsCardOpenRunning());
    ClearDraws();
    painter.DrawHoleCardsOverButtons(128);
    // With the open cleared, the cards belong to the earlier step again and this one draws
    // nothing.
    EXPECT_TRUE(images.tiles.empty());
}

TEST_F(HoleCardsTest, FaceFadesInOverTheSecondHalf) {
    painter.StartCardOpen(2, 300, 1);
    // t 100: the back moves aside; 140: it waits; 225 and 300: the face fades in.
    const std::pair<std::uint32_t, int> steps[] = {{100, -1}, {40, -1}, {85, 127}, {75, 255}};
    for (const auto& [ms, alpha] : steps) {
        // The steps are gaps between draws, so the draws fall at 100, 140, 225 and 300 ms. The
        // face starts at 150 ms, and at 225 ms its alpha is 255 * 75 / 150, cut to 127.
        Advance(ms);
        ClearDraws();
        painter.DrawHoleCardsOverButtons(128);
        const auto face = TilesOf(kAce + 2);
        if (alpha < 0) {
            EXPECT_TRUE(face.empty()) << ms;
            continue;
        }
        ASSERT_EQ(face.size(), 1u);
        EXPECT_EQ(static_cast<int>(face[0].color >> 24), alpha);
    }
}

TEST_F(HoleCardsTest, OpenOfASeatOutsideTheTableStillEndsOnce) {
    table.handler.EndAfter(ACTION_CODE_OPEN_CARD, RecordingActionHandler::kNever);
    table.handler.OnStart(ACTION_CODE_OPEN_CARD, [this](const CActionInfo& row) {
        painter.StartCardOpen(row.Arg(1), 300, 1);
    });
    // The values lie on both sides of the seat range. They share one batch, so a single row left
    // without an end would keep the queue from emptying.
    for (int bad : {-1, 6, 8, 100}) rule.AddAction(ACTION_CODE_OPEN_CARD, 0, -1, bad, 300, 1);
    rule.AddActionWait(1);
    for (int i = 0; i < 5; ++i) ViewFrame();
    const std::vector<int> codes = table.handler.StartedCodes();
    // All four rows were started, so the empty queue below means that they ended and not that they
    // were skipped.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ACTION_CODE_OPEN_CARD), 4);
    EXPECT_EQ(std::count(table.service.traces.begin(), table.service.traces.end(),
                         "card open of a seat outside the table ended at once"),
              4);
    EXPECT_EQ(rule.GetActionQueue().GetCount(), 0);
    EXPECT_FALSE(painter.IsCardOpenRunning());
}

TEST_F(HoleCardsTest, LeavingTheTableDropsARunningOpen) {
    painter.StartCardOpen(2, 300, 1);
    rule.m_bCardOpened[4] = true;
    rule.m_bShowdownDisplay = true;
    // Leaving drops the open together with the opened and showdown flags. It is not run to its
    // end, so no row is reported.
    rule.ResetGame(true);
    EXPECT_FALSE(painter.IsCardOpenRunning());
    EXPECT_FALSE(rule.m_bCardOpened[4]);
    EXPECT_FALSE(rule.m_bShowdownDisplay);
    // Goes well past the 300 ms, so an open that had survived the reset would report its end in
    // the next draw.
    Advance(1000);
    painter.DrawHoleCardsOverButtons(128);
    EXPECT_EQ(OpenEndTraces(), 0);
}

}  // namespace
