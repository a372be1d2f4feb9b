#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// What the table shows about observers: the observer's frame and join panel, the observer
// list with its toggle and count, and the join notice.
class CObserverOverlay {
public:
    static constexpr std::uint32_t kJoinNoticeMs = 3000;  // gone once more than this has passed

    CObserverOverlay(CGameRuleHDM& rule, const TableLinks& links);

    // The frame, the list, the count and last the join notice.
    void DrawObserverOverlay();
    // The rule starts the notice by setting `m_nObserverJoinNotice` (1 seat taken, 2 refused)
    // and clears it with 0; the notice sets it back to 0 when its time is over.
    void DrawObserverJoinNotice();
    void StartObserverJoinNotice(int kind);

private:
    void DrawObserverFrame();
    void DrawObserverList();
    void DrawObserverCount();

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    int m_nBlink = 0;
    std::uint32_t m_LastBlink = 0;
    int m_nJoinNoticeKind = 0;  // the kind the start time belongs to
    std::uint32_t m_JoinNoticeStart = 0;
};
