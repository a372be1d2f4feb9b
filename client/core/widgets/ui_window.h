#pragma once
#include <cstdint>

#include "platform/rect.h"

// Codes a widget sends to its parent's OnNotify.
inline constexpr int UI_NOTIFY_CLICKED = 1001;
inline constexpr int UI_NOTIFY_EDIT_KEY = 2001;
inline constexpr int UI_NOTIFY_LIST_SELECT = 3001;
inline constexpr int UI_NOTIFY_LIST_DBLCLK = 3004;
inline constexpr int UI_NOTIFY_LIST_RCLICK = 3005;
inline constexpr int UI_NOTIFY_SCROLL_UP = 5001;
inline constexpr int UI_NOTIFY_SCROLL_DOWN = 5002;
inline constexpr int UI_NOTIFY_PAGE_UP = 5004;
inline constexpr int UI_NOTIFY_PAGE_DOWN = 5005;
inline constexpr int UI_NOTIFY_PANEL_CLICKED = 7001;

// The picture every screen is laid out on.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

class CUIWindow;
// The parameter of a notification: a control id, a virtual key or a CUIListRow pointer.
using UINotifyParam = std::intptr_t;
using UINotifyCallback = int (*)(CUIWindow* sender, int code, UINotifyParam param);

// Base of every sprite-drawn screen and widget: a rectangle on the 1024x768 picture with an
// id, a visibility flag, an optional background tile and a fixed number of child slots.
// Rectangles are absolute screen coordinates; there is no clipping.
class CUIWindow {
public:
    static constexpr int kMaxChildren = 120;

    explicit CUIWindow(int childLimit);
    virtual ~CUIWindow();
    CUIWindow(const CUIWindow&) = delete;
    CUIWindow& operator=(const CUIWindow&) = delete;

    virtual int CreateControls();
    virtual CUIWindow* HitTest(int x, int y, int extra);
    virtual CUIWindow* FindById(int id);
    virtual int Draw();
    virtual int OnDraw(int a, int b);
    virtual int OnMouseMove(int x, int y);
    virtual int OnLButtonDown(int x, int y);
    virtual int OnLButtonUp(int x, int y);
    virtual int OnRButtonDown(int x, int y);
    virtual int OnRButtonUp(int x, int y);
    virtual int OnMouseDrag(int x, int y);
    virtual int OnMouseExtra(int x, int y);
    virtual int OnKeyDown(int key);
    virtual int OnLButtonDblClk(int x, int y);
    virtual int OnMouseWheel(int delta);
    virtual int OnNotify(CUIWindow* sender, int code, UINotifyParam param);

    int AddChild(CUIWindow* window);
    int RemoveChild(CUIWindow* window);
    int GetChildCount() const;
    CUIWindow* GetChild(int slot) const;

    void SetRect(int left, int top, int right, int bottom);
    void SetRectFromRECT(const plat::Rect& rect);
    void GetRect(plat::Rect& out) const { out = m_rect; }
    const plat::Rect& Rect() const { return m_rect; }
    // Left and top inclusive, right and bottom exclusive, as every hit test of the client.
    bool Contains(int x, int y) const;

    int DispatchMouseMove(int x, int y);
    int DispatchLButtonDown(int x, int y);
    int DispatchLButtonUp(int x, int y);
    int DispatchRButtonDown(int x, int y);
    int DispatchRButtonUp(int x, int y);
    int DispatchLButtonDblClk(int x, int y);
    int DispatchMouseDrag(int x, int y);
    int DispatchKeyDown(int key);
    int DispatchMouseWheel(int delta);

    void SetNotifyCallback(UINotifyCallback callback) { m_notify = callback; }
    void SetBackground(int tile) { m_background = tile; }
    CUIWindow* GetParent() const { return m_parent; }
    void SetVisible(bool visible) { m_visible = visible ? 1 : 0; }
    bool IsVisible() const { return m_visible != 0; }
    void SetId(int id) { m_id = id; }
    int GetId() const { return m_id; }
    void SetFocusChild(CUIWindow* child) { m_focusChild = child; }
    CUIWindow* GetFocusChild() const { return m_focusChild; }

protected:
    // Derived widgets build their base with 100 slots and then set their own limit.
    void SetChildLimit(int limit);

private:
    template <typename Handler>
    int DispatchToAll(Handler handler, int x, int y);

    UINotifyCallback m_notify = nullptr;
    int m_background = -1;
    CUIWindow* m_parent = nullptr;
    CUIWindow* m_children[kMaxChildren] = {};
    plat::Rect m_rect;
    int m_visible = 0;
    int m_id = 0;
    int m_childLimit = 1;
    CUIWindow* m_focusChild = nullptr;
};
