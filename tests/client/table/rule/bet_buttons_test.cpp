// The bet buttons' handlers against the bytes of the bet request, the pre-fold option and the
// board cards' arrival.
#include <memory>
#include <vector>

#include "arrived_card_fake.h"
#include "rule_fixture.h"

namespace {

using namespace bet_button;
using Bytes = std::vector<unsigned char>;
using Handler = bool (CGameRuleHDM::*)(bool);

// Bets are picked out by this packet id, so other packets sent along do not disturb the counts.
constexpr std::uint32_t kBetRequest = 6010002;

// The player sits at seat 3 in a hand on the turn (five cards each), bet number 3, raise
// step 2; seat 1 plays too.
class BetButtons : public RuleFixture {
protected:
    // Tests with tables of cases call this again for each case, so all state that a press changes
    // must be set here, or one case would leak into the next.
    void SetUp() override {
        Enter(golden::Status({{1, 11, "a", 50000, 103}, {3, 13, "me", 50000, 103}}), 13);
        // Entering the table queues actions, sends packets and enables buttons. All of it is
        // cleared, so that what a test sees comes from the handler it calls.
        rule.ClearActions();
        service.sent.clear();
        service.traces.clear();
        screen.enabled.clear();
        screen.amounts.clear();
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        rule.m_CurBetIndex = 3;
        rule.m_nTableCardNum = 5;
        rule.m_nBetNumber = 3;
        rule.m_nRaiseStep = 2;
        // Both counters start at 2 and not 0, so the three outcomes can be told apart: reset gives
        // 0, untouched stays 2, counted gives 3.
        rule.m_nIdleCount = 2;
        rule.m_nAwayFoldCount = 2;
        // Puts the time bar on the screen; a bet that is sent takes it down, a refused one leaves
        // it.
        rule.StartTurnTimer(10000);
    }
    // An amount of 0 leaves the stored amount alone, so a button can be offered again without
    // losing the amount it was given before.
    void Offer(int id, std::int64_t amount = 0) {
        screen.enabled.insert(id);
        if (amount != 0) screen.amounts[id] = amount;
    }
    // Returns copies, so the result stays as it was when more packets are sent afterwards.
    std::vector<SentPacket> BetsSent() const {
        std::vector<SentPacket> out;
        for (const SentPacket& p : service.sent)
            if (p.id == kBetRequest) out.push_back(p);
        return out;
    }
};

struct PressCase {
    const char* name;
    // Compared with the set constants: 1 is the twelve-button set, 0 the seven-button set.
    int set;
    Handler handler;
    int button;  // -1: the die handler needs none
    // What the button shows; for raises it must come back as the money in the body. 0 means that
    // the button has no amount.
    std::int64_t amount;
    // False only for the die handler: a fold resets the idle count but leaves the away fold count
    // as it is.
    bool resetsAwayFolds;
    // 32 bytes: six 4-byte fields, then 8 bytes of money at offset 24. The code at offset 12 is
    // 0xD4 0x07 = 2004 for a call, then 2005 check, 2006 die, 2007 all-in and 2008 raise. A raise
    // of 300 is 0x012C, so 0x2C 0x01. The raise of 2^40 + 1 sets bytes 24 and 29 and fails if the
    // money is cut to 32 bits. Without a raise the money is 0.
    Bytes body;
};

// Index 3, CardNum 5, BetNumber 3, then Bet, TYPE, FreeBetIndex and the money, little-endian.
const PressCase kPresses[] = {
    {"twelve call", 1, &CGameRuleHDM::OnBtnCall, kTwelveCall, 0, true, {3, 0, 0, 0, 5, 0,    0,
                                                                        0, 3, 0, 0, 0, 0xD4, 0x07,
                                                                        0, 0, 1, 0, 0, 0,    0,
                                                                        0, 0, 0, 0, 0, 0,    0,
                                                                        0, 0, 0, 0}},
    {"twelve check", 1, &CGameRuleHDM::OnBtnCheck, kTwelveCheck, 0, true, {3,    0,    0, 0, 5, 0,
                                                                           0,    0,    3, 0, 0, 0,
                                                                           0xD5, 0x07, 0, 0, 1, 0,
                                                                           0,    0,    0, 0, 0, 0,
                                                                           0,    0,    0, 0, 0, 0,
                                                                           0,    0}},
    {"twelve all-in", 1, &CGameRuleHDM::OnBtnAllIn, kTwelveAllIn, 0, true, {3,    0,    0, 0, 5, 0,
                                                                            0,    0,    3, 0, 0, 0,
                                                                            0xD7, 0x07, 0, 0, 1, 0,
                                                                            0,    0,    0, 0, 0, 0,
                                                                            0,    0,    0, 0, 0, 0,
                                                                            0,    0}},
    {"twelve die", 1, &CGameRuleHDM::OnBtnDie, -1, 0, false, {3, 0,    0,    0, 5, 0, 0, 0, 3, 0, 0,
                                                              0, 0xD6, 0x07, 0, 0, 1, 0, 0, 0, 0, 0,
                                                              0, 0,    0,    0, 0, 0, 0, 0, 0, 0}},
    {"raise 1: 300",
     1,
     &CGameRuleHDM::OnBtnRaise1,
     kTwelveRaise,
     300,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0x2C, 0x01, 0, 0, 0,    0,    0, 0}},
    {"raise 2: 1,800",
     1,
     &CGameRuleHDM::OnBtnRaise2,
     kTwelveRaise + 1,
     1800,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x07, 0, 0, 0,    0,    0, 0}},
    {"raise 3: 4,200",
     1,
     &CGameRuleHDM::OnBtnRaise3,
     kTwelveRaise + 2,
     4200,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0x68, 0x10, 0, 0, 0,    0,    0, 0}},
    {"raise 4: 8,700",
     1,
     &CGameRuleHDM::OnBtnRaise4,
     kTwelveRaise + 3,
     8700,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0xFC, 0x21, 0, 0, 0,    0,    0, 0}},
    {"raise 5: 14,700",
     1,
     &CGameRuleHDM::OnBtnRaise5,
     kTwelveRaise + 4,
     14700,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0x6C, 0x39, 0, 0, 0,    0,    0, 0}},
    {"raise 6: 2^40 + 1",
     1,
     &CGameRuleHDM::OnBtnRaise6,
     kTwelveRaise + 5,
     (1LL << 40) + 1,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0, 0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0,    0x01, 0, 0}},
    {"seven call", 0, &CGameRuleHDM::OnBtnCall, kSevenCall, 0, true, {3, 0, 0, 0, 5, 0,    0,
                                                                      0, 3, 0, 0, 0, 0xD4, 0x07,
                                                                      0, 0, 0, 0, 0, 0,    0,
                                                                      0, 0, 0, 0, 0, 0,    0,
                                                                      0, 0, 0, 0}},
    {"seven check", 0, &CGameRuleHDM::OnBtnCheck, kSevenCheck, 0, true, {3, 0, 0, 0, 5, 0,    0,
                                                                         0, 3, 0, 0, 0, 0xD5, 0x07,
                                                                         0, 0, 0, 0, 0, 0,    0,
                                                                         0, 0, 0, 0, 0, 0,    0,
                                                                         0, 0, 0, 0}},
    {"seven all-in", 0, &CGameRuleHDM::OnBtnAllIn, kSevenAllIn, 0, true, {3, 0, 0, 0, 5, 0,    0,
                                                                          0, 3, 0, 0, 0, 0xD7, 0x07,
                                                                          0, 0, 0, 0, 0, 0,    0,
                                                                          0, 0, 0, 0, 0, 0,    0,
                                                                          0, 0, 0, 0}},
    {"seven die", 0, &CGameRuleHDM::OnBtnDie, -1, 0, false, {3, 0,    0,    0, 5, 0, 0, 0, 3, 0, 0,
                                                             0, 0xD6, 0x07, 0, 0, 0, 0, 0, 0, 0, 0,
                                                             0, 0,    0,    0, 0, 0, 0, 0, 0, 0}},
    {"seven raise 4: 400",
     0,
     &CGameRuleHDM::OnBtnRaise4,
     kSevenRaise,
     400,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0x90, 0x01, 0, 0, 0,    0,    0, 0}},
    {"seven raise 5: 800",
     0,
     &CGameRuleHDM::OnBtnRaise5,
     kSevenRaise + 1,
     800,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x03, 0, 0, 0,    0,    0, 0}},
    {"seven raise 6: 1,200",
     0,
     &CGameRuleHDM::OnBtnRaise6,
     kSevenRaise + 2,
     1200,
     true,
     {3, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0, 0, 0xD8, 0x07, 0, 0,
      2, 0, 0, 0, 0, 0, 0, 0, 0xB0, 0x04, 0, 0, 0,    0,    0, 0}},
};

