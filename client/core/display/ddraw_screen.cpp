/*
 * Composes each frame in a memory back buffer and passes its changed parts to a presenter. The
 * Queue calls record commands in the current list, ExecuteCommands replays those that matter and
 * swaps the two lists, and Present shows the result and clears the dirty rectangles. SetMode has
 * to succeed first, because commands are not run without a back buffer. The changed flag ties the
 * steps together: queueing and executing set it, and presenting while active resets it.
 */
#include "core/display/ddraw_screen.h"

#include "platform/message_box.h"
#include "platform/trace.h"

CDDrawScreen* gDDrawScreen = nullptr;

namespace {

// The result refers to the surface's own memory, so nothing is copied and the surface has to
// outlive it.
PixelBuffer bufferOf(plat::Surface& s) {
    return {s.row(0), s.width(), s.height(), s.pitch()};
}

PixelBuffer bufferOf(const plat::Surface& s) {
    // The blends never write their source.
    return {const_cast<std::uint8_t*>(s.row(0)), s.width(), s.height(), s.pitch()};
}

// The blends read pixels by the depth they are given: both surfaces must have it.
bool sameDepth(const plat::Surface& a, const plat::Surface& b, int bitsPerPixel) {
    return a.valid() && b.valid() && a.bitsPerPixel() == bitsPerPixel &&
           b.bitsPerPixel() == bitsPerPixel;
}

// Gives the target area for the dirty test. Fills and stretched blits carry it in dest; the others
// are drawn unscaled, so a source of {10, 10, 42, 26} at (100, 50) covers {100, 50, 132, 66}.
plat::Rect areaOf(const DrawCommand& c) {
    if (c.command == DRAWCMD_FILL_RECT || c.command == DRAWCMD_BLT) return c.dest;
    return {c.x, c.y, c.x + c.source.width(), c.y + c.source.height()};
}

}  // namespace

CDDrawScreen::CDDrawScreen()
    : m_pLists(std::make_unique<std::array<DrawCommand, MAX_COMMANDS>[]>(2)),
      m_pCurList(m_pLists[0].data()),
      m_pPrevList(m_pLists[1].data()) {
    gDDrawScreen = this;
}

CDDrawScreen::~CDDrawScreen() {
    m_nCurCount = m_nPrevCount = 0;
    Release();
    // The test keeps the global intact when another screen has taken it over since.
    if (gDDrawScreen == this) gDDrawScreen = nullptr;
}

bool CDDrawScreen::CreateDirectDraw() {
    // This also drops a presenter given earlier, so SetPresenter has to come after this call and
    // before SetMode.
    Release();
    return true;
}

plat::HRESULT CDDrawScreen::SetMode(plat::WindowHandle window, int windowed, int width, int height,
                                    int bitsPerPixel) {
    // The buffer is built in a local first, so a failure leaves the previous back buffer and size
    // in place.
    auto backBuffer = std::make_unique<plat::Surface>();
    if (!backBuffer->create(width, height, bitsPerPixel == 0 ? 32 : bitsPerPixel)) {
        plat::trace("display: no %dx%d back buffer", width, height);
        // Full screen without a back buffer is a failure too: the client cannot run on it.
        if (m_bFullScreen) plat::showMessageBox("You can't run with your graphic card.");
        return plat::E_FAIL;
    }
    // A presenter that is already there is kept, which is how one given through SetPresenter takes
    // effect.
    if (!m_pPresenter) m_pPresenter = plat::createWindowPresenter(window, width, height);
    m_pBackBuffer = std::move(backBuffer);
    m_nWidth = width;
    m_nHeight = height;
    // This reads the width and height just stored, and UpdateWindowRects below copies the list it
    // makes.
    ResetWindowRects();
    m_hWnd = window;
    m_bWindowed = windowed;
    UpdateWindowRects();
    const int bpp = m_pBackBuffer->bitsPerPixel();
    const std::uint32_t red = bpp == 15 ? 0x7C00 : bpp == 16 ? 0xF800 : 0xFF0000;
    const std::uint32_t green = bpp == 15 ? 0x03E0 : bpp == 16 ? 0x07E0 : 0xFF00;
    const std::uint32_t blue = bpp <= 16 ? 0x1F : 0xFF;
    // A 15-bit pixel occupies 16 bits, so the depth is passed as 16 and the masks alone tell 5-5-5
    // from 5-6-5.
    ReadPixelFormat(bpp == 15 ? 16 : bpp, true, red, green, blue, m_PixelFormat);
    return plat::S_OK;
}

