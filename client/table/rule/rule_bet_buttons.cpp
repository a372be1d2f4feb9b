// The bet buttons' handlers, the pre-fold option and the board cards' arrival.
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

using namespace table_codes;

namespace {

constexpr int kNoButton = -1;
constexpr int kBoardCardEffect = 45;
constexpr int kBoardTarget = 8;

}  // namespace

// The two arguments are the same button's ids in the two layouts. kNoButton is turned away before
// the screen is asked, so a button that a layout lacks simply counts as disabled.
bool CGameRuleHDM::IsBetButtonEnabled(int twelveButton, int sevenButton) const {
    const int id = m_nBetButtonSet == kTwelveButtonSet ? twelveButton : sevenButton;
    return id != kNoButton && m_Links.screen->IsControlEnabled(id);
}

void CGameRuleHDM::BeginBet(bool automatic) {
    StopTurnTimer();
    if (automatic)
        NoteTimeOutFold();
    else
        NoteOwnAction();
}

// The button's enabled state is the gate against a second bet in the same turn. ResetBetButtons
// disables the whole set after sending, so another press returns false until UpdateBetButtons
// enables the button again.
bool CGameRuleHDM::PressCodeButton(int twelveButton, int sevenButton, int code, bool automatic) {
    if (!IsBetButtonEnabled(twelveButton, sevenButton)) return false;
    m_nAwayFoldCount = 0;
    BeginBet(automatic);
    SendBet(code, 0);
    ResetBetButtons();
    return true;
}

bool CGameRuleHDM::PressRaise(int twelveButton, int sevenButton, bool automatic) {
    // The seven-button set has no buttons for the three smallest amounts: nothing to press.
    if (!IsBetButtonEnabled(twelveButton, sevenButton)) return false;
    const int id = m_nBetButtonSet == kTwelveButtonSet ? twelveButton : sevenButton;
    // UpdateBetButtons stored this amount on the control when it offered the raise, so the amount
    // sent is the one offered. It has to be read before ResetBetButtons sets the control back to
    // plain.
    const std::int64_t amount = m_Links.screen->GetControlAmount(id);
    m_nAwayFoldCount = 0;
    BeginBet(automatic);
    SendMoneyBet(amount);
    ResetBetButtons();
    return true;
}

bool CGameRuleHDM::OnBtnCall(bool automatic) {
    return PressCodeButton(bet_button::kTwelveCall, bet_button::kSevenCall, kBetCall, automatic);
}

bool CGameRuleHDM::OnBtnCheck(bool automatic) {
    return PressCodeButton(bet_button::kTwelveCheck, bet_button::kSevenCheck, kBetCheck, automatic);
}

bool CGameRuleHDM::OnBtnAllIn(bool automatic) {
    return PressCodeButton(bet_button::kTwelveAllIn, bet_button::kSevenAllIn, kBetAllIn, automatic);
}

bool CGameRuleHDM::OnBtnRaise1(bool automatic) {
    return PressRaise(bet_button::kTwelveRaise, kNoButton, automatic);
}
bool CGameRuleHDM::OnBtnRaise2(bool automatic) {
    return PressRaise(bet_button::kTwelveRaise + 1, kNoButton, automatic);
}
bool CGameRuleHDM::OnBtnRaise3(bool automatic) {
    return PressRaise(bet_button::kTwelveRaise + 2, kNoButton, automatic);
}
// From here on both layouts have a button. The fourth to sixth amounts of the twelve-button set
// sit where the seven-button set has its first to third, hence offset 3 against 0, then 4 against
// 1 and 5 against 2.
bool CGameRuleHDM::OnBtnRaise4(bool automatic) {
    return PressRaise(bet_button::kTwelveRaise + 3, bet_button::kSevenRaise, automatic);
}
bool CGameRuleHDM::OnBtnRaise5(bool automatic) {
    return PressRaise(bet_button::kTwelveRaise + 4, bet_button::kSevenRaise + 1, automatic);
}
bool CGameRuleHDM::OnBtnRaise6(bool automatic) {
    return PressRaise(bet_button::kTwelveRaise + 5, bet_button::kSevenRaise + 2, automatic);
}

// Unlike the other handlers, this one does not ask whether its button is enabled. Away mode in
// OnBetTurn and the pre-fold in UpdateBetButtons both fold right after ResetBetButtons, while the
// button is still disabled.
bool CGameRuleHDM::OnBtnDie(bool automatic) {
    // An observer draws from seat 0, so that seat's turn looks like the observer's own: it
    // would fold a player it does not sit for.
    if (m_bObserver || !IsPlayingSeat(m_MyIndex)) return false;
    Trace("내턴일때만 넘어옴");
    if (!IsMyTurn()) return false;
    // A fold leaves the away-fold count as it is: away mode folds through here too.
    BeginBet(automatic);
    SendBet(kBetDie, 0);
    ResetBetButtons();
    return true;
}

void CGameRuleHDM::OnBtnToggleOption() {
    // The mark can change only while waiting. Once the turn has come, UpdateBetButtons acts on it.
    if (IsMyTurn() || m_bAwayMode) return;
    CTableScreenLink& screen = *m_Links.screen;
    if (m_bPreFold) {
        if (m_bObserver) return;
        m_bPreFold = false;
        screen.ShowControl(bet_button::kPreFold, true);
        screen.ShowControl(bet_button::kPreFoldOn, false);
        m_PreFoldBlink.Start(false);
    } else {
        m_bPreFold = true;
        screen.ShowControl(bet_button::kPreFold, false);
        screen.ShowControl(bet_button::kPreFoldOn, true);
        m_PreFoldBlink.Start(true);
    }
}

bool CGameRuleHDM::OnEffectMsgBoardCard(std::unique_ptr<CArrivedCard> sprite) {
    if (!sprite) return false;
    // The values are read out first because std::move below empties the pointer, for refused cards
    // as well.
    const int card = sprite->GetCard();
    const int target = sprite->GetSeat();
    const int place = sprite->GetPlace();
    // kFaceDownCard is inside the accepted range, so a face-down card can be put on the board.
    const bool ok = card >= 0 && card <= kFaceDownCard && target >= 0 && target <= kBoardTarget &&
                    place >= 0 && place < table_wire::kBoardCards;
    // Kept either way, so that the next frame takes it off the screen and deletes it.
    if (!m_CardSprites.AddCardSprite(std::move(sprite)))
        Drop("board card sprite kept aside: the card sprite registry is full");
    if (!ok) {
        Drop("board card %d for target %d at place %d refused", card, target, place);
        return false;
    }
    m_GameStatusHDM.board[place] = card;
    for (int s = 0; s < 6; ++s) {
        // The first two entries of a seat's cards are its hole cards, so board place 0 goes to
        // cards[2] and place 2 to cards[4].
        if (IsPlayingSeat(s)) m_GameStatusHDM.play[s].cards[place + 2] = card;
    }
    AddKnownCard(card);
    m_Links.sound->PlayEffect(kBoardCardEffect);
    return true;
}

// A face-down or invalid value is skipped, and so is a card that comes when the array is full.
// Duplicates are not looked for: a card added twice takes two entries.
void CGameRuleHDM::AddKnownCard(int card) {
    constexpr int kRoom = sizeof m_KnownCards / sizeof m_KnownCards[0];
    if (!IsCard(card) || m_nKnownCards >= kRoom) return;
    m_KnownCards[m_nKnownCards++] = card;
}

void CGameRuleHDM::ResetBoardEffects() {
    for (bool& opened : m_bCardShown) opened = false;
    m_FlopFlip = {};
    m_CardFlip = {};
}
