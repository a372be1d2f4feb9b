// Entering and leaving a table: the screen's layout.
#include "core/widgets/ctrl_rect.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "table/desk/desk_top.h"
#include "table/panels/game_info_popup.h"
#include "table/panels/hdm_winner_popup.h"
#include "table/panels/sound_option_popup.h"
#include "table/screen/chip_board.h"

namespace {

// At a table the chat edit is black with white text.
constexpr COLORREF kEditBack = 0x00000000;
constexpr COLORREF kEditText = 0x00FFFFFF;
constexpr int kExitPressed = 881;
constexpr int kExitHover = 882;

// An id with no known rectangle gives a default Rect, so callers can pass the result on without a
// null test.
plat::Rect RectOf(int id) {
    const RECT* r = GetCtrlRect(id);
    return r != nullptr ? plat::Rect{r->left, r->top, r->right, r->bottom} : plat::Rect{};
}

}  // namespace

// An argument of 0, or a call before the chat edit exists, changes nothing. The chat edit is the
// one pointer tested, so the other controls used below must exist whenever it does.
void CDeskTop::OnEnterRoom(int argument) {
    if (argument == 0 || m_pChatEdit == nullptr) return;
    m_pUserList->SetVisible(false);
    // Shown only when neither condition holds: a tournament channel or a match game room is each
    // enough to hide it.
    m_pRoomKindButton->SetVisible(!m_Links.lobby->IsTournamentChannel() &&
                                  !m_Rule.IsMatchGameRoom());
    m_pRoomInfoButton->SetVisible(false);
    m_pMenuButton->SetVisible(false);
    m_pChatList->SetVisible(true);

    m_pChatEdit->Show(false);
    m_pChatEdit->SetText("");
    const plat::Rect place = RectOf(desk_id::kChatEditPlace);
    m_pChatEdit->SetRectFromRECT(place);
    // The widget and the edit control inside it hold separate rectangles. Both need the same
    // place, or the typed text would sit apart from its frame.
    m_pChatEdit->Edit().Control().setRect(place);
    m_pChatEdit->SetBkColor(kEditBack);
    m_pChatEdit->SetTextColor(kEditText);

    m_pExitButton->SetRectFromRECT(RectOf(desk_id::kExitPlace));
    // The order is normal, pressed, hover, as in SetControlImages, so the normal slot gets -1.
    m_pExitButton->SetImage(-1, kExitPressed, kExitHover);

    m_pGameInfoPanel->Hide();
    m_pWinnerPanel->Hide();
    m_pHDMChipBoard->SetVisible(false);
    m_pSoundOptionPanel->Hide();
}

// The chat edit is hidden in any state, but the rule is ended only in table state.
void CDeskTop::OnLeaveRoom() {
    if (m_pChatEdit != nullptr) m_pChatEdit->Show(false);
    if (IsTableState()) m_Rule.ExitGameRule();
}