void CDDrawScreen::SetPresenter(std::unique_ptr<plat::Presenter> presenter) {
    m_pPresenter = std::move(presenter);
}

bool CDDrawScreen::Release() {
    m_pBackBuffer.reset();
    m_pPresenter.reset();
    DestroyTextLayer();
    // The cached pixels belong to the depth of the buffer just released.
    m_ColorCache = {};
    return true;
}

plat::HRESULT CDDrawScreen::CreateSurface(CDDrawSurface& surface, int width, int height,
                                          bool /*systemMemory: every surface is in memory*/) const {
    // New surfaces follow the back buffer's depth because the blends skip a pair of different
    // depths. Before SetMode the depth is 32, the same one SetMode uses when it is given 0.
    return surface.Create(width, height, m_pBackBuffer ? m_pBackBuffer->bitsPerPixel() : 32);
}

plat::HRESULT CDDrawScreen::CreateSurfaceFromBmp(CDDrawSurface& surface,
                                                 std::span<const std::uint8_t> bmp,
                                                 bool /*systemMemory*/) const {
    const auto image = DecodeBmp(bmp);
    if (!image) return plat::E_FAIL;
    return CreateSurfaceFromImage(surface, *image);
}

plat::HRESULT CDDrawScreen::CreateSurfaceFromImage(CDDrawSurface& surface,
                                                   const CBitmapImage& image) const {
    const plat::HRESULT hr = CreateSurface(surface, image.width, image.height, true);
    if (plat::failed(hr)) return hr;
    return surface.DrawBitmap(image, 0, 0, 0, 0);
}

plat::HRESULT CDDrawScreen::CreateTextLayer(const TextFontFactory& fonts) {
    DestroyTextLayer();
    m_pTextLayer = std::make_unique<CTextLayer>();
    gTextLayer = m_pTextLayer.get();
    // The layer and gTextLayer stay in place when Init fails; the caller learns of it from the
    // result.
    return m_pTextLayer->Init(this, m_hWnd, fonts);
}

void CDDrawScreen::DestroyTextLayer() {
    if (!m_pTextLayer) return;
    m_pTextLayer->DeleteFonts();
    // The comparison has to come before the reset, while the layer's address is still held.
    if (gTextLayer == m_pTextLayer.get()) gTextLayer = nullptr;
    m_pTextLayer.reset();
}

plat::HRESULT CDDrawScreen::Present() {
    const plat::HRESULT hr = PresentFrame();
    // Clearing has to follow PresentFrame, which reads these rectangles. It happens whatever the
    // result was.
    m_OptiDraw.ClearDirtyRects();
    return hr;
}

plat::HRESULT CDDrawScreen::PresentFrame() {
    if (!m_pBackBuffer || !m_pPresenter) return plat::E_POINTER;
    // The changed flag is tested and reset only while active. An inactive client leaves it alone,
    // so a change stays marked until the client is active again.
    if (m_bActive) {
        if (!m_bFrameChanged) return plat::S_OK;
        m_bFrameChanged = false;
    }
    std::span<const plat::Rect> rects;
    // After ExecuteCommands the level is already one lower: ForceRedraw(2) gives one presentation
    // of the window rectangles, and the next frame uses the dirty ones.
    if (m_nForceRedraw == 0) {
        rects = m_OptiDraw.GetDirtyRects();
    } else {
        // A right edge of 0 ends the list, so with {0, 0, 1024, 768} alone n becomes 1.
        std::size_t n = 0;
        while (n < m_ClientRects.size() && m_ClientRects[n].right != 0) ++n;
        rects = {m_ClientRects.data(), n};
    }
    if (rects.empty()) return plat::S_OK;
    return m_pPresenter->present(*m_pBackBuffer, rects) ? plat::S_OK : plat::E_FAIL;
}

void CDDrawScreen::ResetWindowRects() {
    m_ScreenRects = {};
    m_ClientRects = {};
    m_ClientRects[0] = m_ScreenRects[0] = plat::Rect{0, 0, m_nWidth, m_nHeight};
}

plat::HRESULT CDDrawScreen::SetWindowRects(int count, const plat::Rect* rects) {
    if (count < 0 || count > MAX_WINDOW_RECTS || (count > 0 && rects == nullptr)) {
        return plat::E_FAIL;
    }
    // Zeroing first makes the entries after count act as the end mark. A count of 0 is accepted
    // and empties the list. The screen rectangles keep their old values until UpdateWindowRects
    // runs.
    m_ClientRects = {};
    for (int i = 0; i < count; ++i) m_ClientRects[i] = rects[i];
    return plat::S_OK;
}

