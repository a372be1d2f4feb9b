/*
 * Draws a picture with the joined ids of a hand's winners until its time is up, then hides itself
 * and tells the host. SetWinner copies the ids out of the raw seat records, so drawing does not
 * need the records again; Show starts the clock. The timeout is checked in OnDraw, so the host's
 * waiting action moves on only while the panel is being drawn.
 */
#include "table/panels/hdm_winner_popup.h"

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "platform/draw_text.h"
#include "table/panels/panel_text.h"

namespace {

constexpr int kPictureTile = 306;
constexpr int kTextX = 24;
constexpr int kOneWinnerY = 78;
constexpr int kSeveralWinnersY = 69;
constexpr int kTextWidth = 285;
constexpr int kTextHeight = 20;
constexpr int kTextSize = 12;
constexpr std::uint32_t kTextColor = 0xFFD0FFF9;
constexpr std::uint32_t kShadow = 0xFF101010;

}  // namespace

CHDMWinnerPopUp::CHDMWinnerPopUp(CPanelHost* host, CUIWindow* parent, int id, int x, int y,
                                 int width, int height, int childLimit)
    : CTablePanel(host, parent, id, x, y, width, height, childLimit, -1) {}

CHDMWinnerPopUp::~CHDMWinnerPopUp() = default;

// Ids are kept for all seats, while m_Winners packs the winning seats in ascending order: flags on
// seats 1 and 4 give {1, 4} and a count of 2. Entries past the count are left over from earlier
// hands.
void CHDMWinnerPopUp::SetWinner(const SeatRecord* users, const bool* holdemWinner) {
    m_nWinners = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const char* field = reinterpret_cast<const char*>(users[seat] + GameUserInfoLayout::kId);
        m_Ids[seat] = std::string(
            WholeFieldText(field, GameUserInfoLayout::kIdField, GameUserInfoLayout::kIdField - 1));
        if (holdemWinner[seat]) m_Winners[m_nWinners++] = seat;
    }
}

void CHDMWinnerPopUp::Show(int durationMs) {
    m_Timeout.Start(durationMs, Host().FrameTime());
    SetVisible(true);
}

void CHDMWinnerPopUp::ShowWinners(const SeatRecord* users, const bool* holdemWinner,
                                  int durationMs) {
    SetWinner(users, holdemWinner);
    Show(durationMs);
}

int CHDMWinnerPopUp::OnDraw(int, int) {
    if (gImageManager) {
        gImageManager->DrawTileEx(kPictureTile, Rect().left, Rect().top, 0xFFFFFFFF, 1.0f, 1.0f);
    }
    DrawNames();
    CheckTimeout();
    return 0;
}

void CHDMWinnerPopUp::DrawNames() const {
    if (m_nWinners == 0 || !gTextLayer) return;
    std::string names;
    for (int i = 0; i < m_nWinners; ++i) {
        if (i > 0) names += ", ";
        names += m_Ids[m_Winners[i]];
    }
    names += ' ';
    // A single name is drawn 9 pixels lower than a list of names.
    const int y = m_nWinners == 1 ? kOneWinnerY : kSeveralWinnersY;
    gTextLayer->AddText(names.c_str(), Rect().left + kTextX, Rect().top + y, kTextWidth,
                        kTextHeight, kTextColor, plat::DT_CENTER, kTextSize, true, TEXT_STYLE_PLAIN,
                        kShadow, false);
}

void CHDMWinnerPopUp::CheckTimeout() {
    if (!m_Timeout.IsOver(Host().FrameTime())) return;
    // Cleared before the host call; done afterwards, it would wipe out the clock of a Show made
    // from inside that call.
    m_Timeout.Clear();
    // Hidden first: the rule may show the panel again from inside the call.
    Hide();
    Host().CheckExitThenDone();
}