TEST_F(BetButtons, EachPressSendsItsBetOnceAndDisablesTheButtons) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.name);
        // Starts each case afresh, since the press before it stopped the timer, reset the counters
        // and turned buttons off.
        SetUp();
        rule.m_nBetButtonSet = c.set;
        // Must come before the loop that turns everything on: that loop offers without an amount
        // and so keeps the one set here.
        if (c.button >= 0) Offer(c.button, c.amount);
        // Every button of both sets is on: the press turns off those of its own set.
        for (int id = kTwelveRaise; id <= kSevenAllIn; ++id) Offer(id);
        // False marks a press by the player; true would be an automatic action, which counts as
        // idle.
        EXPECT_TRUE((rule.*c.handler)(false));
        const auto bets = BetsSent();
        // Exactly one packet, and the test must stop otherwise, as the next line indexes the list.
        ASSERT_EQ(bets.size(), 1u);
        EXPECT_EQ(bets[0].body, c.body);
        EXPECT_EQ(rule.m_nIdleCount, 0);
        EXPECT_EQ(rule.m_nAwayFoldCount, c.resetsAwayFolds ? 0 : 2);
        EXPECT_FALSE(rule.IsTimeBarShown());
        // The loop below relies on the ids of one set lying in one unbroken range: kTwelveRaise to
        // kStepUp, or kSevenRaise to kSevenAllIn. The other set is not looked at.
        const int first = c.set == kTwelveButtonSet ? kTwelveRaise : kSevenRaise;
        const int last = c.set == kTwelveButtonSet ? kStepUp : kSevenAllIn;
        for (int id = first; id <= last; ++id) EXPECT_FALSE(screen.enabled.count(id)) << id;
        // The button is off: a second press sends nothing more.
        if (c.button >= 0) {
            // The die handler is left out of this check because it does not depend on a button
            // being on, so a second call can send again.
            EXPECT_FALSE((rule.*c.handler)(false));
            EXPECT_EQ(BetsSent().size(), 1u);
        }
    }
}

