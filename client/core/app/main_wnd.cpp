/*
 * Turns the main window's messages into calls on the current screen, the client app and the user
 * menu, and runs the window drag. The first switch of windowProc settles the messages that need no
 * root widget; the remaining mouse messages pass the busy check and go to the root of the screen
 * that gScreenState selects. A drag goes from OnLButtonDown through OnMouseMove to EndDrag, which
 * share the start points and rectangles; the window stays put until the release. A screen gets
 * input only after SetScreen has registered it.
 */
#include "core/app/main_wnd.h"

#include <algorithm>

#include "core/display/bitmap_resource.h"
#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "core/display/ddraw_screen.h"
#include "core/app/drag_frame.h"
#include "core/net/message_hook.h"
#include "core/widgets/ui_window.h"
#include "platform/display_service.h"
#include "platform/edit_control.h"
#include "platform/test_driver.h"
#include "platform/trace.h"
#include "platform/virtual_keys.h"
#include "platform/window_icon.h"

namespace {

// Size of the stack array that a screen fills with its child window rectangles.
constexpr int kMaxChildWindowRects = 8;

// Null stands for a missing image or a cursor that could not be made; SetTableCursor then leaves
// the shown cursor as it is.
std::unique_ptr<plat::Cursor> LoadCursorResource(int id) {
    const auto image = LoadBitmapResource("cursor", id);
    if (!image) return nullptr;
    // The hot spot of both cursors is the tip in their top-left corner.
    auto cursor = std::make_unique<plat::Cursor>(image->width, image->height, image->pixels, 0, 0);
    return cursor->valid() ? std::move(cursor) : nullptr;
}

// Does nothing while there is no screen object, so messages that arrive before it exists do no
// harm.
void RaiseRedraw(int level) {
    if (gDDrawScreen) gDDrawScreen->ForceRedraw(level);
}

}  // namespace

CMainWnd::CMainWnd() = default;
CMainWnd::~CMainWnd() = default;

bool CMainWnd::CreateMainWindow() {
    if (!createTopLevel(kWidth, kHeight, "Corvantile")) return false;
    const plat::DesktopMode desktop = plat::DisplayService::system().desktopMode();
    // A larger desktop gets the window centred: 1920x1080 puts it at (448, 156).
    if (desktop.width > kWidth || desktop.height > kHeight) {
        move((desktop.width - kWidth) / 2, (desktop.height - kHeight) / 2);
    } else {
        move(-4, -4);
    }
    if (const auto icon = LoadBitmapResource("icon", kIcon)) {
        plat::setWindowIcon(*this, icon->width, icon->height, icon->pixels);
    }
    m_pTableCursor = LoadCursorResource(kTableCursor);
    m_pPressedTableCursor = LoadCursorResource(kPressedTableCursor);
    plat::testDriverSetScreen(handle());
    return true;
}

void CMainWnd::SetFlash(bool on) {
    m_bFlashing = on;
    if (on) StartClientTimer(TIMER_FLASH);
}

// States other than 2 and 3 are ignored. The pointer is stored without ownership, so a screen must
// unregister with null before it goes away.
void CMainWnd::SetScreen(int screenState, CMainWndScreen* screen) {
    if (screenState == 2) m_pTable = screen;
    if (screenState == 3) m_pLobby = screen;
}

// In other states, such as before the lobby or while quitting, there is no screen, and callers
// must accept null.
CMainWndScreen* CMainWnd::CurrentScreen() const {
    if (gScreenState == 2) return m_pTable;
    if (gScreenState == 3) return m_pLobby;
    return nullptr;
}

CUIWindow* CMainWnd::CurrentRoot() const {
    CMainWndScreen* screen = CurrentScreen();
    return screen ? screen->GetRoot() : nullptr;
}

void CMainWnd::SetTableCursor(bool pressed) {
    // Everywhere but at the table the window shows the desktop's arrow.
    if (gScreenState != 2) {
        plat::Cursor::setDefault();
        return;
    }
    const auto& cursor = pressed ? m_pPressedTableCursor : m_pTableCursor;
    if (cursor) cursor->set();
}

// ---- the drag outline inside the frame ----

void CMainWnd::DrawDragFrame() {
    // Both rectangles are in desktop coordinates; the strips come back relative to the window, as
    // the drawing needs them.
    const auto strips = DragFrameStrips(rect(), m_rcOutline);
    if (!strips) return;
    DrawFrameLines(strips->horizontal, kDragFrameColor, false);
    DrawFrameLines(strips->vertical, kDragFrameColor, true);
}

