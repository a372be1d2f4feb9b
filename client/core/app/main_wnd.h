#pragma once
#include <memory>

#include "platform/cursor.h"
#include "platform/ui_window.h"

class CUIWindow;

// What the main window needs of the screen it gives the mouse to. The table and the lobby
// implement it and register with CMainWnd::SetScreen.
class CMainWndScreen {
public:
    virtual ~CMainWndScreen() = default;
    // The root widget that receives the mouse.
    virtual CUIWindow* GetRoot() = 0;
    // A point of the top strip on one of the screen's own top buttons drags nothing.
    virtual bool IsOnTopButton(int x, int y) = 0;
    // The real child windows over the picture (the chat edit, the lobby's combo box), which
    // the drag outline leaves alone: the lobby gives 15024, 15025, 15021 in its channel-list
    // mode and 15044, 15041, an empty rectangle, 15021 in its other modes; the table 16030
    // and 15022. Returns the count written, at most max.
    virtual int GetChildWindowRects(plat::Rect* rects, int max) = 0;
    // The main window got the focus: the screen hands it on to its chat edit.
    virtual void OnMainWindowFocus() = 0;
    // The main window moved to (x, y): the lobby moves its whisper-target chooser along.
    virtual void OnMainWindowMove(int x, int y) = 0;
};

// The commands of the user pop-up menu, which is tracked with the main window as owner.
class CMainWndMenu {
public:
    virtual ~CMainWndMenu() = default;
    // The menu is made ready by the core's second start-up step; false fails that step.
    virtual bool Load() { return true; }
    virtual void RequestUserInfo() = 0;
    virtual void Whisper() = 0;
    virtual void ClearBusy() = 0;
    virtual void RequestUserInfo2() = 0;
};

inline constexpr int ID_MENU_VIEW_INFO = 32771;
inline constexpr int ID_MENU_WHISPER = 32773;
inline constexpr int ID_MENU_REPORT = 32778;
inline constexpr int ID_MENU_VIEW_INFO2 = 32803;

// The client's caption-less 1024x768 main window: the DirectDraw picture is presented into
// it, it gives the mouse to the current screen's root, lets the player drag it by its top
// strip, flashes in the taskbar, receives the user menu's commands, the client's timers and
// the socket notices.
class CMainWnd : public plat::Window {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    static constexpr int kIcon = 128;
    static constexpr int kTableCursor = 205;
    static constexpr int kPressedTableCursor = 206;

    CMainWnd();
    ~CMainWnd() override;

    bool CreateMainWindow();
    // Flashing the taskbar entry: TIMER_FLASH flashes while the flag is set.
    void SetFlash(bool on);
    bool IsFlashing() const { return m_bFlashing; }

    // screenState 2 the table, 3 the lobby; null unregisters.
    void SetScreen(int screenState, CMainWndScreen* screen);
    void SetMenu(CMainWndMenu* menu) { m_pMenu = menu; }

    bool IsDragging() const { return m_bDragging; }
    const plat::Rect& GetOutline() const { return m_rcOutline; }
    // Draws the parts of the drag outline that lie over the window into the frame; the
    // client core calls it every frame while a drag runs.
    void DrawDragFrame();
    void DrawFrameLines(const plat::Rect& strip, std::uint32_t color, bool vertical);
    static void FillRectAround(const plat::Rect& strip, std::uint32_t color,
                               const plat::Rect* rects, int count, bool vertical);

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    CMainWndScreen* CurrentScreen() const;
    CUIWindow* CurrentRoot() const;
    void SetTableCursor(bool pressed);
    void OnMouseMove(plat::WParam flags, int x, int y);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnActivateApp(bool active);
    void OnSetFocus();
    void OnMove(int x, int y);
    void OnCommand(int id);
    void EndDrag();

    plat::Point m_ptPress;
    plat::Point m_ptLast;
    plat::Point m_ptStart;
    plat::Rect m_rcStart;
    plat::Rect m_rcOutline;
    bool m_bDragging = false;
    std::unique_ptr<plat::Cursor> m_pTableCursor;
    std::unique_ptr<plat::Cursor> m_pPressedTableCursor;
    bool m_bFlashing = false;
    CMainWndScreen* m_pTable = nullptr;
    CMainWndScreen* m_pLobby = nullptr;
    CMainWndMenu* m_pMenu = nullptr;
};

// Takes the keyboard focus back to the main window (the lists do so when clicked, so that
// the wheel and the arrow keys reach them).
void FocusMainWindow();
