/*
 * Shows a bitmap resource through an off-screen surface owned by the panel. LoadBitmapRes stores
 * the decoded bitmap and marks the surface stale; the next visible OnDraw draws it into the
 * surface, and later frames only queue the finished surface to the screen. CreateSurface also
 * marks it stale, because a new surface has no picture yet.
 */
#include "core/widgets/bitmap_panel.h"

#include <cstring>

#include "core/display/bitmap_resource.h"
#include "core/display/ddraw_screen.h"
#include "platform/encoding.h"

CBitmapPanel::CBitmapPanel(CUIWindow* parent, int id, int x, int y, int width, int height)
    : CUIWindow(100), m_nWidth(width), m_nHeight(height) {
    SetId(id);
    SetRect(x, y, x + width, y + height);
    if (parent) parent->AddChild(this);
    CreateSurface();
}

CBitmapPanel::~CBitmapPanel() = default;

plat::HRESULT CBitmapPanel::CreateSurface() {
    m_Surface.Destroy();
    m_bHasBitmap = 0;
    m_bSurfaceStale = true;
    // Without a screen there is nothing to create the surface from; the panel still exists, and
    // OnDraw queues nothing while the surface is missing.
    if (!gDDrawScreen) return plat::E_POINTER;
    return gDDrawScreen->CreateSurface(m_Surface, m_nWidth, m_nHeight, true);
}

bool CBitmapPanel::LoadBitmapRes(int resourceId, const char* name) {
    const std::string_view source =
        name ? std::string_view(name, strnlen(name, kNameSize)) : std::string_view("");
    // One byte is kept for the terminator, and a double-byte character that would straddle the cut
    // is dropped whole. The name is stored before the resource is loaded, so it changes even when
    // loading fails.
    const size_t length = plat::cp949Prefix(source, kNameSize - 1);
    std::memcpy(m_szName, source.data(), length);
    m_szName[length] = '\0';

    auto bitmap = LoadBitmapResource("bitmap", resourceId);
    if (!bitmap) return false;
    m_pBitmap = std::make_unique<CBitmapImage>(std::move(*bitmap));
    m_bHasBitmap = 1;
    m_bSurfaceStale = true;
    return true;
}

void CBitmapPanel::FreeBitmap() {
    m_pBitmap.reset();
    m_bHasBitmap = 0;
}

int CBitmapPanel::OnDraw(int, int) {
    if (!IsVisible()) return 0;
    // The picture goes into the surface once per bitmap, not every frame.
    if (m_pBitmap && m_bSurfaceStale) {
        m_Surface.DrawBitmap(*m_pBitmap, 0, 0, m_pBitmap->width, m_pBitmap->height);
        m_bSurfaceStale = false;
    }
    if (gDDrawScreen && m_Surface.GetSurface()) {
        gDDrawScreen->QueueBlt(Rect(), &m_Surface, nullptr, 0);
    }
    return 0;
}

int CBitmapPanel::OnRButtonDown(int x, int y) {
    if (IsVisible() && Contains(x, y) && GetParent()) {
        GetParent()->OnNotify(this, UI_NOTIFY_PANEL_CLICKED, GetId());
    }
    return 0;
}
