/*
 * Turns mouse input on two arrow buttons, a track and a thumb into scroll requests to the owning
 * list, and draws the thumb. Arrow clicks arrive in OnNotify and go on to the list as single
 * steps, while presses on the bare track become page steps. A drag starts in OnLButtonDown, which
 * stores where the thumb was grabbed, moves the list in OnMouseDrag and ends in OnLButtonUp. The
 * thumb position is in pixels from the track's top, and its range depends on the current thumb
 * length.
 */
#include "core/widgets/ui_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "core/widgets/image_button.h"
#include "core/display/image_manager.h"
#include "core/widgets/ui_list_view.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFFFFFFFF;

// Tiles of the variable thumb: top cap, middle, bottom cap, grip.
constexpr int kThumbTiles[2][4] = {{1408, 1409, 1410, 1411}, {1412, 1413, 1414, 1415}};

// NaN needs its own test because both comparisons are false for it. It would pass through, and
// converting it to int in SetThumbFraction is undefined.
float ClampFraction(float f) {
    if (std::isnan(f) || f < 0.0f) return 0.0f;
    return f > 1.0f ? 1.0f : f;
}

}  // namespace

// The width argument is ignored in favour of kWidth. Buttons are placed in the same coordinates as
// the bar: with y 100, height 200 and arrows 20 high, the lower one starts at 280 and the track is
// 160 long.
CUIScrollBar::CUIScrollBar(CUIListView* parent, int id, int x, int y, int /*width*/, int height,
                           int arrowWidth, int arrowHeight, bool variableThumb, int childLimit)
    : CUIWindow(100),
      m_list(parent),
      m_arrowWidth(arrowWidth),
      m_arrowHeight(arrowHeight),
      m_variableThumb(variableThumb) {
    SetId(id);
    // Set before AddChild links the parent, since SetRect silently drops a rectangle that is not
    // strictly inside its parent's.
    SetRect(x, y, x + kWidth, y + height);
    m_up =
        new CImageButton(this, 0, x, y, arrowWidth, arrowHeight, -1, 1268, 1406, -1, -1, 1, -1, 0);
    m_up->SetVisible(true);
    m_down = new CImageButton(this, 0, x, y + height - arrowHeight, arrowWidth, arrowHeight, -1,
                              1270, 1407, -1, -1, 1, -1, 0);
    m_down->SetVisible(true);
    if (parent) parent->AddChild(this);
    SetChildLimit(childLimit);
}

CUIScrollBar::~CUIScrollBar() {
    // The buttons go while this bar's child slots still exist, because a window's destructor
    // removes itself from its parent.
    delete m_up;
    delete m_down;
}

void CUIScrollBar::SetThumbImages(int tile, int hoverTile, int length) {
    m_thumbTile = tile;
    m_thumbHoverTile = hoverTile;
    m_currentThumbTile = tile;
    m_thumbLength = length;
}

void CUIScrollBar::SetUpButtonImages(int normal, int pressed, int hover) {
    m_up->SetImage(normal, pressed, hover);
}

void CUIScrollBar::SetDownButtonImages(int normal, int pressed, int hover) {
    m_down->SetImage(normal, pressed, hover);
}

// Free travel of the thumb: track 160 and thumb 40 give 120. The floor of 0 keeps the upper bound
// valid for std::clamp when the thumb is longer than the track.
int CUIScrollBar::MaxThumbPos() const {
    return std::max(0, GetTrackLength() - m_thumbLength);
}

// Depends on the current length, so set the length first. With track 160 and thumb 40, 0.5 gives
// position 60; if the thumb then grew to 80, that same 60 would mean 0.75.
void CUIScrollBar::SetThumbFraction(float fraction) {
    m_thumbPos = static_cast<int>(static_cast<float>(MaxThumbPos()) * ClampFraction(fraction));
}

void CUIScrollBar::SetThumbLength(float pages) {
    if (!m_variableThumb) return;
    const int track = GetTrackLength();
    // With track 160, 2.5 pages give 64, and 20 pages give 8, raised to 16. Less than one page,
    // zero included, skips the division and fills the track.
    if (pages >= 1.0f) {
        m_thumbLength = std::max(kMinThumbLength, static_cast<int>(track / pages));
    } else {
        m_thumbLength = track;
    }
}

int CUIScrollBar::OnDraw(int, int) {
    if (!IsVisible()) return 0;
    if (m_variableThumb) {
        DrawVariableThumb();
        return 0;
    }
    // The length or rectangle may have changed since the position was set, so it is brought back
    // into range before use.
    m_thumbPos = std::clamp(m_thumbPos, 0, MaxThumbPos());
    if (gImageManager)
        gImageManager->DrawTile(m_currentThumbTile, Rect().left, ThumbTop(), kOpaque, 1, 1);
    return 0;
}

