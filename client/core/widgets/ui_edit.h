#pragma once
#include "core/widgets/color_edit.h"
#include "core/widgets/ui_window.h"

// The edit-box widget: it puts a CColorEdit over the picture at its own rectangle, shows and
// hides it with the widget, keeps a copy of its text at most one frame old, and tells its
// parent about every key it is handed (UI_NOTIFY_EDIT_KEY).
class CUIEdit : public CUIWindow {
public:
    static constexpr int kCacheSize = 256;
    static constexpr int kMaxLength = 255;

    CUIEdit(CUIWindow* parent, int id, int x, int y, int width, int height, int maxLength,
            int childLimit);
    ~CUIEdit() override;

    int OnDraw(int a, int b) override;
    int OnKeyDown(int key) override;
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    void Show(bool show);
    void SetFont(int size, bool bold);
    void SetText(const char* text);
    // Copies at most length bytes of the text, always NUL-terminated inside them. While the
    // widget is shown the control is read first: a line typed and sent within one frame (an
    // input method committing its last syllable with the Enter) must not go out short.
    void GetText(char* buffer, int length);
    void SetBkColor(COLORREF color) { m_Edit.SetBkColor(color); }
    void SetTextColor(COLORREF color) { m_Edit.SetTextColor(color); }
    void Invalidate() { m_Edit.Control().invalidate(); }

    int GetMaxLength() const { return m_nMaxLength; }
    CColorEdit& Edit() { return m_Edit; }

private:
    void ReadControl();

    CColorEdit m_Edit;
    int m_nMaxLength = kMaxLength;
    int m_nFontSize = 12;
    bool m_bBold = false;
    char m_szText[kCacheSize] = {};
};