// A press that must be refused although it is the player's turn: either no button is on, or only
// the matching one of the set not in use.
struct RefusalCase {
    const char* name;
    int set;
    Handler handler;
    int enabledButton;  // of the other set, or none
};

TEST_F(BetButtons, AButtonThatIsOffSendsNothing) {
    const RefusalCase cases[] = {
        {"call", 1, &CGameRuleHDM::OnBtnCall, -1},
        {"check", 1, &CGameRuleHDM::OnBtnCheck, -1},
        {"all-in", 1, &CGameRuleHDM::OnBtnAllIn, -1},
        {"raise 1", 1, &CGameRuleHDM::OnBtnRaise1, -1},
        {"raise 6", 1, &CGameRuleHDM::OnBtnRaise6, -1},
        {"twelve call with the seven call on", 1, &CGameRuleHDM::OnBtnCall, kSevenCall},
        {"seven call with the twelve call on", 0, &CGameRuleHDM::OnBtnCall, kTwelveCall},
        {"seven raise 4 with the twelve raise 4 on", 0, &CGameRuleHDM::OnBtnRaise4,
         kTwelveRaise + 3},
        // The seven-button set has no button for the three smallest amounts.
        {"seven raise 1", 0, &CGameRuleHDM::OnBtnRaise1, kTwelveRaise},
        {"seven raise 2", 0, &CGameRuleHDM::OnBtnRaise2, kTwelveRaise + 1},
        {"seven raise 3", 0, &CGameRuleHDM::OnBtnRaise3, kTwelveRaise + 2},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        rule.m_nBetButtonSet = c.set;
        // Given an amount, so that the refusal can only come from the button being of the wrong
        // set and not from a missing amount.
        if (c.enabledButton >= 0) Offer(c.enabledButton, 500);
        // For the seven-button set the raise handlers 4 to 6 serve its three raise buttons,
        // starting at kSevenRaise, so handlers 1 to 3 have nothing to check and must refuse.
        EXPECT_FALSE((rule.*c.handler)(false));
        EXPECT_TRUE(BetsSent().empty());
        // A refused press is no action at all: the counters are neither reset nor raised, and the
        // clock runs on.
        EXPECT_EQ(rule.m_nIdleCount, 2);
        EXPECT_EQ(rule.m_nAwayFoldCount, 2);
        EXPECT_TRUE(rule.IsTimeBarShown());
    }
}

