/*
 * Draws a button from sprite tiles and turns a press and a release into one click for the parent.
 * The mouse handlers move m_state between normal, hover and pressed, and OnDraw picks the tile
 * from it. m_pressedInside remembers that the press began on the button, so a release alone does
 * not count as a click.
 */
#include "core/widgets/image_button.h"

#include "core/display/image_manager.h"
#include "core/sound/sound_system.h"

namespace {
constexpr std::uint32_t kOpaque = 0xFFFFFFFF;
}

CImageButton::CImageButton(CUIWindow* parent, int id, int x, int y, int width, int height,
                           int normalTile, int pressedTile, int hoverTile, int staticTile,
                           int clickSound, int childLimit, int callback, int secondSheet)
    : CUIWindow(100),
      m_normalTile(normalTile),
      m_pressedTile(pressedTile),
      m_hoverTile(hoverTile),
      m_staticTile(staticTile) {
    SetId(id);
    SetRect(x, y, x + width, y + height);
    if (parent) parent->AddChild(this);
    SetChildLimit(childLimit);
    m_clickSound = clickSound;
    m_callback = callback;
    m_secondSheet = secondSheet & 0xFF;
}

CImageButton::~CImageButton() = default;

void CImageButton::SetImage(int normalTile, int pressedTile, int hoverTile) {
    m_normalTile = normalTile;
    m_pressedTile = pressedTile;
    m_hoverTile = hoverTile;
}

int CImageButton::OnDraw(int, int) {
    if (!IsVisible() || !gImageManager) return 0;
    const plat::Rect& r = Rect();
    // A static picture has one tile and ignores m_state, which the mouse handlers no longer change
    // once the button flag is cleared.
    if (!m_isButton) return gImageManager->DrawTile(m_staticTile, r.left, r.top, kOpaque, 1, 1);
    int tile = -1;
    switch (m_state) {
        case kStateNormal:
            tile = m_normalTile;
            break;
        case kStateHover:
            tile = m_hoverTile;
            break;
        case kStatePressed:
            tile = m_pressedTile;
            break;
        default:
            return 0;
    }
    if (m_secondSheet) return gImageManager->DrawTileEx(tile, r.left, r.top, kOpaque, 1, 1);
    return gImageManager->DrawTile(tile, r.left, r.top, kOpaque, 1, 1);
}

int CImageButton::OnMouseMove(int x, int y) {
    if (!Reacts()) return 0;
    if (!Contains(x, y)) {
        m_state = kStateNormal;
        // Leaving the button cancels the press: dragging out and back in before the release gives
        // no click.
        m_pressedInside = 0;
    } else if (m_state != kStatePressed) {
        m_state = kStateHover;
    }
    return 0;
}

int CImageButton::OnLButtonDown(int x, int y) {
    if (!Reacts()) return 0;
    if (!Contains(x, y)) {
        m_state = kStateNormal;
        return 0;
    }
    m_state = kStatePressed;
    // A negative sound number means a silent button.
    if (m_clickSound >= 0 && gSoundSystem) gSoundSystem->PlayEffect(m_clickSound, 0, 0, 0, -1, 0);
    m_pressedInside = 1;
    return 0;
}

int CImageButton::OnLButtonUp(int x, int y) {
    if (!Reacts()) return 0;
    if (!Contains(x, y)) {
        m_state = kStateNormal;
        return 0;
    }
    m_state = kStateHover;
    if (m_pressedInside) {
        // The flag is cleared before the parent is told, so one press gives one notification even
        // if the parent's handler calls back into this button.
        m_pressedInside = 0;
        if (CUIWindow* parent = GetParent()) parent->OnNotify(this, UI_NOTIFY_CLICKED, GetId());
    }
    return 0;
}

int CImageButton::OnNotify(CUIWindow*, int, UINotifyParam) {
    return 0;
}