void CMainWnd::DrawFrameLines(const plat::Rect& strip, std::uint32_t color, bool vertical) {
    CMainWndScreen* screen = CurrentScreen();
    if (!screen) return;
    plat::Rect rects[kMaxChildWindowRects];
    const int count = screen->GetChildWindowRects(rects, kMaxChildWindowRects);
    // The clamp keeps a wrong count from a screen, negative or above the array's size, from
    // reading outside the array.
    FillRectAround(strip, color, rects, std::clamp(count, 0, kMaxChildWindowRects), vertical);
}

void CMainWnd::FillRectAround(const plat::Rect& strip, std::uint32_t color, const plat::Rect* rects,
                              int count, bool vertical) {
    if (!gDDrawScreen) return;
    for (const plat::Rect& gap : StripGaps(strip, rects, count, vertical)) {
        gDDrawScreen->QueueFillRect(gap, color);
    }
}

// ---- mouse ----

void CMainWnd::OnMouseMove(plat::WParam flags, int x, int y) {
    CUIWindow* root = CurrentRoot();
    if (!(flags & plat::MK_LBUTTON)) {
        if (root) root->DispatchMouseMove(x, y);
        return;
    }
    if (m_bDragging) {
        // Only the outline follows the mouse; the window moves when the button comes up.
        const plat::Point screen = clientToScreen({x, y});
        // The offset is taken in screen coordinates from the press point: pressing at (500, 200)
        // and moving to (530, 190) shifts the outline by (30, -10) from where the window started.
        // Working from the start instead of the last move keeps errors from adding up.
        const int dx = screen.x - m_ptStart.x;
        const int dy = screen.y - m_ptStart.y;
        m_rcOutline = {m_rcStart.left + dx, m_rcStart.top + dy, m_rcStart.right + dx,
                       m_rcStart.bottom + dy};
        m_ptLast = {x, y};
        return;
    }
    if (root) {
        root->DispatchMouseDrag(x, y);
        root->DispatchMouseMove(x, y);
    }
}

void CMainWnd::OnLButtonDown(int x, int y) {
    CMainWndScreen* screen = CurrentScreen();
    if (screen && IsInDragStrip(x, y) && !screen->IsOnTopButton(x, y)) {
        // The capture keeps moves and the release coming when the mouse leaves the window; without
        // it a drag could miss its end.
        setCapture();
        m_ptPress = m_ptLast = {x, y};
        m_ptStart = clientToScreen({x, y});
        m_rcStart = rect();
        // Full screen keeps the window where it is.
        if (!gClientApp.IsFullScreen()) {
            // The outline starts on the window itself, so it is valid before the first move.
            m_rcOutline = m_rcStart;
            m_bDragging = true;
        }
    }
    // The root gets the press even when it began a drag.
    if (CUIWindow* root = CurrentRoot()) root->DispatchLButtonDown(x, y);
}

void CMainWnd::EndDrag() {
    // Every release lets the mouse go, also after a press that started no drag (full
    // screen), so that clicks reach the other windows again.
    if (capture() == this) releaseCapture();
    if (!m_bDragging) return;
    // Cleared before the window moves, so that code run by the move finds no drag in progress.
    m_bDragging = false;
    // Client coordinates serve here because the window has not moved since the press: pressed at
    // (400, 10) and released at (450, 40), a window at (448, 156) goes to (498, 186).
    move(m_rcStart.left + m_ptLast.x - m_ptPress.x, m_rcStart.top + m_ptLast.y - m_ptPress.y);
    show(true);
}

void CMainWnd::OnLButtonUp(int x, int y) {
    EndDrag();
    if (CUIWindow* root = CurrentRoot()) root->DispatchLButtonUp(x, y);
}

// ---- activation, focus, moves ----

void CMainWnd::OnActivateApp(bool active) {
    gClientApp.SetActive(active ? 1 : 0);
    if (gDDrawScreen) gDDrawScreen->SetActive(active);
    if (active && gScreenState == 3 && m_pLobby) setFocus();
    if (!active && gClientApp.IsFullScreen()) setFocus();
    RestoreMainSocketWindow();
}

void CMainWnd::OnSetFocus() {
    // The edit focus is dropped before the screen is told, because the screen may hand the focus
    // on to its chat edit; the other order would take it away again.
    plat::EditControl::clearFocus();
    SetFlash(false);
    gClientApp.Minimize(0);
    if (CMainWndScreen* screen = CurrentScreen()) screen->OnMainWindowFocus();
    RaiseRedraw(3);
}

void CMainWnd::OnMove(int x, int y) {
    if (CMainWndScreen* screen = CurrentScreen()) screen->OnMainWindowMove(x, y);
    RaiseRedraw(3);
}

