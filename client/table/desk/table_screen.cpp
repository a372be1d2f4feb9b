#include "table/desk/table_screen.h"

CTableScreen::CTableScreen(CTableLobbyLink& lobby)
    // The recorder, the screen and the view only keep the addresses of what is made after them.
    : m_Recorder(m_Rule, m_Links),
      m_Links{&m_Desk, &lobby, &m_Recorder, &m_Sound, &m_Service, &m_View},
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