void CUIScrollBar::DrawVariableThumb() {
    if (!gImageManager) return;
    // The tile numbers from SetThumbImages act only as a hover flag here, so the two must differ
    // for the normal set to appear.
    const int* tiles = kThumbTiles[m_currentThumbTile == m_thumbHoverTile ? 1 : 0];
    int gripWidth = 0;
    int gripHeight = 0;
    gImageManager->GetTileSize(tiles[3], gripWidth, gripHeight);
    // Comes before the clamp because lengthening the thumb shortens its travel. A grip 14 high
    // forces at least 18.
    if (m_thumbLength <= gripHeight + 4) m_thumbLength = gripHeight + 4;
    m_thumbPos = std::clamp(m_thumbPos, 0, MaxThumbPos());

    const int x = Rect().left;
    const int top = ThumbTop();
    // With bar top 100, arrows 20, position 30 and length 40, the thumb starts at 150 and the grip
    // at 163.
    const int grip = Rect().top + m_thumbPos + m_thumbLength / 2 + m_arrowHeight - 7;
    gImageManager->DrawTile(tiles[0], x, top + 1, kOpaque, 1, 1);
    for (int y = top + 3; y < grip; ++y) gImageManager->DrawTile(tiles[1], x, y, kOpaque, 1, 1);
    gImageManager->DrawTile(tiles[3], x, grip, kOpaque, 1, 1);
    // Declared outside the loop so the bottom cap lands right below the last middle tile, or
    // directly below the grip if there is no room for one.
    int y = grip + gripHeight;
    for (; y < top + m_thumbLength - 2; ++y) gImageManager->DrawTile(tiles[1], x, y, kOpaque, 1, 1);
    gImageManager->DrawTile(tiles[2], x, y, kOpaque, 1, 1);
}

int CUIScrollBar::OnMouseMove(int x, int y) {
    m_up->OnMouseMove(x, y);
    m_down->OnMouseMove(x, y);
    const plat::Rect& r = Rect();
    const int top = ThumbTop();
    const bool over = x > r.left && x < r.right && y > top && y < top + m_thumbLength;
    m_currentThumbTile = over ? m_thumbHoverTile : m_thumbTile;
    return 0;
}

int CUIScrollBar::OnLButtonDown(int x, int y) {
    if (!InsideBar(x, y)) return 0;
    m_up->OnLButtonDown(x, y);
    m_down->OnLButtonDown(x, y);
    const int top = ThumbTop();
    const plat::Rect& r = Rect();
    if (y > top && y < top + m_thumbLength) {
        // At least 1 here, which leaves -1 free to mean that no drag is under way.
        m_dragOffset = y - top;
    } else if (y < top && y > r.top + m_arrowHeight) {
        m_list->OnNotify(this, UI_NOTIFY_PAGE_UP, 0);
    } else if (y > top + m_thumbLength && y < r.bottom - m_arrowHeight) {
        m_list->OnNotify(this, UI_NOTIFY_PAGE_DOWN, 0);
    }
    return 0;
}

// Not limited to the bar's rectangle, so a drag goes on when the pointer slips off sideways.
int CUIScrollBar::OnMouseDrag(int x, int y) {
    if (!IsVisible()) return 0;
    m_up->OnMouseDrag(x, y);
    m_down->OnMouseDrag(x, y);
    if (m_dragOffset < 0) return 0;
    const int maxPos = MaxThumbPos();
    // Taking off the grab offset keeps the thumb from jumping to the pointer. With bar top 100,
    // arrows 20 and offset 10, y 190 gives 60, half of a travel of 120.
    m_thumbPos = std::clamp(y - (Rect().top + m_arrowHeight + m_dragOffset), 0, maxPos);
    // A thumb that fills its track has nowhere to go: the list stays at its top.
    const float fraction = maxPos > 0 ? static_cast<float>(m_thumbPos) / maxPos : 0.0f;
    m_list->ScrollToFraction(fraction);
    return 0;
}

int CUIScrollBar::OnLButtonUp(int x, int y) {
    if (!IsVisible()) return 0;
    m_up->OnLButtonUp(x, y);
    m_down->OnLButtonUp(x, y);
    m_dragOffset = -1;
    return 0;
}

int CUIScrollBar::OnRButtonDown(int x, int y) {
    if (!InsideBar(x, y)) return 0;
    m_up->OnRButtonDown(x, y);
    m_down->OnRButtonDown(x, y);
    return 0;
}

int CUIScrollBar::OnMouseExtra(int x, int y) {
    if (!InsideBar(x, y)) return 0;
    m_up->OnMouseExtra(x, y);
    m_down->OnMouseExtra(x, y);
    return 0;
}

int CUIScrollBar::OnLButtonDblClk(int x, int y) {
    if (!InsideBar(x, y)) return 0;
    m_up->OnLButtonDblClk(x, y);
    m_down->OnLButtonDblClk(x, y);
    return 0;
}

// Unlike the press, the release is passed on from outside the bar too, so an arrow pressed earlier
// still hears of it.
int CUIScrollBar::OnRButtonUp(int x, int y) {
    if (!IsVisible()) return 0;
    m_up->OnRButtonUp(x, y);
    m_down->OnRButtonUp(x, y);
    return 0;
}

int CUIScrollBar::OnKeyDown(int key) {
    if (!IsVisible()) return 0;
    m_up->OnKeyDown(key);
    m_down->OnKeyDown(key);
    return 0;
}

int CUIScrollBar::OnNotify(CUIWindow* sender, int code, UINotifyParam) {
    if (code != UI_NOTIFY_CLICKED) return 0;
    if (sender == m_up) m_list->OnNotify(this, UI_NOTIFY_SCROLL_UP, 0);
    if (sender == m_down) m_list->OnNotify(this, UI_NOTIFY_SCROLL_DOWN, 0);
    return 0;
}