TEST_F(BetButtons, OutsideThePlayersTurnNoHandlerSends) {
    const Handler handlers[] = {&CGameRuleHDM::OnBtnCall,   &CGameRuleHDM::OnBtnCheck,
                                &CGameRuleHDM::OnBtnAllIn,  &CGameRuleHDM::OnBtnRaise1,
                                &CGameRuleHDM::OnBtnRaise2, &CGameRuleHDM::OnBtnRaise3,
                                &CGameRuleHDM::OnBtnRaise4, &CGameRuleHDM::OnBtnRaise5,
                                &CGameRuleHDM::OnBtnRaise6, &CGameRuleHDM::OnBtnDie};
    for (int set : {kTwelveButtonSet, kSevenButtonSet}) {
        SCOPED_TRACE(set);
        SetUp();
        rule.m_nBetButtonSet = set;
        // Fills the amounts of the twelve-button set, and the next line the first one of the
        // seven-button set. Without amounts, the raise at the end would have nothing to send.
        rule.CalcRaiseMoney(300, 0, 0);
        rule.m_SevenSet[0] = 400;
        rule.m_GameStatusHDM.play[3].streetCounter = 2;
        // The turn is at seat 1 while the player sits at 3, so OnBetTurn must turn on no button of
        // either set.
        rule.m_CurBetIndex = 1;
        rule.OnBetTurn();
        EXPECT_TRUE(screen.enabled.empty());
        // OnBtnDie matters most here: it looks at no button, so only its own check of the turn
        // holds it back.
        for (Handler handler : handlers) EXPECT_FALSE((rule.*handler)(false));
        EXPECT_TRUE(BetsSent().empty());
        // The turn comes: the same presses go out.
        rule.m_CurBetIndex = 3;
        rule.OnBetTurn();
        // The lowest raise of each set: handler 1 for the twelve buttons, handler 4 for the seven.
        EXPECT_TRUE((rule.*(set == kTwelveButtonSet ? &CGameRuleHDM::OnBtnRaise1
                                                    : &CGameRuleHDM::OnBtnRaise4))(false));
        // A single raise over the whole case, which also shows that none of the refused presses
        // was kept and sent later.
        EXPECT_EQ(service.BetCodesSent(), std::vector<int>({2008}));
    }
}

TEST_F(BetButtons, TheFoldWaitsForThePlayersTurn) {
    // The button is on, so the turn is the only reason left for the refusal.
    Offer(kTwelveDie);
    rule.m_CurBetIndex = 1;
    EXPECT_FALSE(rule.OnBtnDie(false));
    EXPECT_TRUE(BetsSent().empty());
    EXPECT_TRUE(service.Traced("내턴일때만 넘어옴"));
    // The refused fold changes nothing on the screen: the clock and the button stay, and the
    // player can still fold when the turn comes.
    EXPECT_TRUE(rule.IsTimeBarShown());
    EXPECT_TRUE(screen.enabled.count(kTwelveDie));
}

TEST_F(BetButtons, ASeatOutOfTheHandNeitherFoldsNorTraces) {
    // Status 102 is a folded seat. The turn is still at seat 3 from SetUp, so it is the status and
    // not the turn that stops the fold.
    rule.m_GameStatusHDM.play[3].betStatus = 102;
    EXPECT_FALSE(rule.OnBtnDie(true));
    EXPECT_TRUE(BetsSent().empty());
    // Unlike a fold out of turn, this one is dropped without a trace, and the automatic call does
    // not count as idle either.
    EXPECT_TRUE(service.traces.empty());
    EXPECT_EQ(rule.m_nIdleCount, 2);
}

