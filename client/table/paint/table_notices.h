#pragma once
#include "table/paint/match_notices.h"
#include "table/paint/observer_overlay.h"
#include "table/paint/pot_panels.h"
#include "table/paint/replay_prompt.h"
#include "table/paint/street_marker.h"
#include "table/paint/table_background.h"

// Every layer of the table that is not a seat, an effect or the result, in one place for the
// table view.
struct CTableNotices {
    CTableNotices(CGameRuleHDM& rule, const TableLinks& links)
        : background(rule, links),
          pot(rule, links),
          streetMarker(rule, links),
          match(rule, links),
          replay(rule, links),
          observers(rule, links) {}

    CTableBackground background;
    CPotPanels pot;
    CStreetMarker streetMarker;
    CMatchNotices match;
    CReplayPrompt replay;
    CObserverOverlay observers;
};
