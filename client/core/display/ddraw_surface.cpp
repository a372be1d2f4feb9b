/*
 * Owns one pixel surface, fills it from a decoded bitmap by picking the nearest lower source
 * pixel, and converts GDI colours to the surface's pixel format. Create has to succeed first,
 * since drawing and setting a colour key fail while there is no surface. Create and Destroy both
 * forget the key, so it has to be set again after each Create.
 */
#include "core/display/ddraw_surface.h"

namespace {

// Swaps the red and blue bytes and drops the top one: 0xFF0000, GDI blue, becomes 0x0000FF.
std::uint32_t gdiToRgb(COLORREF color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

}  // namespace

plat::HRESULT CDDrawSurface::Create(int width, int height, int bitsPerPixel) {
    Destroy();
    // Kept in a local until it succeeds, so a failed Create leaves the object empty rather than
    // half built.
    auto surface = std::make_unique<plat::Surface>();
    if (!surface->create(width, height, bitsPerPixel)) return plat::E_FAIL;
    m_pSurface = std::move(surface);
    return plat::S_OK;
}

void CDDrawSurface::Destroy() {
    m_pSurface.reset();
    m_bHasColorKey = 0;
}

plat::HRESULT CDDrawSurface::DrawBitmap(const CBitmapImage& bitmap, int x, int y, int width,
                                        int height) {
    if (!m_pSurface) return plat::E_INVALIDARG;
    if (width == 0) width = bitmap.width;
    if (height == 0) height = bitmap.height;
    const plat::Rect part{x, y, x + width, y + height};
    // The pixel count is checked as well, because the loops below index the rows without further
    // tests.
    if (plat::isEmpty(part) ||
        !plat::containsRect(plat::Rect{0, 0, bitmap.width, bitmap.height}, part) ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
        return plat::E_INVALIDARG;
    }
    plat::Surface& s = *m_pSurface;
    const int bpp = s.bitsPerPixel();
    for (int dy = 0; dy < s.height(); ++dy) {
        // Rounds down, so the last row stays inside the part: 100 source rows on 50 surface rows
        // map dy 49 to 98.
        const int sy = y + static_cast<int>(static_cast<long long>(dy) * height / s.height());
        const std::uint32_t* row =
            bitmap.pixels.data() + static_cast<std::size_t>(sy) * bitmap.width;
        for (int dx = 0; dx < s.width(); ++dx) {
            const int sx = x + static_cast<int>(static_cast<long long>(dx) * width / s.width());
            s.setPixel(dx, dy, plat::rgbToPixel(row[sx], bpp));
        }
    }
    return plat::S_OK;
}

plat::HRESULT CDDrawSurface::SetColorKey(COLORREF color) {
    if (!m_pSurface) return plat::E_INVALIDARG;
    m_bHasColorKey = 1;
    m_pSurface->setColorKey(ColorToPixel(color));
    return plat::S_OK;
}

std::uint32_t CDDrawSurface::ColorToPixel(COLORREF color) const {
    return m_pSurface ? SurfaceColorToPixel(m_pSurface.get(), color) : 0;
}

std::uint32_t SurfaceColorToPixel(const plat::Surface* surface, COLORREF color) {
    // CLR_INVALID has to be caught before the conversion, which would turn it into plain white.
    if (surface == nullptr || !surface->valid() || color == CLR_INVALID) return 0xFFFFFFFF;
    return plat::rgbToPixel(gdiToRgb(color), surface->bitsPerPixel());
}