TEST_F(BetButtons, AnObserverNeverFoldsTheSeatItDrawsFrom) {
    // The observer gets seat 0 as the point from which the table is drawn, though that seat
    // belongs to another player.
    Enter(golden::Observer(golden::Status({{0, 11, "a", 50000, 103}, {3, 12, "b", 50000, 103}}), 0,
                           "watcher", 13),
          13);
    rule.ClearActions();
    service.sent.clear();
    ASSERT_TRUE(rule.m_bObserver);
    ASSERT_EQ(rule.m_MyIndex, 0);
    rule.m_CurBetIndex = 0;
    // The turn check compares seats only, so it is true for an observer too. The fold therefore
    // needs its own check for observers, or a watcher would fold for the player being watched.
    ASSERT_TRUE(rule.IsMyTurn());
    // Read and not assumed, because the table was entered again after SetUp.
    const int idle = rule.m_nIdleCount;
    rule.StartTurnTimer(10000);
    // Runs past the end of the 10 second clock; the division rounds down, and the two extra frames
    // make up for it. The automatic fold on timeout must not go out either.
    Frames(10000 / kFrameMs + 2);
    EXPECT_FALSE(rule.OnBtnDie(false));
    EXPECT_TRUE(BetsSent().empty());
    EXPECT_EQ(rule.m_nIdleCount, idle);
}

TEST_F(BetButtons, AutomaticActionsCountAsIdleAndOwnActionsReset) {
    Offer(kTwelveCall);
    // The press turned the buttons off, yet the die handler below still works, since it needs no
    // button.
    EXPECT_TRUE(rule.OnBtnCall(true));
    EXPECT_EQ(rule.m_nIdleCount, 3);
    EXPECT_TRUE(rule.OnBtnDie(true));
    // 2 + 1 for the call + 1 for the fold: automatic actions add up, whichever kind they are.
    EXPECT_EQ(rule.m_nIdleCount, 4);
    EXPECT_TRUE(rule.OnBtnDie(false));
    // One action of the player's own wipes the whole count and does not just take one off.
    EXPECT_EQ(rule.m_nIdleCount, 0);
}

TEST_F(BetButtons, TheNoneButtonDoesNothing) {
    // Reports the press as handled, though nothing is sent.
    EXPECT_TRUE(rule.OnBtnNone());
    EXPECT_TRUE(service.sent.empty());
}

// The raise step: kept X of 300 and B of 0 at ante 100.
class RaiseSteps : public BetButtons {
protected:
    void SetUp() override {
        // The base comes first, because it empties the enabled buttons and sets the raise step to
        // 2; both are changed again below.
        BetButtons::SetUp();
        // The kept values are what the step buttons calculate from later. They must match the
        // arguments of CalcRaiseMoney below, or the first step would start from other amounts.
        rule.m_RaiseBase = 300;
        rule.m_PaidTotal = 0;
        rule.m_nRaiseStep = 0;
        rule.CalcRaiseMoney(300, 0, 0);
        rule.m_GameStatusHDM.play[3].streetCounter = 2;
        // Comes last: it turns on the buttons for the amounts and the step set above.
        rule.UpdateBetButtons();
    }
};

TEST_F(RaiseSteps, DownAtStepZeroDoesNothing) {
    const auto before = screen.enabled;
    rule.OnBtnRaiseDown();
    EXPECT_EQ(rule.m_nRaiseStep, 0);
    EXPECT_EQ(rule.m_RaiseTable.amount[0], 300);
    // The whole set is compared, so no other button may go on or off either.
    EXPECT_EQ(screen.enabled, before);
}

TEST_F(RaiseSteps, UpAndBackDownRecomputeTheAmounts) {
    rule.OnBtnRaiseUp();
    EXPECT_EQ(rule.m_nRaiseStep, 1);
    // One step up takes the first amount from 300 to 600.
    EXPECT_EQ(rule.m_RaiseTable.amount[0], 600);
    // The screen is checked apart from the table: the amount shown has to follow the one that was
    // calculated.
    EXPECT_EQ(screen.amounts[kTwelveRaise], 600);
    rule.OnBtnRaiseDown();
    EXPECT_EQ(rule.m_nRaiseStep, 0);
    EXPECT_EQ(rule.m_RaiseTable.amount[0], 300);
    EXPECT_EQ(screen.amounts[kTwelveRaise], 300);
    EXPECT_TRUE(screen.enabled.count(kStepUp));
    // At step 0 there is nothing below, so the down button is off again while the up button stays
    // on.
    EXPECT_FALSE(screen.enabled.count(kStepDown));
    // The raise button sends the amount it shows now.
    EXPECT_TRUE(rule.OnBtnRaise1(false));
    ASSERT_EQ(BetsSent().size(), 1u);
    // Bytes 24 and 25 are the low end of the money: 0x012C = 300. A stale amount from the step
    // above would be 0x0258 = 600.
    EXPECT_EQ(BetsSent()[0].body[24], 0x2C);
    EXPECT_EQ(BetsSent()[0].body[25], 0x01);
}

