#pragma once
#include "table/desk/client_table_sound.h"
#include "table/desk/desk_top.h"
#include "table/desk/table_view.h"
#include "table/replay/replay_recorder.h"
#include "table/rule/client_table_service.h"
#include "table/rule/game_rule_hdm.h"

// The whole table of the running client: the game rule, its picture and its screen, wired to
// the client's sound, connection and clocks and to the waiting room. The core reaches it as
// its table link (the screen).
class CTableScreen {
public:
    explicit CTableScreen(CTableLobbyLink& lobby);
    ~CTableScreen();
    CTableScreen(const CTableScreen&) = delete;
    CTableScreen& operator=(const CTableScreen&) = delete;

    CDeskTop& Desk() { return m_Desk; }
    CGameRuleHDM& Rule() { return m_Rule; }
    CTableView& View() { return m_View; }

private:
    CClientTableSound m_Sound;
    CClientTableService m_Service;
    CReplayRecorder m_Recorder;
    TableLinks m_Links;
    CGameRuleHDM m_Rule;
    CTableView m_View;
    CDeskTop m_Desk;
};
