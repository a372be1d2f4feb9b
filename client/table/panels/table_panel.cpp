/*
 * Sets up the window state that the pop-up panels share and gives them button creation, mouse
 * gating and a common way to close. The constructor sets the rectangle before a derived
 * constructor can call MakeButton, which reads it to place the button. The host is a plain pointer
 * that is used without a null check, so it has to be valid while the panel is in use.
 */
#include "table/panels/table_panel.h"

#include "core/widgets/ctrl_rect.h"

CTablePanel::CTablePanel(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width,
                         int height, int childLimit, int backgroundTile)
    : CUIWindow(100), m_pHost(host) {
    SetId(id);
    SetBackground(backgroundTile);
    SetRect(x, y, x + width, y + height);
    if (parent) parent->AddChild(this);
    SetChildLimit(childLimit);
    SetVisible(false);
}

std::unique_ptr<CImageButton> CTablePanel::MakeButton(int id, int normal, int pressed, int hover,
                                                      int clickSound, bool secondSheet) {
    // Without a control rectangle the button gets zero size at the panel's corner. With the panel
    // at (200, 100), a rectangle (20, 30, 80, 50) gives a button at (220, 130), 60 wide and 20
    // high.
    plat::Rect place{};
    if (const RECT* r = GetCtrlRect(id)) place = {r->left, r->top, r->right, r->bottom};
    const plat::Rect& panel = Rect();
    auto button = std::make_unique<CImageButton>(
        this, id, panel.left + place.left, panel.top + place.top, place.right - place.left,
        place.bottom - place.top, normal, pressed, hover, -1, clickSound, 1, -1, secondSheet);
    button->SetVisible(true);
    return button;
}

int CTablePanel::ForwardMouseMove(int x, int y) {
    return IsVisible() ? DispatchMouseMove(x, y) : 0;
}

int CTablePanel::ForwardLButtonDown(int x, int y) {
    return IsVisible() ? DispatchLButtonDown(x, y) : 0;
}

int CTablePanel::ForwardLButtonUp(int x, int y) {
    return IsVisible() ? DispatchLButtonUp(x, y) : 0;
}

void CTablePanel::CloseModal() {
    SetVisible(false);
    m_pHost->SetModalFocus(false);
    m_pHost->SetFocusedChild(nullptr);
}