TEST_F(RaiseSteps, TheBlindStageRecomputesButLeavesTheButtonsOff) {
    // Two cards each and bet number 1 make the blind stage. These are set after SetUp, so the up
    // button is still on and the press is accepted.
    rule.m_nTableCardNum = 2;
    rule.m_nBetNumber = 1;
    rule.OnBtnRaiseUp();
    EXPECT_EQ(rule.m_nRaiseStep, 1);
    EXPECT_EQ(rule.m_RaiseTable.amount[0], 600);
    // The press turns off even the buttons that were on before it; only the amounts are kept ready
    // for later.
    EXPECT_TRUE(screen.enabled.empty());
}

TEST_F(RaiseSteps, AStepButtonThatIsOffDoesNothing) {
    // Turns the step buttons off too; the handler must look at its button before it touches the
    // step.
    rule.ResetBetButtons();
    rule.OnBtnRaiseUp();
    EXPECT_EQ(rule.m_nRaiseStep, 0);
    EXPECT_EQ(rule.m_RaiseTable.amount[0], 300);
}

// One starting state and what a press makes of it. The last three fields are the blink's state and
// whether the two pictures were switched at all.
struct ToggleCase {
    const char* name;
    bool preFold, away, observer, myTurn;
    bool preFoldAfter;
    bool changed;
    bool blinkOn;
    int blinkAlpha;
};

TEST_F(BetButtons, ThePreFoldOptionTogglesOutsideThePlayersTurn) {
    const ToggleCase cases[] = {
        {"off to on", false, false, false, false, true, true, true, 1},
        {"on to off", true, false, false, false, false, true, false, 255},
        {"off to on as observer", false, false, true, false, true, true, true, 1},
        {"on stays on as observer", true, false, true, false, true, false, false, 0},
        {"away mode keeps it off", false, true, false, false, false, false, false, 0},
        {"away mode keeps it on", true, true, false, false, true, false, false, 0},
        {"the player's turn keeps it", false, false, false, true, false, false, false, 0},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Cleared together with the blink, so that a refused press can be recognised: nothing
        // shown or hidden, blink off, alpha still 0.
        screen.shown.clear();
        rule.m_PreFoldBlink = {};
        rule.m_bPreFold = c.preFold;
        rule.m_bAwayMode = c.away;
        rule.m_bObserver = c.observer;
        // The player sits at seat 3, so 3 makes it the player's turn and 1 somebody else's.
        rule.m_CurBetIndex = c.myTurn ? 3 : 1;
        // Away mode and the player's own turn block the switch both ways, while an observer can
        // turn the option on but not off again.
        rule.OnBtnToggleOption();
        EXPECT_EQ(rule.m_bPreFold, c.preFoldAfter);
        EXPECT_EQ(rule.m_PreFoldBlink.on, c.blinkOn);
        // Turning on starts the blink at alpha 1; turning off stops it and leaves alpha at 255, so
        // the two can be told from an untouched blink at 0.
        EXPECT_EQ(rule.m_PreFoldBlink.alpha, c.blinkAlpha);
        if (c.changed) {
            // Two pictures for one option: exactly one of them is shown after a switch.
            EXPECT_EQ(screen.IsShown(kPreFold), !c.preFoldAfter);
            EXPECT_EQ(screen.IsShown(kPreFoldOn), c.preFoldAfter);
        } else {
            EXPECT_TRUE(screen.shown.empty());
        }
        // The option lives in the client alone; the server is not told of it.
        EXPECT_TRUE(service.sent.empty());
    }
}

class BoardArrival : public BetButtons {
protected:
    // Hands over ownership, as the real effect does: once passed on, the card belongs to the rule,
    // and the test can only count its deletion.
    std::unique_ptr<CArrivedCard> Make(int card, int target, int place) {
        return std::make_unique<FakeArrivedCard>(card, target, place, &deleted);
    }
    int deleted = 0;
};

