#include "table/desk/desk_top.h"

CDeskTop* gDeskTop = nullptr;

CDeskTop::CDeskTop(CGameRuleHDM& rule, const TableLinks& links, CTableView& view)
    : CUIWindow(100), m_Rule(rule), m_Links(links), m_View(view) {
    SetRect(0, 0, kScreenWidth, kScreenHeight);
    m_View.SetDeskLayers(this);
}

CDeskTop::~CDeskTop() {
    DestroyControls();
}
