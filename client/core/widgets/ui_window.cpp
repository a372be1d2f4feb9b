/*
 * Implements the base of a widget tree: child slots, rectangles, drawing, hit testing and event
 * dispatch. Children fill the slot array from 0 without gaps, and counting, searching and drawing
 * all stop at the first null. Draw walks the whole tree, but a dispatched mouse event reaches only
 * the direct children and then the window itself, so deeper widgets depend on their parent's
 * handler to forward it. Parent and child point at each other without ownership, and the
 * destructor unhooks both directions.
 */
#include "core/widgets/ui_window.h"

#include <functional>

#include "core/display/image_manager.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFFFFFFFF;

int NormalisedLimit(int limit) {
    if (limit <= 0) return 1;
    // The slot array has 120 entries; a larger limit would run past it.
    return limit > CUIWindow::kMaxChildren ? CUIWindow::kMaxChildren : limit;
}

// Right and bottom are exclusive, so a right edge of 0 is off screen while 1 still shows a column
// of pixels.
bool WhollyOffScreen(int left, int top, int right, int bottom) {
    return right <= 0 || left >= kScreenWidth || bottom <= 0 || top >= kScreenHeight;
}

}  // namespace

CUIWindow::CUIWindow(int childLimit) : m_childLimit(NormalisedLimit(childLimit)) {}

CUIWindow::~CUIWindow() {
    // A widget deleted before its parent leaves no dangling slot behind, and children that
    // outlive this window no longer point at it.
    if (m_parent) m_parent->RemoveChild(this);
    // Scans the full array and not just up to the limit, since SetChildLimit may have been lowered
    // after children were added.
    for (CUIWindow* child : m_children) {
        if (child && child->m_parent == this) child->m_parent = nullptr;
    }
}

// Children beyond a lowered limit keep their slots but are no longer counted, so they are neither
// drawn nor sent events. RemoveChild still finds them.
void CUIWindow::SetChildLimit(int limit) {
    m_childLimit = NormalisedLimit(limit);
}

int CUIWindow::CreateControls() {
    return 0;
}

// Goes from last slot to first because later children are drawn later, and returns the deepest
// match. A hidden window, or a point outside it, rules out its whole subtree.
CUIWindow* CUIWindow::HitTest(int x, int y, int extra) {
    if (!m_visible || !Contains(x, y)) return nullptr;
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        if (CUIWindow* hit = m_children[i]->HitTest(x, y, extra)) return hit;
    }
    return this;
}

// Hidden windows are searched too. If ids repeat, the highest slot wins, and a descendant wins
// over this window.
CUIWindow* CUIWindow::FindById(int id) {
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        if (CUIWindow* found = m_children[i]->FindById(id)) return found;
    }
    return m_id == id ? this : nullptr;
}

// Background first, then children, then this window's own OnDraw. A negative result stops the pass
// and goes up to the caller.
int CUIWindow::Draw() {
    if (!m_visible) return 0;
    if (m_background >= 0 && gImageManager) {
        const int result =
            gImageManager->DrawTile(m_background, m_rect.left, m_rect.top, kOpaque, 1.0f, 1.0f);
        if (result < 0) return result;
    }
    // Counted once, so a child's Draw must not remove windows from this parent.
    const int count = GetChildCount();
    for (int i = 0; i < count; ++i) {
        const int result = m_children[i]->Draw();
        if (result < 0) return result;
    }
    return OnDraw(0, 0);
}

int CUIWindow::OnDraw(int, int) {
    return 0;
}
int CUIWindow::OnMouseMove(int, int) {
    return 0;
}
int CUIWindow::OnLButtonDown(int, int) {
    return 0;
}
int CUIWindow::OnLButtonUp(int, int) {
    return 0;
}
int CUIWindow::OnRButtonDown(int, int) {
    return 0;
}
int CUIWindow::OnRButtonUp(int, int) {
    return 0;
}
int CUIWindow::OnMouseDrag(int, int) {
    return 0;
}
int CUIWindow::OnMouseExtra(int, int) {
    return 0;
}
int CUIWindow::OnKeyDown(int) {
    return 0;
}
int CUIWindow::OnLButtonDblClk(int, int) {
    return 0;
}
int CUIWindow::OnMouseWheel(int) {
    return 0;
}

// The default ends at the callback and does not climb to the parent. An override replaces it, so
// the callback then runs only if the override calls this.
int CUIWindow::OnNotify(CUIWindow* sender, int code, UINotifyParam param) {
    if (m_notify) m_notify(sender, code, param);
    return 0;
}

// Returns 1 when added and 0 for null, a duplicate or a full array. Take the window out of an
// earlier parent first, as only its parent pointer is replaced here.
int CUIWindow::AddChild(CUIWindow* window) {
    if (!window) return 0;
    int slot = 0;
    for (; slot < m_childLimit && m_children[slot]; ++slot) {
        if (m_children[slot] == window) return 0;
    }
    if (slot >= m_childLimit) return 0;
    m_children[slot] = window;
    window->m_parent = this;
    return 1;
}

