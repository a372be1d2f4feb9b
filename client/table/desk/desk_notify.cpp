// The children's notifications: clicks, the chat edit's keys, the seat panels' right clicks.
#include "core/net/packet_ids.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_edit.h"
#include "table/desk/desk_chat.h"
#include "table/desk/desk_top.h"
#include "table/panels/match_game_confirm_popup.h"
#include "table/panels/quick_chat_list.h"
#include "table/panels/sound_option_popup.h"

// The meaning of param depends on the code: a control id for a click, a key for the edit. The
// result is 0 in every case.
int CDeskTop::OnNotify(CUIWindow* sender, int code, UINotifyParam param) {
    switch (code) {
        case UI_NOTIFY_CLICKED:
            OnClicked(static_cast<int>(param));
            return 0;
        case UI_NOTIFY_EDIT_KEY:
            // Keys from an edit other than the chat edit are ignored, as are keys that come before
            // the chat object exists.
            if (sender == m_pChatEdit && m_pChat) m_pChat->OnChatEditKey(static_cast<int>(param));
            return 0;
        case UI_NOTIFY_PANEL_CLICKED:
            // The menu opens at the press itself, which reaches the screen right after.
            if (IsTableState()) m_bSeatMenuPending = true;
            return 0;
        default:
            return 0;
    }
}

// Maps a button of either set to its rule method. For most ids the result is the rule's own
// answer, so false can mean a refused bet as well as an id that is no bet button.
bool CDeskTop::OnBetButton(int id) {
    using namespace bet_button;
    switch (id) {
        case kTwelveRaise:
            return m_Rule.OnBtnRaise1();
        case kTwelveRaise + 1:
            return m_Rule.OnBtnRaise2();
        case kTwelveRaise + 2:
            return m_Rule.OnBtnRaise3();
        // The seven-button set's three raises are raises 4 to 6, the same as on the keypad:
        // kSevenRaise + 1 and kTwelveRaise + 4 both call OnBtnRaise5.
        case kTwelveRaise + 3:
        case kSevenRaise:
            return m_Rule.OnBtnRaise4();
        case kTwelveRaise + 4:
        case kSevenRaise + 1:
            return m_Rule.OnBtnRaise5();
        case kTwelveRaise + 5:
        case kSevenRaise + 2:
            return m_Rule.OnBtnRaise6();
        case kTwelveCheck:
        case kSevenCheck:
            return m_Rule.OnBtnCheck();
        case kTwelveCall:
        case kSevenCall:
            return m_Rule.OnBtnCall();
        case kTwelveDie:
        case kSevenDie:
            return m_Rule.OnBtnDie();
        case kTwelveAllIn:
        case kSevenAllIn:
            return m_Rule.OnBtnAllIn();
        // The raise steps while the button is held, so the finished click only ends the hold and
        // bets nothing.
        case kStepDown:
            m_bRaiseDownHeld = false;
            return true;
        case kStepUp:
            m_bRaiseUpHeld = false;
            return true;
        // The two buttons are the two states of one option, so a click on either flips it.
        case kPreFold:
        case kPreFoldOn:
            m_Rule.OnBtnToggleOption();
            return true;
        default:
            return false;
    }
}

// Bet buttons are tried first. When OnBetButton returns false, for a refused bet too, the id goes
// on to the switch below.
void CDeskTop::OnClicked(int id) {
    if (OnBetButton(id)) return;
    switch (id) {
        // Closing the window from the table goes through the same countdown and match tests as the
        // exit button.
        case desk_id::kExit:
        case desk_id::kClose:
            OnExitButton();
            break;
        case desk_id::kChatReport:
            if (m_pChat) m_pChat->ReportChat(nullptr);
            break;
        case desk_id::kMinimize:
            m_Links.lobby->OnMinimizeButton();
            break;
        case desk_id::kScreenMode:
            m_Links.lobby->OnScreenModeButton();
            break;
        case desk_id::kSoundOption:
            m_pSoundOptionPanel->Open();
            break;
        case desk_id::kCapture:
            m_Links.lobby->SaveScreenshot();
            break;
        case desk_id::kQuickChat:
            m_pQuickChatList->Toggle();
            break;
        case desk_id::kGeneralChatBlock:
            if (m_pChat) m_pChat->ToggleGeneralChatBlock();
            break;
        case desk_id::kObserverChatBlock:
            if (m_pChat) m_pChat->ToggleObserverChatBlock();
            break;
        // The request has no body. Hiding the button afterwards keeps a second click from sending
        // it again.
        case desk_id::kObserverJoin:
            m_Links.service->SendPacket(PID_C2GAME_REQUEST_OBSERVER_JOIN_GAME, nullptr, 0);
            ShowControl(desk_id::kObserverJoin, false);
            break;
        case desk_id::kMatchConfirmToggle:
            m_pMatchConfirmPanel->Toggle();
            break;
        // Unlike the exit button, this one asks for the exit without countdown tests or a
        // confirmation.
        case desk_id::kLeave:
            ShowControl(desk_id::kLeave, false);
            RequestExitRoom(0, m_Rule.m_bExitFlag);
            break;
        case desk_id::kAway:
            OnAwayButton();
            break;
        case desk_id::kLeaveYes:
            OnLeaveConfirm(true);
            break;
        case desk_id::kLeaveNo:
            OnLeaveConfirm(false);
            break;
        // The click is the player's confirmation: the notice goes away and an empty packet reports
        // it.
        case desk_id::kMatchNotice:
            ShowControl(desk_id::kMatchNotice, false);
            m_Links.service->SendPacket(PID_C2GAME_NOTIFY_MATCH_CONFIRM, nullptr, 0);
            break;
        default:
            break;
    }
}
