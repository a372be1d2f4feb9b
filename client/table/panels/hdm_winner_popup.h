#pragma once
#include <array>
#include <string>

#include "core/net/table_records.h"
#include "table/panels/table_panel.h"

// The notice that names the winners of a hand (16033), shown for a few seconds; when it
// closes it calls `CheckExitThenDone`, which ends the waiting result action.
class CHDMWinnerPopUp : public CTablePanel {
public:
    static constexpr int kSeats = table_wire::kSeats;
    using SeatRecord = unsigned char[GameUserInfoLayout::kSize];

    CHDMWinnerPopUp(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width,
                    int height, int childLimit);
    ~CHDMWinnerPopUp() override;

    // The six seats' user records and their holdem-winner flags.
    void SetWinner(const SeatRecord* users, const bool* holdemWinner);
    void Show(int durationMs);
    // SetWinner and Show in one call: the result action's road.
    void ShowWinners(const SeatRecord* users, const bool* holdemWinner, int durationMs);
    void Hide() { SetVisible(false); }

    int OnDraw(int a, int b) override;

    int GetWinnerCount() const { return m_nWinners; }
    int GetWinner(int i) const { return i >= 0 && i < m_nWinners ? m_Winners[i] : -1; }
    const std::string& GetId(int seat) const { return m_Ids[seat]; }

private:
    void DrawNames() const;
    void CheckTimeout();

    std::array<std::string, kSeats> m_Ids;
    int m_nWinners = 0;
    std::array<int, kSeats> m_Winners{};
    PanelTimeout m_Timeout;
};
