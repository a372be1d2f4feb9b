#pragma once
#include <memory>

#include "core/display/ddraw_surface.h"
#include "core/display/image_file.h"
#include "core/widgets/ui_window.h"

// A widget that shows one of the program's bitmap resources stretched over its rectangle,
// through an off-screen surface; a right click inside tells the parent UI_NOTIFY_PANEL_CLICKED.
class CBitmapPanel : public CUIWindow {
public:
    static constexpr int kNameSize = 32;

    CBitmapPanel(CUIWindow* parent, int id, int x, int y, int width, int height);
    ~CBitmapPanel() override;

    int OnDraw(int a, int b) override;
    int OnRButtonDown(int x, int y) override;

    plat::HRESULT CreateSurface();
    // The bitmap resource of that id; a resource that cannot be read leaves the panel
    // without a bitmap. The name (the callers keep a user's ID with it) is cut to 31 bytes.
    bool LoadBitmapRes(int resourceId, const char* name);
    void FreeBitmap();

    bool HasBitmap() const { return m_bHasBitmap != 0; }
    const char* GetName() const { return m_szName; }
    CDDrawSurface& GetSurface() { return m_Surface; }

private:
    std::uint8_t m_bHasBitmap = 0;
    // The surface does not show the bitmap yet (a new bitmap or a new surface).
    bool m_bSurfaceStale = true;
    char m_szName[kNameSize] = {};
    std::unique_ptr<CBitmapImage> m_pBitmap;
    int m_nWidth;
    int m_nHeight;
    CDDrawSurface m_Surface;
};
