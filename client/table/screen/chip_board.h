#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/net/table_records.h"
#include "core/widgets/ui_window.h"
#include "table/screen/table_parts_link.h"

// The chip board record of tournament tables as the panel shows it: six names with their row
// states and money, then the ante and the blinds.
struct ChipBoardRecord {
    static constexpr int kRows = CChipBoardInfo::kRows;

    std::array<std::string, kRows> names;
    std::array<int, kRows> states{};
    std::array<std::int64_t, kRows> money{};
    std::int64_t ante = 0;
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;

    // False for a body shorter than the record. Names end at their field's last byte and
    // never in the middle of a double-byte character.
    static bool Read(const unsigned char* body, int length, ChipBoardRecord& out);
};

// The chip board panel (control 16034): it fades in, lists the six players with their money,
// shows the ante and the blinds, and hides itself 5,001 ms after it was shown.
class CHDMChipBoard : public CUIWindow {
public:
    static constexpr std::uint32_t kShownMs = 5001;

    CHDMChipBoard(CTablePartsLink* link, CUIWindow* parent, int id, int x, int y, int width,
                  int height);
    ~CHDMChipBoard() override;

    // None (or a short body, which is traced) clears the record; the alpha starts at 0.
    void SetBoardInfo(const unsigned char* record, int length);
    void Show(int value);
    int OnDraw(int a, int b) override;
    void CheckHide();

    const ChipBoardRecord& GetRecord() const { return m_Record; }
    int GetAlpha() const { return m_nAlpha; }
    int GetValue() const { return m_nValue; }

private:
    void DrawRow(int row);

    CTablePartsLink* m_pLink;
    int m_nValue = 0;
    std::uint32_t m_ShowTime = 0;
    int m_nAlpha = 0;
    ChipBoardRecord m_Record;
};
