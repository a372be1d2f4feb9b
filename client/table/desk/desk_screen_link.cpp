// The rule's side of the screen: controls shown, enabled and set, panels, lists, the window.
#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "core/widgets/bitmap_panel.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_list_view.h"
#include "table/desk/desk_chat.h"
#include "table/desk/desk_top.h"
#include "table/panels/game_info_popup.h"
#include "table/panels/one_button_panel.h"
#include "table/rule/seat_map.h"
#include "table/screen/chip_board.h"
#include "table/screen/money_button.h"

namespace {

constexpr std::uint32_t kUserListText = 0xFFB5B6B8;
constexpr std::uint32_t kUserListNumber = 0xFF000000;
// Loaded into a seat panel the first time that panel is shown.
constexpr int kSeatPicture = 486;
// The own seat record's third win and loss counts (int16 each).
constexpr int kThirdWins = 146;
// Byte offset in the seat record, right after the two bytes of the wins at 146.
constexpr int kThirdLosses = 148;

// A null control gives null, so the result of FindControl can be passed in untested.
CMoneyButton* AsMoneyButton(CUIWindow* control) {
    return dynamic_cast<CMoneyButton*>(control);
}

}  // namespace

void CDeskTop::AddNoticeMessage(const char* text, std::uint32_t color, int kind) {
    if (m_pChat) m_pChat->AddNoticeMessage(text, color, kind);
}

// An id without a control is ignored, so the rule can name controls that were not created.
void CDeskTop::ShowControl(int id, bool shown) {
    if (CUIWindow* control = FindControl(id)) control->SetVisible(shown);
}

void CDeskTop::EnableControl(int id, bool enabled) {
    if (auto* button = dynamic_cast<CImageButton*>(FindControl(id))) {
        button->SetButtonFlag(enabled);
        // A button disabled under the pointer or while pressed would otherwise keep that look.
        if (!enabled) button->SetState(CImageButton::kStateNormal);
    }
}

void CDeskTop::SetControlAmount(int id, std::int64_t amount) {
    if (CMoneyButton* button = AsMoneyButton(FindControl(id))) button->SetAmount(amount);
}

// Clears the amount and also drops a hover or pressed look, without touching whether the button is
// enabled.
void CDeskTop::SetControlPlain(int id) {
    if (CMoneyButton* button = AsMoneyButton(FindControl(id))) {
        button->SetAmount(0);
        button->SetState(CImageButton::kStateNormal);
    }
}

void CDeskTop::SetControlImages(int id, int normal, int pressed, int hover) {
    if (auto* button = dynamic_cast<CImageButton*>(FindControl(id)))
        button->SetImage(normal, pressed, hover);
}

// Any value but kTwelveButtonSet selects the seven buttons. One set is hidden as the other is
// shown, so the two do not overlap.
void CDeskTop::ShowBetButtonSet(int set) {
    const bool twelve = set == kTwelveButtonSet;
    for (CMoneyButton* b : m_pTwelveBetButtons) {
        if (b != nullptr) b->SetVisible(twelve);
    }
    for (CMoneyButton* b : m_pSevenBetButtons) {
        if (b != nullptr) b->SetVisible(!twelve);
    }
}

// The panel's data is set before it is shown. A mode other than match or event opens with what the
// panel already holds.
void CDeskTop::ShowGameInfoPanel(int mode, int durationMs) {
    if (m_pGameInfoPanel == nullptr) return;
    if (mode == CGameInfoPopUp::kModeMatch) {
        int wins = 0, losses = 0;
        // Without a seat of one's own there is no record to read, and the panel shows 0 wins and 0
        // losses.
        if (IsSeatIndex(m_Rule.m_MyIndex)) {
            const unsigned char* own = m_Rule.m_GameStatusHDM.users[m_Rule.m_MyIndex];
            wins = table_wire::ReadI16(own + kThirdWins);
            losses = table_wire::ReadI16(own + kThirdLosses);
        }
        m_pGameInfoPanel->SetMatchInfo(mode, m_Links.lobby->GetRoomStake(1),
                                       m_Links.lobby->GetRoomStake(3), wins, losses);
    } else if (mode == CGameInfoPopUp::kModeEvent) {
        m_pGameInfoPanel->SetEventInfo(m_Links.lobby->GetTournamentBlock());
    }
    m_pGameInfoPanel->Show(mode, durationMs);
}