TEST_F(BoardArrival, ACardGoesOnTheBoardAndIntoEveryPlayingSeat) {
    // Set so that a seat which was dealt in but has left the hand is covered; seat 0 stands for an
    // empty one.
    rule.m_GameStatusHDM.play[1].betStatus = 102;  // folded
    rule.m_nKnownCards = 0;
    // Card 17 for place 3 of the board; 8 is the target these tests use for the board.
    EXPECT_TRUE(rule.OnEffectMsgBoardCard(Make(17, 8, 3)));
    EXPECT_EQ(rule.m_GameStatusHDM.board[3], 17);
    // A seat's own two cards come first, so board place 3 is card 2 + 3 = 5 of the hand.
    EXPECT_EQ(rule.m_GameStatusHDM.play[3].cards[5], 17);
    EXPECT_EQ(rule.m_GameStatusHDM.play[1].cards[5], 0);
    EXPECT_EQ(rule.m_GameStatusHDM.play[0].cards[5], 0);
    EXPECT_EQ(rule.m_nKnownCards, 1);
    EXPECT_EQ(rule.m_KnownCards[0], 17);
    EXPECT_EQ(sound.effects, std::vector<int>({45}));
    // The sprite is not deleted within the call that delivers it, but held until the next frame.
    EXPECT_EQ(rule.GetCardSpriteCount(), 1);
    Frame();
    EXPECT_EQ(rule.GetCardSpriteCount(), 0);
    // The sprite has to leave the screen and also be deleted; either one alone would fail here.
    EXPECT_EQ(screen.removedSprites.size(), 1u);
    EXPECT_EQ(deleted, 1);
}

TEST_F(BoardArrival, OnlyTheFiftyTwoCardsAreKnown) {
    rule.m_nKnownCards = 0;
    // Cards 53, 54 and 0 are accepted and put on the board, but they are not among 1 to 52 and so
    // must not enter the list of known cards.
    EXPECT_TRUE(rule.OnEffectMsgBoardCard(Make(53, 8, 0)));
    EXPECT_TRUE(rule.OnEffectMsgBoardCard(Make(54, 8, 1)));
    EXPECT_TRUE(rule.OnEffectMsgBoardCard(Make(0, 8, 2)));
    EXPECT_EQ(rule.m_nKnownCards, 0);
    EXPECT_EQ(rule.m_GameStatusHDM.board[0], 53);
}

TEST_F(BoardArrival, WhatCannotBeABoardCardIsRefusedAndItsSpriteStillLeaves) {
    struct Refusal {
        int card, target, place;
    };
    // The card and place limits are tried one step outside on either side: cards run from 0 to 54
    // and places from 0 to 4. Targets -1 and 9 are refused as well.
    const Refusal refusals[] = {{-1, 8, 0}, {55, 8, 0}, {5, -1, 0},
                                {5, 9, 0},  {5, 8, -1}, {5, 8, 5}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(::testing::Message() << r.card << " " << r.target << " " << r.place);
        // Refusing the card does not hand its sprite back: the rule has taken ownership and must
        // still dispose of it.
        EXPECT_FALSE(rule.OnEffectMsgBoardCard(Make(r.card, r.target, r.place)));
        Frame();
    }
    // No card at all is refused as well; it has no sprite, so the counts below stay at six.
    EXPECT_FALSE(rule.OnEffectMsgBoardCard(nullptr));
    // A refused card leaves no mark: the board is empty and no sound was played.
    for (int place = 0; place < 5; ++place) EXPECT_EQ(rule.m_GameStatusHDM.board[place], 0);
    EXPECT_TRUE(sound.effects.empty());
    EXPECT_EQ(deleted, 6);
    EXPECT_EQ(screen.removedSprites.size(), 6u);
}

TEST_F(BoardArrival, AFullSpriteRegistryKeepsTheCardAndTheSpriteStillLeaves) {
    for (int i = 0; i < CCardSpriteRegistry::kSlots; ++i) {
        // No frame runs in this loop, so each sprite stays in its slot until the registry is full.
        // The place goes round 0 to 4, and later cards overwrite earlier ones.
        ASSERT_TRUE(rule.OnEffectMsgBoardCard(Make(1 + i, 8, i % 5)));
    }
    // One card more than there are slots: it still counts as arrived, since the game must not lose
    // a board card for want of a place for its sprite.
    EXPECT_TRUE(rule.OnEffectMsgBoardCard(Make(40, 8, 4)));
    EXPECT_EQ(rule.m_GameStatusHDM.board[4], 40);
    Frame();
    // The card that found no slot is deleted as well, neither leaked nor deleted twice: one for
    // each slot and one more.
    EXPECT_EQ(deleted, CCardSpriteRegistry::kSlots + 1);
    EXPECT_EQ(screen.removedSprites.size(), CCardSpriteRegistry::kSlots + 1u);
}

}  // namespace
