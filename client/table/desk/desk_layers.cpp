// What the view draws of the screen: the registry, the widget tree, the parentless panels.
#include <algorithm>
#include <cstring>

#include "table/desk/desk_top.h"
#include "table/panels/game_info_popup.h"
#include "table/panels/hdm_winner_popup.h"
#include "table/screen/chip_board.h"

// Hidden drawables stay registered and are skipped here, so showing one again needs no new
// registration.
void CDeskTop::DrawSprites() {
    m_Registry.ForEach([](CUIWindow& w) {
        if (w.IsVisible()) w.Draw();
    });
}

void CDeskTop::DrawWidgetTree() {
    Draw();
}

// Unlike DrawSprites this tests only for null and calls Draw on hidden panels too.
void CDeskTop::DrawParentlessPanels() {
    for (CUIWindow* panel : ParentlessPanels()) {
        if (panel != nullptr) panel->Draw();
    }
}

bool CDeskTop::IsGameInfoPanelShown() const {
    return m_pGameInfoPanel != nullptr && m_pGameInfoPanel->IsVisible();
}

void CDeskTop::DrawGameInfoPanel() {
    if (m_pGameInfoPanel != nullptr) m_pGameInfoPanel->Draw();
}

// An unknown id counts as not shown, so a true result also tells the caller that FindControl will
// find the control.
bool CDeskTop::IsControlShown(int id) const {
    const CUIWindow* control = FindControl(id);
    return control != nullptr && control->IsVisible();
}

void CDeskTop::ShowWinnerPanel(const std::string_view ids[6], const bool holdemWinner[6],
                               int durationMs, std::function<void()> onClose) {
    // Without a panel nothing could ever close, so the callback runs at once and the caller's
    // sequence goes on.
    if (m_pWinnerPanel == nullptr) {
        if (onClose) onClose();
        return;
    }
    CHDMWinnerPopUp::SeatRecord users[CHDMWinnerPopUp::kSeats] = {};
    for (int s = 0; s < CHDMWinnerPopUp::kSeats; ++s) {
        // One byte of the id field is kept back. As the records start zeroed, even a cut id ends
        // in a zero.
        const std::size_t length =
            std::min<std::size_t>(ids[s].size(), GameUserInfoLayout::kIdField - 1);
        std::memcpy(users[s] + GameUserInfoLayout::kId, ids[s].data(), length);
    }
    // Stored before the panel opens, for CheckExitThenDone to run later. It replaces a callback
    // that is still waiting.
    m_OnWinnerPanelClosed = std::move(onClose);
    m_pWinnerPanel->ShowWinners(users, holdemWinner, durationMs);
}

void CDeskTop::ShowChipBoard(const CChipBoardInfo& board) {
    if (m_pHDMChipBoard == nullptr) return;
    unsigned char record[CChipBoardInfo::kSize];
    // The panel takes the board as a byte record, which is filled and handed over before the board
    // is shown.
    board.Write(record);
    m_pHDMChipBoard->SetBoardInfo(record, sizeof record);
    m_pHDMChipBoard->Show(1);
}
