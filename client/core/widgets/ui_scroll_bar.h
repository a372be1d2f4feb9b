#pragma once
#include "core/widgets/ui_window.h"

class CImageButton;
class CUIListView;

// The 22-pixel-wide vertical scroll bar of a CUIListView: two arrow buttons at its ends and a
// thumb in the track between them, one fixed tile or, with the variable-thumb option, drawn
// from cap, middle and grip tiles at a length that follows the number of pages.
class CUIScrollBar : public CUIWindow {
public:
    static constexpr int kWidth = 22;
    static constexpr int kMinThumbLength = 16;

    CUIScrollBar(CUIListView* parent, int id, int x, int y, int width, int height, int arrowWidth,
                 int arrowHeight, bool variableThumb, int childLimit);
    ~CUIScrollBar() override;

    int OnDraw(int a, int b) override;
    int OnMouseMove(int x, int y) override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int x, int y) override;
    int OnRButtonDown(int x, int y) override;
    int OnRButtonUp(int x, int y) override;
    int OnMouseDrag(int x, int y) override;
    int OnMouseExtra(int x, int y) override;
    int OnKeyDown(int key) override;
    int OnLButtonDblClk(int x, int y) override;
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    void SetThumbImages(int tile, int hoverTile, int length);
    void SetUpButtonImages(int normal, int pressed, int hover);
    void SetDownButtonImages(int normal, int pressed, int hover);
    void SetThumbFraction(float fraction);
    void SetThumbLength(float pages);

    int GetThumbPos() const { return m_thumbPos; }
    int GetThumbLength() const { return m_thumbLength; }
    int GetTrackLength() const { return Rect().height() - 2 * m_arrowHeight; }
    bool IsDragging() const { return m_dragOffset >= 0; }

private:
    int ThumbTop() const { return Rect().top + m_arrowHeight + m_thumbPos; }
    int MaxThumbPos() const;
    bool InsideBar(int x, int y) const { return IsVisible() && Contains(x, y); }
    void DrawVariableThumb();

    CUIListView* m_list;
    CImageButton* m_up = nullptr;
    CImageButton* m_down = nullptr;
    int m_dragOffset = -1;
    int m_thumbTile = -1;
    int m_thumbHoverTile = -1;
    int m_currentThumbTile = -1;
    int m_thumbPos = 0;
    int m_thumbLength = 0;
    int m_arrowWidth;
    int m_arrowHeight;
    bool m_variableThumb;
};