void CDeskTop::HideGameInfoPanel() {
    if (m_pGameInfoPanel != nullptr) m_pGameInfoPanel->Hide();
}

void CDeskTop::HideChipBoard() {
    if (m_pHDMChipBoard != nullptr) m_pHDMChipBoard->SetVisible(false);
}

bool CDeskTop::IsChipBoardShown() const {
    return m_pHDMChipBoard != nullptr && m_pHDMChipBoard->IsVisible();
}

void CDeskTop::ClearUserList() {
    if (m_pUserList != nullptr) m_pUserList->DeleteAllRows();
}

// A row is built from two items: the id goes in at 0 and the number at 1. Without a list nothing
// is allocated.
void CDeskTop::AddUserListRow(const char* id, int userNumber) {
    if (m_pUserList == nullptr) return;
    auto* text = new CUIListItem();
    text->SetText(id, kUserListText, 0, 0, 0);
    m_pUserList->AddItem(0, text, false);
    auto* number = new CUIListItem();
    number->SetNumber(userNumber);
    number->m_nColor = kUserListNumber;
    m_pUserList->AddItem(1, number, false);
}

// Takes a position on the screen, not a seat index of the rule. Positions outside the table are
// ignored.
void CDeskTop::ShowSeatPanel(int screenPos, bool shown) {
    if (!IsSeatIndex(screenPos) || m_pSeatPanels[screenPos] == nullptr) return;
    CBitmapPanel* panel = m_pSeatPanels[screenPos];
    // The picture is loaded at the first showing and kept, so hiding and showing again loads
    // nothing.
    if (shown && !panel->HasBitmap()) panel->LoadBitmapRes(kSeatPicture, "");
    panel->SetVisible(shown);
}

// The match notice is not in the button array and has to be hidden by its id.
void CDeskTop::HideRoomButtons() {
    for (CImageButton* b : m_pRoomButtons) {
        if (b != nullptr) b->SetVisible(false);
    }
    ShowControl(desk_id::kMatchNotice, false);
}

// The cast picks the CUIWindow overload; passing the card as it is would call this same method
// again.
void CDeskTop::RemoveSprite(CArrivedCard* sprite) {
    RemoveSprite(dynamic_cast<CUIWindow*>(sprite));
}

void CDeskTop::DeleteDrawables() {
    DeleteSprites();
}

bool CDeskTop::IsWindowActive() const {
    return gClientApp.IsActive() != 0;
}

void CDeskTop::FlashWindow() {
    FlashMainWindow();
}

void CDeskTop::RestoreWindow() {
    gClientApp.Minimize(0);
}

// The screen gets its full size and becomes visible before the main window takes it as screen 2.
// Without a main window it is still sized and shown.
void CDeskTop::ShowTableScreen() {
    SetRect(0, 0, kScreenWidth, kScreenHeight);
    SetVisible(true);
    if (gClientCore != nullptr && gClientCore->GetMainWnd() != nullptr)
        gClientCore->GetMainWnd()->SetScreen(2, this);
}

// Only the two raise steps are tracked as held; for other ids the answer is false. A press sets
// the mark, and a release or the click clears it.
bool CDeskTop::IsControlHeld(int id) const {
    if (id == bet_button::kStepUp) return m_bRaiseUpHeld;
    if (id == bet_button::kStepDown) return m_bRaiseDownHeld;
    return false;
}

// 0 stands for a missing control or one that is no money button, as well as for an amount of 0.
std::int64_t CDeskTop::GetControlAmount(int id) const {
    const CMoneyButton* button = dynamic_cast<const CMoneyButton*>(FindControl(id));
    return button != nullptr ? button->GetAmount() : 0;
}

void CDeskTop::HideReplayPrompt() {
    if (m_pReplayPrompt != nullptr) m_pReplayPrompt->Hide();
}

void CDeskTop::DrawTable() {
    m_View.DrawTable();
}
