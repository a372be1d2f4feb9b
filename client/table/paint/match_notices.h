#pragma once
#include <cstdint>

#include "table/paint/blind_notice.h"
#include "table/rule/game_rule_hdm.h"

// The match game's layers: the player's match record, the waiting notice, the start countdown,
// the blind notice and the status and leave-confirm notices.
class CMatchNotices {
public:
    CMatchNotices(CGameRuleHDM& rule, const TableLinks& links);

    void DrawMatchRecord();
    // The tick skips it once the match result has arrived; resultBoardShown: the result chain
    // shows the result board.
    void DrawMatchEffects(bool resultBoardShown);
    void StartBlindNotice(std::int64_t ante) { m_BlindNotice.StartBlindNotice(ante); }

    void DrawMatchWaiting(bool resultBoardShown);
    void DrawMatchStartCount();
    void DrawBlindNotice() { m_BlindNotice.DrawBlindNotice(); }

private:
    void EndMatchStartCount();

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    CBlindNotice m_BlindNotice;
};
