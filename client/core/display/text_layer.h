#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/display/ddraw_surface.h"
#include "platform/message_queue.h"
#include "platform/raster_font.h"
#include "platform/result.h"

class CDDrawScreen;
class COptiDraw;

// One queued text of a frame.
struct TextItem {
    int x = 0;
    int y = 0;
    int width = 0;   // 0: the text's own extent
    int height = 0;  // 0: the text's own extent
    plat::Rect drawRect;
    std::uint32_t color = 0;  // 0xAARRGGBB, the alpha byte ignored
    int fontSize = 0;
    std::uint8_t bold = 0;
    std::uint8_t extra = 0;    // kept with the item, not used in drawing
    std::uint32_t format = 0;  // plat::DT_* flags
    int style = 0;             // TEXT_STYLE_*
    char text[256] = {};       // CP949, NUL-terminated
    std::uint32_t shadowColor = 0;
};

inline constexpr int TEXT_STYLE_PLAIN = 0;
inline constexpr int TEXT_STYLE_SHADOW = 1;
inline constexpr int TEXT_STYLE_OUTLINE = 2;

// The face a text font stands for: the sans face of body texts ("Tahoma") or the narrow bold
// display face of big numbers ("Impact").
enum class TextFace { Sans, Display };

struct TextFontSpec {
    TextFace face;
    int height;  // cell height in pixels
    bool bold;
};

// Makes one font of the table; the layer's default opens the desktop's fonts.
using TextFontFactory = std::function<std::unique_ptr<plat::RasterFont>(const TextFontSpec&)>;

// The text of the sprite-drawn screens: texts queued during a frame are drawn onto one
// colour-keyed 1024x768 surface, redrawn only when the list changed, and laid over the back
// buffer at the point of the frame where the screen queued DRAWCMD_TEXT.
class CTextLayer {
public:
    static constexpr int MAX_TEXTS = 256;
    static constexpr int FONT_COUNT = 14;

    CTextLayer();
    virtual ~CTextLayer();
    CTextLayer(const CTextLayer&) = delete;
    CTextLayer& operator=(const CTextLayer&) = delete;

    // A null factory uses the desktop's fonts.
    plat::HRESULT Init(CDDrawScreen* display, plat::WindowHandle window,
                       const TextFontFactory& factory = nullptr);

    // Queues one text (at most 255 bytes kept); the 257th text of a frame is ignored.
    virtual int AddText(const char* text, int x, int y, int width, int height, std::uint32_t color,
                        std::uint32_t format, int fontSize, bool bold, int style,
                        std::uint32_t shadowColor, bool extra);
    int AddTextEx(const char* text, int x, int y, int width, int height, std::uint32_t color,
                  std::uint32_t format, int fontSize, bool bold, int style,
                  std::uint32_t shadowColor, bool extra);

    // The font of a size, by the table of the layer; never null after Init.
    const plat::RasterFont* GetFont(int fontSize, bool bold) const;
    static TextFontSpec FontSpec(int index);
    // A new desktop font as the layer draws a size with: for tests that look for a text.
    static std::unique_ptr<plat::RasterFont> OpenDesktopFont(int fontSize, bool bold);

    bool HasChanged() const;
    void AddDirtyRects(COptiDraw& optiDraw);
    void Render(bool blit);
    // The executor's mark that a new frame begins.
    void BeginFrame() { m_bRenderedThisFrame = false; }

    int GetCount() const { return m_nCount; }
    int GetPrevCount() const { return m_nPrevCount; }
    const TextItem* GetItem(int index) const;
    const TextItem* GetPrevItem(int index) const;
    static bool IsSameItem(const TextItem& a, const TextItem& b);
    void KeepList();
    void ClearList() { m_nCount = 0; }
    void DrawTexts();
    void BlitToBackBuffer();
    bool RemoveFromPrev(const TextItem& item);
    void DeleteFonts();

    const CDDrawSurface& GetSurface() const { return m_Surface; }

private:
    plat::Rect MeasureItem(TextItem& item) const;
    void DrawItem(TextItem& item);

    CDDrawScreen* m_pDisplay = nullptr;
    CDDrawSurface m_Surface;
    plat::WindowHandle m_hWnd = 0;
    std::array<std::unique_ptr<plat::RasterFont>, FONT_COUNT> m_Fonts;
    std::unique_ptr<std::array<TextItem, MAX_TEXTS>> m_pItems;
    std::unique_ptr<std::array<TextItem, MAX_TEXTS>> m_pPrevItems;
    int m_nCount = 0;
    int m_nPrevCount = 0;
    // The part of the surface the texts cover: only it is laid over the back buffer.
    plat::Rect m_InkBounds;
    bool m_bRenderedThisFrame = false;
};

extern CTextLayer* gTextLayer;

// The text layer's font for the pop-ups' own drawing; null without a text layer.
const plat::RasterFont* GetTextFont(int fontSize, bool bold);