int CUIWindow::RemoveChild(CUIWindow* window) {
    if (!window) return 0;
    for (int slot = 0; slot < kMaxChildren && m_children[slot]; ++slot) {
        if (m_children[slot] != window) continue;
        // Closing the gap keeps the array packed and the drawing order intact: removing B from A,
        // B, C leaves A, C. The last slot is cleared separately because nothing shifts into it.
        for (int next = slot + 1; next < kMaxChildren; ++next) {
            m_children[next - 1] = m_children[next];
        }
        m_children[kMaxChildren - 1] = nullptr;
        // DispatchMouseWheel calls through this pointer, so it must not outlast the child's
        // membership.
        if (m_focusChild == window) m_focusChild = nullptr;
        // A removed widget must not reach back into a parent that may be deleted before it.
        if (window->m_parent == this) window->m_parent = nullptr;
        return 1;
    }
    return 0;
}

int CUIWindow::GetChildCount() const {
    int count = 0;
    while (count < m_childLimit && m_children[count]) ++count;
    return count;
}

CUIWindow* CUIWindow::GetChild(int slot) const {
    return slot >= 0 && slot < GetChildCount() ? m_children[slot] : nullptr;
}

// A refused rectangle leaves the old one in place without notice. All four sides must lie strictly
// inside the parent: under a parent starting at 0, left 0 is refused and 1 accepted. Children are
// not moved along.
void CUIWindow::SetRect(int left, int top, int right, int bottom) {
    if (WhollyOffScreen(left, top, right, bottom)) return;
    if (m_parent) {
        const plat::Rect& p = m_parent->m_rect;
        if (!(left > p.left && right < p.right && top > p.top && bottom < p.bottom)) return;
    }
    m_rect = {left, top, right, bottom};
}

// Looser than SetRect, as overlapping the parent is enough: against a parent spanning 100 to 200,
// a span of 150 to 250 passes here and fails there.
void CUIWindow::SetRectFromRECT(const plat::Rect& r) {
    if (WhollyOffScreen(r.left, r.top, r.right, r.bottom)) return;
    if (m_parent) {
        const plat::Rect& p = m_parent->m_rect;
        if (p.left >= r.right || r.left >= p.right || p.top >= r.bottom || r.top >= p.bottom) {
            return;
        }
    }
    m_rect = r;
}

// Left and top belong to the window, right and bottom do not, so two windows sharing an edge never
// both claim a point.
bool CUIWindow::Contains(int x, int y) const {
    return x >= m_rect.left && x < m_rect.right && y >= m_rect.top && y < m_rect.bottom;
}

// Calls through a member pointer still dispatch virtually, so each widget's override runs. The
// child count is read again at every step, which keeps the loop in bounds if a handler removes a
// child.
template <typename Handler>
int CUIWindow::DispatchToAll(Handler handler, int x, int y) {
    // Every direct child gets the event, wherever the point is and whether or not it is
    // shown; each widget tests its own rectangle and visibility.
    for (CUIWindow* const* child = m_children; child < m_children + GetChildCount(); ++child) {
        std::invoke(handler, *child, x, y);
    }
    std::invoke(handler, this, x, y);
    return 0;
}

int CUIWindow::DispatchMouseMove(int x, int y) {
    return DispatchToAll(&CUIWindow::OnMouseMove, x, y);
}
int CUIWindow::DispatchLButtonDown(int x, int y) {
    return DispatchToAll(&CUIWindow::OnLButtonDown, x, y);
}
int CUIWindow::DispatchLButtonUp(int x, int y) {
    return DispatchToAll(&CUIWindow::OnLButtonUp, x, y);
}
int CUIWindow::DispatchRButtonDown(int x, int y) {
    return DispatchToAll(&CUIWindow::OnRButtonDown, x, y);
}
int CUIWindow::DispatchRButtonUp(int x, int y) {
    return DispatchToAll(&CUIWindow::OnRButtonUp, x, y);
}
int CUIWindow::DispatchLButtonDblClk(int x, int y) {
    return DispatchToAll(&CUIWindow::OnLButtonDblClk, x, y);
}
int CUIWindow::DispatchMouseDrag(int x, int y) {
    return DispatchToAll(&CUIWindow::OnMouseDrag, x, y);
}

// Keys go to this window alone; children get them only if its OnKeyDown passes them on.
int CUIWindow::DispatchKeyDown(int key) {
    OnKeyDown(key);
    return 0;
}

int CUIWindow::DispatchMouseWheel(int delta) {
    // Keeps the low 16 bits as a signed number: 65416, or 0xFF88, becomes -120. Without this, such
    // a delta would look like a large positive turn.
    const int wheel = static_cast<std::int16_t>(delta);
    // The focused child goes first, and this window gets the same delta whether or not the child
    // used it.
    if (m_focusChild) m_focusChild->OnMouseWheel(wheel);
    OnMouseWheel(wheel);
    return 0;
}
