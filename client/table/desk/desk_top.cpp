#include "table/desk/desk_top.h"

#include "core/app/client_core.h"
#include "table/desk/desk_chat.h"

CDeskTop* gDeskTop = nullptr;

CDeskTop::CDeskTop(CGameRuleHDM& rule, const TableLinks& links, CTableView& view)
    : CUIWindow(100), m_Rule(rule), m_Links(links), m_View(view) {
    SetRect(0, 0, kScreenWidth, kScreenHeight);
    m_View.SetDeskLayers(this);
}

CDeskTop::~CDeskTop() {
    DestroyControls();
}

bool CDeskTop::IsTableState() const {
    return gScreenState == 2;
}

bool CDeskTop::HasLongTurns() const {
    return m_Rule.m_GameStatusHDM.HasLongTurns();
}

// ---- Drawable registry ----

bool CDeskTop::AddSprite(CUIWindow* window) {
    return m_Registry.Add(window);
}

bool CDeskTop::RemoveSprite(CUIWindow* window) {
    return m_Registry.Remove(window);
}

void CDeskTop::DeleteSprites() {
    // Arrived cards belong to the rule until its next frame: it lets go of them first.
    m_Rule.DeleteCardSprites();
    m_Registry.DeleteAll();
}
