#pragma once
#include <cstdint>

#include "table/paint/action_end.h"
#include "table/rule/game_rule_hdm.h"

// The dealer button's move: it fades out at the old dealer's place for a second, then in at
// the new one's for a second; the table's dealer changes only when the move is over.
class CDealerMove {
public:
    static constexpr std::uint32_t kFadeMs = 1000;

    CDealerMove(CGameRuleHDM& rule, const TableLinks& links);

    void StartDealerMove(int oldSeat, int newSeat);
    void DrawSeatMarkerFade();
    bool IsDealerMoveRunning() const { return m_Record.active; }
    void Clear();

private:
    void DrawButton(int seat, int alpha);

    struct Record {
        bool active = false;
        std::uint32_t start = 0;  // frame time
        int oldSeat = -1;
        int newSeat = -1;
    };

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    Record m_Record;
    // Reported in the first frame of the fade in, or of the move's end after a longer gap.
    CActionEndOnce m_End;
};