void CMainWnd::OnCommand(int id) {
    // Commands are dropped until SetMenu has supplied a menu.
    if (!m_pMenu) return;
    switch (id) {
        case ID_MENU_VIEW_INFO:
            m_pMenu->RequestUserInfo();
            break;
        case ID_MENU_WHISPER:
            m_pMenu->Whisper();
            break;
        case ID_MENU_REPORT:
            m_pMenu->ClearBusy();
            break;
        case ID_MENU_VIEW_INFO2:
            m_pMenu->RequestUserInfo2();
            break;
        default:
            break;
    }
}

plat::LResult CMainWnd::windowProc(std::uint32_t message, plat::WParam wParam,
                                   plat::LParam lParam) {
    // Unpacked for any message, but it is a position just for the mouse messages and WM_MOVE.
    const plat::Point p = plat::pointFromLParam(lParam);
    switch (message) {
        case plat::WM_MOUSEMOVE:
        case plat::WM_LBUTTONDOWN:
        case plat::WM_LBUTTONUP:
        case plat::WM_RBUTTONDOWN:
        case plat::WM_RBUTTONUP:
        case plat::WM_LBUTTONDBLCLK:
        case plat::WM_MOUSEWHEEL:
            break;
        case plat::WM_RBUTTONDBLCLK:
            SetTableCursor(false);
            return 0;
        case plat::WM_ACTIVATEAPP:
            OnActivateApp(wParam != 0);
            return 0;
        case plat::WM_SETFOCUS:
            OnSetFocus();
            return 0;
        case plat::WM_MOVE:
            OnMove(p.x, p.y);
            return 0;
        case plat::WM_PAINT:
            // An area left invalid would keep bringing WM_PAINT back; the picture itself is
            // redrawn through the screen object.
            validate();
            RaiseRedraw(2);
            return 0;
        case plat::WM_COMMAND:
            // The command id is the low word of wParam.
            OnCommand(static_cast<int>(wParam & 0xFFFF));
            return 0;
        case plat::WM_SYSCOMMAND:
            if (wParam == plat::SC_MINIMIZE) minimize();
            return 0;
        case plat::WM_CLOSE:
            // The system's close command and Alt+F4 never close the window.
            return 0;
        case plat::WM_DESTROY:
            gClientApp.SetQuitFlag();
            return 0;
        default:
            return 0;
    }

    // The mouse goes to the current screen unless a pop-up keeps the client busy.
    if (message == plat::WM_LBUTTONUP) m_ptLast = p;
    if (IsBusy()) {
        // A pop-up can open in the middle of a drag. The release must still end it here, or the
        // capture and the drag flag would stay set.
        if (message == plat::WM_LBUTTONUP) EndDrag();
        SetTableCursor(message == plat::WM_LBUTTONDOWN);
        return 0;
    }
    CUIWindow* root = CurrentRoot();
    switch (message) {
        case plat::WM_MOUSEMOVE:
            OnMouseMove(wParam, p.x, p.y);
            break;
        case plat::WM_LBUTTONDOWN:
            OnLButtonDown(p.x, p.y);
            break;
        case plat::WM_LBUTTONUP:
            OnLButtonUp(p.x, p.y);
            break;
        case plat::WM_RBUTTONDOWN:
            if (root) root->DispatchRButtonDown(p.x, p.y);
            break;
        case plat::WM_RBUTTONUP:
            if (root) root->DispatchRButtonUp(p.x, p.y);
            break;
        case plat::WM_LBUTTONDBLCLK:
            if (root) root->DispatchLButtonDblClk(p.x, p.y);
            break;
        case plat::WM_MOUSEWHEEL:
            // The wheel's distance is the signed high word: 0xFF88 becomes -120, one notch towards
            // the user. Without the cast to 16 bits it would read as 65416.
            if (root) root->DispatchMouseWheel(static_cast<std::int16_t>((wParam >> 16) & 0xFFFF));
            break;
        default:
            break;
    }
    // Set after the dispatch, so it follows a screen change the click caused. The pressed cursor
    // lasts until the next mouse message, even with the button still held.
    SetTableCursor(message == plat::WM_LBUTTONDOWN);
    return 0;
}

// Has three outcomes: without a main window the edit focus is just cleared, without the focus the
// window asks for it, and with the focus it replays WM_SETFOCUS if an edit box is active.
void FocusMainWindow() {
    CMainWnd* wnd = gClientCore ? gClientCore->GetMainWnd() : nullptr;
    if (!wnd) {
        plat::EditControl::clearFocus();
        return;
    }
    if (plat::Window::focus() != wnd) {
        wnd->setFocus();
        return;
    }
    // The layer's edit boxes are no windows of their own: focus leaving one of them is the
    // main window getting it back.
    if (plat::EditControl::focused()) wnd->windowProc(plat::WM_SETFOCUS, 0, 0);
}
