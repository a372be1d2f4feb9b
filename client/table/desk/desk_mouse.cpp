// The mouse beyond what the children take: the own-card area, the observer list, the raise
// steps held down, the free drawables and the panels that are no children.
#include <algorithm>
#include <cstring>

#include "core/net/packet_ids.h"
#include "core/widgets/ui_window.h"
#include "table/desk/desk_top.h"
#include "table/panels/game_info_popup.h"
#include "table/panels/match_game_confirm_popup.h"
#include "table/panels/one_button_panel.h"
#include "table/panels/quick_chat_list.h"
#include "table/panels/sound_option_popup.h"

namespace {

// Left and top belong to the area, right and bottom do not.
struct Area {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

constexpr Area kOwnCards{499, 582, 619, 691};
constexpr Area kObserverToggle{247, 664, 355, 681};
// The first row covers y 565 to 581 and the second starts at 583, so a pointer at 582 is on no
// row.
constexpr Area kObserverRows[] = {{252, 565, 385, 582}, {252, 583, 385, 600}, {252, 601, 385, 618}};
// Holds a name of up to 31 bytes and its closing zero.
constexpr int kUserInfoBodySize = 32;

}  // namespace

// These panels are not children of the screen, so the mouse reaches them only through this call.
// Visibility is not tested here.
void CDeskTop::ForwardToPanels(int (CTablePanel::*handler)(int, int), int x, int y) {
    CTablePanel* panels[] = {m_pSoundOptionPanel, m_pGameInfoPanel, m_pMatchConfirmPanel,
                             m_pReplayPrompt};
    for (CTablePanel* panel : panels) {
        if (panel != nullptr) (panel->*handler)(x, y);
    }
}

// The handler type is left open so that any CUIWindow method taking a position will do.
template <typename Handler>
void CDeskTop::ForwardToSprites(Handler handler, int x, int y) {
    m_Registry.ForEach([&](CUIWindow& w) { (w.*handler)(x, y); });
}

int CDeskTop::OnMouseMove(int x, int y) {
    if (m_bModalFocus) return 0;
    m_Rule.m_bPointerOverOwnCards = kOwnCards.Holds(x, y);
    // An open quick-chat list takes the move in place of the observer controls, whose hover flag
    // and row keep their last values meanwhile.
    if (m_pQuickChatList != nullptr && m_pQuickChatList->IsVisible()) {
        m_pQuickChatList->ForwardMouseMove(x, y);
    } else if (!HasLongTurns()) {
        m_Rule.m_bObserverToggleHover = kObserverToggle.Holds(x, y);
        if (m_Rule.m_bObserverListOpen) {
            // Starts at -1 so that leaving the rows clears the choice: y 590 gives row 1, y 620
            // gives -1, which a press then ignores.
            int row = -1;
            for (int k = 0; k < static_cast<int>(std::size(kObserverRows)); ++k) {
                if (kObserverRows[k].Holds(x, y)) row = k;
            }
            m_Rule.m_nObserverListRow = row;
        }
    }
    ForwardToSprites(&CUIWindow::OnMouseMove, x, y);
    ForwardToPanels(&CTablePanel::ForwardMouseMove, x, y);
    return 0;
}

// A row without an observer sends nothing. The packet has a fixed size, so the buffer is zeroed
// and a short name leaves zeros behind it.
void CDeskTop::RequestObserverInfo(int row) {
    const std::string_view name = m_Rule.m_GameStatusHDM.ObserverName(row);
    if (name.empty()) return;
    char body[kUserInfoBodySize] = {};
    std::memcpy(body, name.data(), std::min<std::size_t>(name.size(), kUserInfoBodySize - 1));
    m_Links.service->SendPacket(PID_C2S_REQUEST_OTHER_USER_INFO, body, sizeof body);
}

int CDeskTop::OnLButtonDown(int x, int y) {
    if (m_bModalFocus) return 0;
    // Only marks the step button as held. The rule reads the mark through IsControlHeld, so the
    // raise itself does not change here. IsControlShown comes first because it rules out a missing
    // control.
    if (IsControlShown(bet_button::kStepUp) && FindControl(bet_button::kStepUp)->Contains(x, y)) {
        m_bRaiseUpHeld = true;
    } else if (IsControlShown(bet_button::kStepDown) &&
               FindControl(bet_button::kStepDown)->Contains(x, y)) {
        m_bRaiseDownHeld = true;
    }
    ForwardToSprites(&CUIWindow::OnLButtonDown, x, y);
    if (m_pQuickChatList != nullptr && m_pQuickChatList->IsVisible()) {
        m_pQuickChatList->ForwardLButtonDown(x, y);
    } else if (!HasLongTurns()) {
        // The row comes from the last mouse move, not from this press. It is read before the
        // toggle below can close the list.
        if (m_Rule.m_bObserverListOpen && m_Rule.m_nObserverListRow >= 0)
            RequestObserverInfo(m_Rule.m_nObserverListRow);
        if (kObserverToggle.Holds(x, y)) m_Rule.m_bObserverListOpen = !m_Rule.m_bObserverListOpen;
    }
    ForwardToPanels(&CTablePanel::ForwardLButtonDown, x, y);
    return 0;
}

int CDeskTop::OnLButtonUp(int x, int y) {
    if (m_bModalFocus) return 0;
    // A step repeats only while its button is held: a release anywhere ends it.
    m_bRaiseUpHeld = m_bRaiseDownHeld = false;
    ForwardToSprites(&CUIWindow::OnLButtonUp, x, y);
    ForwardToPanels(&CTablePanel::ForwardLButtonUp, x, y);
    return 0;
}

int CDeskTop::OnRButtonDown(int x, int y) {
    if (m_bModalFocus) return 0;
    // OnNotify sets this flag when a seat panel reports a click. It is cleared before the menu
    // opens, so one click opens one menu.
    if (m_bSeatMenuPending) {
        m_bSeatMenuPending = false;
        OnSeatMenu(x, y);
    }
    ForwardToSprites(&CUIWindow::OnRButtonDown, x, y);
    return 0;
}

int CDeskTop::OnRButtonUp(int x, int y) {
    if (!m_bModalFocus) ForwardToSprites(&CUIWindow::OnRButtonUp, x, y);
    return 0;
}

int CDeskTop::OnMouseDrag(int x, int y) {
    if (!m_bModalFocus) ForwardToSprites(&CUIWindow::OnMouseDrag, x, y);
    return 0;
}

int CDeskTop::OnMouseExtra(int x, int y) {
    if (!m_bModalFocus) ForwardToSprites(&CUIWindow::OnMouseExtra, x, y);
    return 0;
}

int CDeskTop::OnLButtonDblClk(int x, int y) {
    if (!m_bModalFocus) ForwardToSprites(&CUIWindow::OnLButtonDblClk, x, y);
    return 0;
}

// The wheel carries no position, so every registered drawable gets it, wherever the pointer is.
int CDeskTop::OnMouseWheel(int delta) {
    if (m_bModalFocus) return 0;
    m_Registry.ForEach([delta](CUIWindow& w) { w.OnMouseWheel(delta); });
    return 0;
}

// Until the key handler exists, keys are dropped with the result 0.
int CDeskTop::OnKeyDown(int key) {
    return m_pKeys ? m_pKeys->OnKeyDown(key) : 0;
}
