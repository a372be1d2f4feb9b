#pragma once
#include "table/panels/table_panel.h"

// The list of the nine ready-made chat phrases (16068); a press on a row sends its phrase.
class CQuickChatList : public CTablePanel {
public:
    static constexpr int kRows = 9;

    CQuickChatList(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width, int height,
                   int childLimit);
    ~CQuickChatList() override;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Toggle() { SetVisible(!IsVisible()); }

    int OnDraw(int a, int b) override;
    int OnMouseMove(int x, int y) override;
    int OnLButtonDown(int x, int y) override;

    // The phrase of rows 0 to 8 (also the F1 to F9 keys); null for any other index.
    static const char* GetPhrase(int index);
    // -1 for none.
    int GetHoveredRow() const { return m_nHovered; }
    // The first row that holds the point, -1 for none.
    int RowAt(int x, int y) const;

private:
    int m_nHovered = -1;
};
