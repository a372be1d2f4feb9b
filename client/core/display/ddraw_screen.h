#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/display/ddraw_surface.h"
#include "core/display/draw_command.h"
#include "core/display/opti_draw.h"
#include "core/display/pixel_blend.h"
#include "core/app/screen_size.h"
#include "core/display/text_layer.h"
#include "platform/message_queue.h"
#include "platform/presenter.h"
#include "platform/result.h"

// An extended texture: a colour picture with one alpha byte per pixel, rows bottom-up.
struct CExTexture {
    std::unique_ptr<CDDrawSurface> surface;
    std::vector<std::uint8_t> alpha;
};

// The client's one display: a 1024x768 back buffer into which every frame is composed from
// the frame's draw commands, and the presenter that shows its dirty parts.
class CDDrawScreen {
public:
    static constexpr int MAX_COMMANDS = 1000;
    static constexpr int MAX_WINDOW_RECTS = 15;

    CDDrawScreen();
    ~CDDrawScreen();
    CDDrawScreen(const CDDrawScreen&) = delete;
    CDDrawScreen& operator=(const CDDrawScreen&) = delete;

    bool CreateDirectDraw();
    // Makes the back buffer and the presenter for the window (see SetPresenter); the client
    // calls it with (main window, 1, 1024, 768, 0).
    plat::HRESULT SetMode(plat::WindowHandle window, int windowed, int width, int height,
                          int bitsPerPixel);
    // The presenter SetMode uses from then on; tests give a recording one.
    void SetPresenter(std::unique_ptr<plat::Presenter> presenter);
    plat::Presenter* GetPresenter() { return m_pPresenter.get(); }
    // While the application runs full screen, a failed set-up tells the player.
    void SetFullScreen(bool fullScreen) { m_bFullScreen = fullScreen; }
    // While active, an unchanged frame is not presented; while inactive every frame is.
    void SetActive(bool active) { m_bActive = active; }
    bool Release();

    plat::HRESULT CreateSurface(CDDrawSurface& surface, int width, int height,
                                bool systemMemory) const;
    plat::HRESULT CreateSurfaceFromBmp(CDDrawSurface& surface, std::span<const std::uint8_t> bmp,
                                       bool systemMemory) const;
    plat::HRESULT CreateSurfaceFromImage(CDDrawSurface& surface, const CBitmapImage& image) const;
    // Fonts come from the factory, or from the desktop when there is none.
    plat::HRESULT CreateTextLayer(const TextFontFactory& fonts = nullptr);
    void DestroyTextLayer();
    CTextLayer* GetTextLayer() { return m_pTextLayer.get(); }

    plat::HRESULT Present();
    plat::HRESULT PresentFrame();

    void UpdateWindowRects();
    void ResetWindowRects();
    // E_FAIL, changing nothing, for more than 15 rectangles.
    plat::HRESULT SetWindowRects(int count, const plat::Rect* rects);

    void ForceRedraw(int level) {
        if (level > m_nForceRedraw) m_nForceRedraw = level;
    }
    int GetForceRedraw() const { return m_nForceRedraw; }

    std::uint32_t GdiColorToPixel(std::uint32_t argb);
    const DDPixelFormat& GetPixelFormat() const { return m_PixelFormat; }
    plat::Surface* GetBackBuffer() { return m_pBackBuffer.get(); }

    plat::HRESULT BackBufferBltFast(int x, int y, const CDDrawSurface& surface,
                                    const plat::Rect& source, bool sourceKey);
    plat::HRESULT BackBufferBlt(const plat::Rect& dest, const CDDrawSurface& surface,
                                const plat::Rect& source, bool sourceKey);

    // The software blends of pixel_blend.h on surfaces of the given depth (a surface of
    // another depth is not drawn on). They return 0.
    static plat::HRESULT DrawHalfBlend(const plat::Surface& src, plat::Surface& dst, int x, int y,
                                       int left, int top, int right, int bottom, std::uint32_t key,
                                       int bitsPerPixel);
    static plat::HRESULT DrawAlphaBlend(const plat::Surface& src, plat::Surface& dst, int x, int y,
                                        int left, int top, int right, int bottom, int alpha,
                                        std::uint32_t key, int bitsPerPixel);
    static plat::HRESULT DrawAlphaMap(const plat::Surface& src, plat::Surface& dst, int x, int y,
                                      int left, int top, int right, int bottom,
                                      const std::uint8_t* alphaPlane, std::uint32_t key,
                                      int bitsPerPixel);

    // Frame building: each queue operation records one command for ExecuteCommands.
    plat::HRESULT QueueFillRect(const plat::Rect& rect, std::uint32_t argb);
    plat::HRESULT QueueBltFast(int x, int y, CDDrawSurface* surface, const plat::Rect* source);
    plat::HRESULT QueueBlt(const plat::Rect& dest, CDDrawSurface* surface, const plat::Rect* source,
                           std::uint32_t bltFlags);
    plat::HRESULT QueueHalfBlend(int x, int y, CDDrawSurface* surface, int left, int top, int right,
                                 int bottom);
    plat::HRESULT QueueAlphaBlend(int x, int y, CDDrawSurface* surface, int left, int top,
                                  int right, int bottom, int alpha);
    plat::HRESULT QueueAlphaMapBlt(int x, int y, CExTexture* texture, int left, int top, int right,
                                   int bottom, int alpha);
    plat::HRESULT QueueCommand(const DrawCommand& command);
    plat::HRESULT ExecuteCommands();
    void SwapCommandLists();

    COptiDraw& GetOptiDraw() { return m_OptiDraw; }
    std::span<const DrawCommand> GetCommands() const {
        return {m_pCurList, static_cast<std::size_t>(m_nCurCount)};
    }
    bool IsFrameChanged() const { return m_bFrameChanged; }

private:
    void RunCommand(const DrawCommand& command);
    std::uint32_t KeyPixel();

    std::unique_ptr<plat::Surface> m_pBackBuffer;
    std::unique_ptr<plat::Presenter> m_pPresenter;
    DDPixelFormat m_PixelFormat{};
    plat::WindowHandle m_hWnd = 0;
    std::array<plat::Rect, MAX_WINDOW_RECTS> m_ScreenRects{};
    std::array<plat::Rect, MAX_WINDOW_RECTS> m_ClientRects{};
    int m_bWindowed = 1;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bFullScreen = false;
    bool m_bActive = true;

    std::unique_ptr<std::array<DrawCommand, MAX_COMMANDS>[]> m_pLists;
    DrawCommand* m_pCurList = nullptr;
    int m_nCurCount = 0;
    DrawCommand* m_pPrevList = nullptr;
    int m_nPrevCount = 0;
    bool m_bFrameChanged = true;
    int m_nForceRedraw = 0;
    COptiDraw m_OptiDraw;

    struct ColorCacheEntry {
        std::uint32_t color;
        std::uint32_t pixel;
    };
    std::array<ColorCacheEntry, 30> m_ColorCache{};

    std::unique_ptr<CTextLayer> m_pTextLayer;
};

extern CDDrawScreen* gDDrawScreen;
