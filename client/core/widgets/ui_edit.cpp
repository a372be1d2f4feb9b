#include "core/widgets/ui_edit.h"

#include <algorithm>
#include <cstring>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/display/ddraw_screen.h"
#include "core/display/text_layer.h"
#include "platform/clock.h"
#include "platform/encoding.h"

CUIEdit::CUIEdit(CUIWindow* parent, int id, int x, int y, int width, int height, int maxLength,
                 int childLimit)
    : CUIWindow(100) {
    SetId(id);
    SetRect(x, y, x + width, y + height);
    // The control is shown at once although the widget counts as hidden until Show.
    m_Edit.Create(Rect(), true);
    if (gClientCore && gClientCore->GetMainWnd())
        m_Edit.Control().attach(*gClientCore->GetMainWnd());
    m_nMaxLength = maxLength <= 0 || maxLength >= kCacheSize ? kMaxLength : maxLength;
    m_Edit.Control().setLimit(m_nMaxLength);
    SetFont(12, false);
    if (parent) parent->AddChild(this);
    SetChildLimit(childLimit);
}

CUIEdit::~CUIEdit() = default;

void CUIEdit::Show(bool show) {
    m_Edit.Control().show(show);
    SetVisible(show);
}

void CUIEdit::SetFont(int size, bool bold) {
    m_nFontSize = size;
    m_bBold = bold;
    m_Edit.Control().setFont(GetTextFont(size, bold));
}

void CUIEdit::SetText(const char* text) {
    const std::string_view source =
        text ? std::string_view(text, strnlen(text, kCacheSize)) : std::string_view("");
    const size_t length = plat::cp949Prefix(source, kCacheSize - 1);
    std::memcpy(m_szText, source.data(), length);
    m_szText[length] = '\0';
    m_Edit.Control().setText(std::string_view(m_szText, length));
}

void CUIEdit::ReadControl() {
    m_Edit.Control().getText(m_szText, kCacheSize);
}

void CUIEdit::GetText(char* buffer, int length) {
    if (!buffer || length <= 0) return;
    if (IsVisible()) ReadControl();
    const size_t room = static_cast<size_t>(std::min(length, kCacheSize)) - 1;
    const size_t copied = plat::cp949Prefix(m_szText, room);
    std::memcpy(buffer, m_szText, copied);
    buffer[copied] = '\0';
}

int CUIEdit::OnDraw(int, int) {
    if (!IsVisible()) return 0;
    ReadControl();
    plat::EditControl& control = m_Edit.Control();
    // The text layer may have been made anew since the font was taken.
    control.setFont(GetTextFont(m_nFontSize, m_bBold));
    // The box is drawn over the presented picture: a change dirties its rectangle, so that
    // the frame is presented there and the box drawn again.
    if (control.needsRepaint(plat::tickCount()) && gDDrawScreen) {
        gDDrawScreen->GetOptiDraw().AddDirtyRect(Rect());
    }
    return 0;
}

int CUIEdit::OnKeyDown(int key) {
    if (CUIWindow* parent = GetParent()) parent->OnNotify(this, UI_NOTIFY_EDIT_KEY, key);
    return 0;
}

int CUIEdit::OnNotify(CUIWindow* window, int code, UINotifyParam param) {
    if (window && window != this) window->OnNotify(this, code, param);
    return 0;
}
