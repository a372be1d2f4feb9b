#pragma once
#include <cstdint>
#include <memory>

#include "core/display/image_file.h"
#include "platform/result.h"
#include "platform/surface.h"

// A GDI colour: 0x00BBGGRR.
using COLORREF = std::uint32_t;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// Pure blue, the transparent colour of every sprite picture.
inline constexpr COLORREF TRANSPARENT_GDI_COLOR = 0xFF0000;

// One picture of the display: a texture, the text surface, a panel's surface.
class CDDrawSurface {
public:
    CDDrawSurface() = default;
    CDDrawSurface(CDDrawSurface&&) = default;
    CDDrawSurface& operator=(CDDrawSurface&&) = default;
    ~CDDrawSurface() { Destroy(); }

    // A surface of that size and depth, its pixels zero; the old one is released first.
    plat::HRESULT Create(int width, int height, int bitsPerPixel);
    void Destroy();

    // Stretches the part (x, y, width, height) of the bitmap over the whole surface; width and
    // height 0 mean the bitmap's own.
    plat::HRESULT DrawBitmap(const CBitmapImage& bitmap, int x, int y, int width, int height);
    plat::HRESULT SetColorKey(COLORREF color);
    // 0 when there is no surface.
    std::uint32_t ColorToPixel(COLORREF color) const;

    plat::Surface* GetSurface() { return m_pSurface.get(); }
    const plat::Surface* GetSurface() const { return m_pSurface.get(); }
    bool HasColorKey() const { return m_bHasColorKey != 0; }
    int GetWidth() const { return m_pSurface ? m_pSurface->width() : 0; }
    int GetHeight() const { return m_pSurface ? m_pSurface->height() : 0; }

private:
    std::unique_ptr<plat::Surface> m_pSurface;
    int m_bHasColorKey = 0;
};

// A GDI colour as a pixel of the surface's format; CLR_INVALID stays, no surface gives -1.
std::uint32_t SurfaceColorToPixel(const plat::Surface* surface, COLORREF color);
