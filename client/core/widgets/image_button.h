#pragma once
#include "core/widgets/ui_window.h"

// The sprite push button: normal, hover and pressed tiles, a click sound at the press and
// UI_NOTIFY_CLICKED to the parent after a press and a release inside it. With its button
// flag cleared it is a static picture that ignores the mouse.
class CImageButton : public CUIWindow {
public:
    static constexpr int kStateNormal = 256;
    static constexpr int kStateHover = 257;
    static constexpr int kStatePressed = 258;

    CImageButton(CUIWindow* parent, int id, int x, int y, int width, int height, int normalTile,
                 int pressedTile, int hoverTile, int staticTile, int clickSound, int childLimit,
                 int callback, int secondSheet);
    ~CImageButton() override;

    int OnDraw(int a, int b) override;
    int OnMouseMove(int x, int y) override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int x, int y) override;
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    void SetImage(int normalTile, int pressedTile, int hoverTile);
    void SetButtonFlag(bool isButton) { m_isButton = isButton ? 1 : 0; }
    bool IsButton() const { return m_isButton != 0; }
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    int GetCallback() const { return m_callback; }

private:
    bool Reacts() const { return IsVisible() && m_isButton; }

    int m_normalTile;
    int m_pressedTile;
    int m_hoverTile;
    int m_staticTile;
    int m_state = kStateNormal;
    int m_isButton = 1;
    int m_pressedInside = 0;
    int m_secondSheet = 0;
    int m_clickSound = -1;
    int m_callback = -1;
};