void CDDrawScreen::UpdateWindowRects() {
    // The presenter draws in the window's client coordinates, so the screen rectangles are
    // the client rectangles; both lists stop at 15 entries even without an end mark.
    m_ScreenRects = {};
    for (std::size_t i = 0; i < m_ClientRects.size() && m_ClientRects[i].right != 0; ++i) {
        m_ScreenRects[i] = m_ClientRects[i];
    }
}

std::uint32_t CDDrawScreen::GdiColorToPixel(std::uint32_t argb) {
    const int bpp = m_pBackBuffer ? m_pBackBuffer->bitsPerPixel() : 32;
    // At 32 bits the value is returned unchanged, alpha byte included; KeyPixel has to mask that
    // byte off.
    if (bpp == 32) return argb;
    // Colour 0 marks a free slot, so an argb of 0 is never found here and is converted each time.
    for (const ColorCacheEntry& e : m_ColorCache) {
        if (e.color != 0 && e.color == argb) return e.pixel;
    }
    // COLORREF keeps red in the low byte, so red and blue change places: 0xFF112233 becomes
    // 0x332211.
    const COLORREF gdi = (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16;
    const std::uint32_t pixel = SurfaceColorToPixel(m_pBackBuffer.get(), gdi);
    // The first free slot is taken. Filling slot 29 frees slot 0, the next new colour goes there
    // and frees slot 1, and so on; at most 29 colours are held and the oldest goes first.
    for (std::size_t i = 0; i < m_ColorCache.size(); ++i) {
        if (m_ColorCache[i].color != 0) continue;
        m_ColorCache[i] = {argb, pixel};
        // The entry after it is emptied, so the cache is reused in rotation.
        m_ColorCache[(i + 1) % m_ColorCache.size()].color = 0;
        break;
    }
    return pixel;
}

std::uint32_t CDDrawScreen::KeyPixel() {
    // The key given to the blends is pure blue. At 32 bits the conversion returns 0xFF0000FF, and
    // the mask leaves 0x0000FF.
    return GdiColorToPixel(0xFF0000FF) & 0xFFFFFF;
}

// Draws at once instead of queueing. Neither the dirty rectangles nor the changed flag learn of
// it, and commands executed later may paint over it.
plat::HRESULT CDDrawScreen::BackBufferBltFast(int x, int y, const CDDrawSurface& surface,
                                              const plat::Rect& source, bool sourceKey) {
    if (!m_pBackBuffer) return plat::E_POINTER;
    const plat::Surface* s = surface.GetSurface();
    if (s == nullptr) return plat::E_INVALIDARG;
    return plat::blitFast(*m_pBackBuffer, x, y, *s, source, sourceKey) ? plat::S_OK
                                                                       : plat::E_INVALIDARG;
}

plat::HRESULT CDDrawScreen::BackBufferBlt(const plat::Rect& dest, const CDDrawSurface& surface,
                                          const plat::Rect& source, bool sourceKey) {
    if (!m_pBackBuffer) return plat::E_POINTER;
    const plat::Surface* s = surface.GetSurface();
    if (s == nullptr) return plat::E_INVALIDARG;
    return plat::blitStretch(*m_pBackBuffer, dest, *s, source, sourceKey) ? plat::S_OK
                                                                          : plat::E_INVALIDARG;
}

plat::HRESULT CDDrawScreen::QueueFillRect(const plat::Rect& rect, std::uint32_t argb) {
    // A fill with alpha byte 0 counts as success and takes no slot in the list.
    if ((argb >> 24) == 0) return plat::S_OK;
    if (!m_pBackBuffer) return plat::E_POINTER;
    // Only fills report their area to the dirty tracking here. The blits and blends below just
    // record a command, so without a forced redraw they run only where they touch a rectangle
    // marked dirty by other means.
    m_OptiDraw.AddItem(static_cast<std::int32_t>(argb), rect, nullptr, 0);
    return QueueCommand({.command = DRAWCMD_FILL_RECT, .dest = rect, .color = argb});
}

plat::HRESULT CDDrawScreen::QueueBltFast(int x, int y, CDDrawSurface* surface,
                                         const plat::Rect* source) {
    if (surface == nullptr || surface->GetSurface() == nullptr) return plat::E_INVALIDARG;
    // The command keeps the pointer, not the picture, so the surface has to live until
    // ExecuteCommands has run. A missing source is resolved to the whole surface now, not at
    // drawing time.
    return QueueCommand({.command = DRAWCMD_BLT_FAST,
                         .surface = surface,
                         .source = source ? *source : surface->GetSurface()->bounds(),
                         .x = x,
                         .y = y});
}

plat::HRESULT CDDrawScreen::QueueBlt(const plat::Rect& dest, CDDrawSurface* surface,
                                     const plat::Rect* source, std::uint32_t bltFlags) {
    if (surface == nullptr || surface->GetSurface() == nullptr) return plat::E_INVALIDARG;
    return QueueCommand({.command = DRAWCMD_BLT,
                         .surface = surface,
                         .source = source ? *source : surface->GetSurface()->bounds(),
                         .dest = dest,
                         .bltFlags = bltFlags});
}

plat::HRESULT CDDrawScreen::QueueHalfBlend(int x, int y, CDDrawSurface* surface, int left, int top,
                                           int right, int bottom) {
    // A surface object that holds no surface yet is accepted here; RunCommand skips it if that is
    // still so when the frame is drawn.
    if (surface == nullptr || !m_pBackBuffer) return plat::E_INVALIDARG;
    return QueueCommand({.command = DRAWCMD_HALF_BLEND,
                         .surface = surface,
                         .source = {left, top, right, bottom},
                         .x = x,
                         .y = y});
}

plat::HRESULT CDDrawScreen::QueueAlphaBlend(int x, int y, CDDrawSurface* surface, int left, int top,
                                            int right, int bottom, int alpha) {
    if (surface == nullptr || !m_pBackBuffer) return plat::E_INVALIDARG;
    // Only the low 16 bits of alpha are kept: 256 stays 256, while -1 becomes 65535.
    return QueueCommand({.command = DRAWCMD_ALPHA_BLEND,
                         .surface = surface,
                         .source = {left, top, right, bottom},
                         .x = x,
                         .y = y,
                         .alpha = alpha & 0xFFFF});
}

plat::HRESULT CDDrawScreen::QueueAlphaMapBlt(int x, int y, CExTexture* texture, int left, int top,
                                             int right, int bottom, int alpha) {
    if (texture == nullptr || !m_pBackBuffer) return plat::E_INVALIDARG;
    return QueueCommand({.command = DRAWCMD_ALPHA_MAP,
                         .exTexture = texture,
                         .source = {left, top, right, bottom},
                         .x = x,
                         .y = y,
                         .alpha = alpha & 0xFFFF});
}

plat::HRESULT CDDrawScreen::QueueCommand(const DrawCommand& command) {
    // The command that would be number 1001 is refused; those already queued stay and are drawn.
    if (m_nCurCount >= MAX_COMMANDS) return plat::E_FAIL;
    // The slot is compared with what it last held, also beyond the previous frame's count.
    if (!m_bFrameChanged && !(command == m_pPrevList[m_nCurCount])) m_bFrameChanged = true;
    // Comparison goes by position, so one command added at the front shifts the rest and normally
    // marks the frame as changed.
    m_pCurList[m_nCurCount++] = command;
    return plat::S_OK;
}

plat::HRESULT CDDrawScreen::ExecuteCommands() {
    m_OptiDraw.EndFrame();
    if (!m_pBackBuffer) {
        // The swap is needed on this path too: it empties the queue, which would otherwise grow
        // from frame to frame until QueueCommand refuses.
        SwapCommandLists();
        return plat::E_POINTER;
    }
    // Counted before the text layer adds its rectangles, since changed text sets the flag itself.
    const std::size_t dirty = m_OptiDraw.GetDirtyRects().size();
    if (m_pTextLayer) m_pTextLayer->BeginFrame();
    if (m_pTextLayer && m_pTextLayer->HasChanged()) {
        // The text areas have to be added before the loop, so that the pictures beneath changed
        // text pass the dirty test and are redrawn.
        m_pTextLayer->AddDirtyRects(m_OptiDraw);
        m_bFrameChanged = true;
    }
    if (m_nForceRedraw > 0 || dirty != 0) m_bFrameChanged = true;
    for (int i = 0; i < m_nCurCount; ++i) {
        const DrawCommand& c = m_pCurList[i];
        // Text is handled before both skip tests, so Render is called at its place in the list
        // even when the frame is unchanged.
        if (c.command == DRAWCMD_TEXT) {
            if (m_pTextLayer) m_pTextLayer->Render(true);
            continue;
        }
        if (!m_bFrameChanged) continue;
        // The clip result is only tested for being empty: a command that touches a dirty rectangle
        // draws its whole area. A forced redraw runs every command.
        if (m_nForceRedraw == 0 && m_OptiDraw.ClipToDirtyRects(areaOf(c)).empty()) continue;
        RunCommand(c);
    }
    // Each executed frame uses up one level, so ForceRedraw(3) redraws everything for three
    // frames.
    if (m_nForceRedraw > 0) --m_nForceRedraw;
    SwapCommandLists();
    return plat::S_OK;
}

void CDDrawScreen::RunCommand(const DrawCommand& c) {
    plat::Surface& back = *m_pBackBuffer;
    const int bpp = back.bitsPerPixel();
    if (c.command == DRAWCMD_FILL_RECT) {
        plat::fillRect(back, c.dest, GdiColorToPixel(c.color));
        return;
    }
    if (c.command == DRAWCMD_ALPHA_MAP) {
        if (c.exTexture == nullptr || !c.exTexture->surface) return;
        const plat::Surface* s = c.exTexture->surface->GetSurface();
        // The alpha plane needs one byte for each pixel, 2048 for a 64x32 surface; a shorter one
        // would be read past its end.
        if (s == nullptr ||
            c.exTexture->alpha.size() != static_cast<std::size_t>(s->width()) * s->height()) {
            return;
        }
        DrawAlphaMap(*s, back, c.x, c.y, c.source.left, c.source.top, c.source.right,
                     c.source.bottom, c.exTexture->alpha.data(), KeyPixel(), bpp);
        return;
    }
    const plat::Surface* s = c.surface ? c.surface->GetSurface() : nullptr;
    if (s == nullptr) return;
    switch (c.command) {
        case DRAWCMD_BLT_FAST:
            plat::blitFast(back, c.x, c.y, *s, c.source, c.surface->HasColorKey());
            break;
        case DRAWCMD_BLT: {
            // Nonzero flags decide alone, so flags without DDBLT_KEYSRC draw even a keyed surface
            // without its key. With 0 the surface's own setting counts.
            const bool keyed =
                c.bltFlags != 0 ? (c.bltFlags & DDBLT_KEYSRC) != 0 : c.surface->HasColorKey();
            plat::blitStretch(back, c.dest, *s, c.source, keyed);
            break;
        }
        case DRAWCMD_HALF_BLEND:
            DrawHalfBlend(*s, back, c.x, c.y, c.source.left, c.source.top, c.source.right,
                          c.source.bottom, KeyPixel(), bpp);
            break;
        case DRAWCMD_ALPHA_BLEND:
            DrawAlphaBlend(*s, back, c.x, c.y, c.source.left, c.source.top, c.source.right,
                           c.source.bottom, c.alpha, KeyPixel(), bpp);
            break;
        default:
            break;
    }
}

plat::HRESULT CDDrawScreen::DrawHalfBlend(const plat::Surface& src, plat::Surface& dst, int x,
                                          int y, int left, int top, int right, int bottom,
                                          std::uint32_t key, int bitsPerPixel) {
    if (sameDepth(src, dst, bitsPerPixel)) {
        BlendHalf(bufferOf(src), bufferOf(dst), x, y, left, top, right, bottom, key, bitsPerPixel);
    }
    return plat::S_OK;
}

plat::HRESULT CDDrawScreen::DrawAlphaBlend(const plat::Surface& src, plat::Surface& dst, int x,
                                           int y, int left, int top, int right, int bottom,
                                           int alpha, std::uint32_t key, int bitsPerPixel) {
    if (sameDepth(src, dst, bitsPerPixel)) {
        BlendAlpha(bufferOf(src), bufferOf(dst), x, y, left, top, right, bottom, alpha, key,
                   bitsPerPixel);
    }
    return plat::S_OK;
}

plat::HRESULT CDDrawScreen::DrawAlphaMap(const plat::Surface& src, plat::Surface& dst, int x, int y,
                                         int left, int top, int right, int bottom,
                                         const std::uint8_t* alphaPlane, std::uint32_t key,
                                         int bitsPerPixel) {
    if (sameDepth(src, dst, bitsPerPixel)) {
        BlendAlphaMap(bufferOf(src), bufferOf(dst), x, y, left, top, right, bottom, alphaPlane, key,
                      bitsPerPixel);
    }
    return plat::S_OK;
}

void CDDrawScreen::SwapCommandLists() {
    // Only the pointers change places. The list that becomes current still holds older commands,
    // which are overwritten slot by slot as the next frame is queued.
    std::swap(m_pCurList, m_pPrevList);
    m_nPrevCount = m_nCurCount;
    m_nCurCount = 0;
}
