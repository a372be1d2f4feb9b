#include "table/desk/table_screen.h"

CTableScreen::CTableScreen(CTableLobbyLink& lobby)
    // The screen and the view are made after the rule, which only keeps their addresses.
    : m_Links{&m_Desk, &lobby, &m_Recorder, &m_Sound, &m_Service, &m_View},
      m_Rule(m_Links),
      m_View(m_Rule, m_Links),
      m_Desk(m_Rule, m_Links, m_View) {
    gGameRuleHDM = &m_Rule;
    gDeskTop = &m_Desk;
}

CTableScreen::~CTableScreen() {
    m_Desk.DestroyControls();
    gDeskTop = nullptr;
    gGameRuleHDM = nullptr;
}
