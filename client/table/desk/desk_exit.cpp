// The exit and away buttons and the leave request.
#include <cstdio>

#include "core/widgets/image_button.h"
#include "table/desk/desk_top.h"

namespace {

// The match start countdown's last frames: above 6 the player confirms, above 8 nothing.
constexpr int kCountdownConfirm = 6;
constexpr int kCountdownLocked = 8;

}  // namespace

// Observers leave at once, before any match or countdown test. For players a countdown frame of 9
// ignores the click, 7 or 8 asks for confirmation, and 6 or less leaves directly unless a match is
// being played.
void CDeskTop::OnExitButton() {
    if (m_Rule.m_bObserver) {
        RequestExitRoom(0, m_Rule.m_bExitFlag);
        return;
    }
    const int countdown = m_Rule.m_EffectMatchGameStartCount.m_nFrame;
    if (m_Links.lobby->IsTournamentChannel() || HasLongTurns() || m_Rule.m_bExitLock ||
        countdown > kCountdownLocked) {
        return;
    }
    if (countdown > kCountdownConfirm || m_Rule.m_bMatchGaming) {
        m_Rule.m_bLeaveConfirm = true;
        ShowControl(desk_id::kLeaveYes, true);
        ShowControl(desk_id::kLeaveNo, true);
        return;
    }
    char line[160];
    // The last value can be a plain 0 because a true m_bMatchGaming has already returned above. A
    // long user id is cut to fit the buffer, terminator included.
    std::snprintf(line, sizeof line,
                  "GAME_BTN_EXIT [%s] m_EffectMatchGameStartCount.m_nFrame:%d "
                  "gGameRuleHDM->m_bMatchGaming:%d",
                  m_Links.service->OwnUserId(), countdown, 0);
    m_Links.service->Trace(line);
    RequestExitRoom(0, m_Rule.m_bExitFlag);
}

// Either answer closes the question; both buttons were shown together and are hidden together.
void CDeskTop::OnLeaveConfirm(bool leave) {
    m_Rule.m_bLeaveConfirm = false;
    ShowControl(desk_id::kLeaveYes, false);
    ShowControl(desk_id::kLeaveNo, false);
    if (leave) RequestExitRoom(0, m_Rule.m_bExitFlag);
}

void CDeskTop::OnAwayButton() {
    if (m_Rule.m_bAwayMode) {
        m_Rule.m_bAwayMode = false;
        // The bet buttons come back at once only on the player's own turn.
        if (m_Rule.IsMyTurn()) m_Rule.UpdateBetButtons();
        // The hover picture comes last, so 1527 is hover and 1528 is pressed.
        SetControlImages(desk_id::kAway, 1526, 1528, 1527);
        return;
    }
    // Going away on one's own turn folds only from bet number 3 on; at 2 the hand stays in. The
    // fold runs while away mode is still off.
    if (m_Rule.IsMyTurn() && m_Rule.m_nBetNumber >= 3) m_Rule.OnBtnDie();
    m_Rule.m_bAwayMode = true;
    m_Rule.ResetBetButtons();
    SetControlImages(desk_id::kAway, 1529, 1531, 1530);
}

void CDeskTop::RequestExitRoom(int reason, bool) {
    m_Rule.RequestExitRoom(reason);
}

void CDeskTop::ExitRoom(int reason, bool exitFlag) {
    RequestExitRoom(reason, exitFlag);
}
