/*
 * Collects the texts of a frame, draws them onto a keyed surface of their own and lays that over
 * the back buffer. AddText fills the current list; AddDirtyRects compares it with the previous
 * list and marks what came or went; Render draws, blits, makes the current list the previous one
 * and empties it. AddDirtyRects must therefore run before Render, while both lists are still
 * there. m_InkBounds links drawing, erasing and blitting: it bounds the part of the surface that
 * may hold anything but the key colour.
 */
#include "core/display/text_layer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/app/screen_size.h"
#include "core/display/ddraw_screen.h"
#include "core/display/opti_draw.h"
#include "platform/draw_text.h"
#include "platform/encoding.h"
#include "platform/trace.h"
#include "platform/ttf_font.h"

CTextLayer* gTextLayer = nullptr;

namespace {

// The table holds two columns of 7 fonts, the second for bold sizes.
constexpr int kFontsPerColumn = CTextLayer::FONT_COUNT / 2;

// Maps any size to a slot from 0 to 13, so the result can index the font table unchecked. For
// example 13 and 14 share row 3, and in bold they give 3 + 7 = 10.
int fontIndex(int fontSize, bool bold) {
    int i;
    if (fontSize <= 10) {
        i = 0;
    } else if (fontSize <= 12) {
        i = fontSize - 10;
    } else if (fontSize <= 14) {
        i = 3;
    } else if (fontSize <= 16) {
        i = 4;
    } else if (fontSize <= 18) {
        i = 5;
    } else {
        i = 6;
    }
    return bold ? i + kFontsPerColumn : i;
}

std::unique_ptr<plat::RasterFont> desktopFont(const TextFontSpec& spec) {
    auto font = plat::openTtfFont(
        spec.face == TextFace::Display ? plat::TtfFace::Display : plat::TtfFace::Sans, spec.height,
        spec.bold);
    if (font) return font;
    // Without the desktop's fonts texts still take their room, as cells.
    plat::trace("text: no desktop font of height %d; drawing cells", spec.height);
    // The cells are half as wide as high, rounded down: height 13 gives 6 pixels.
    return std::make_unique<plat::FixedWidthRasterFont>(spec.height / 2, spec.height);
}

// The rectangle a text marks dirty: its styles draw one pixel beyond the box.
plat::Rect styled(const plat::Rect& r, int style) {
    if (style == TEXT_STYLE_SHADOW) return {r.left, r.top, r.right + 1, r.bottom + 1};
    if (style == TEXT_STYLE_OUTLINE) return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
    return r;
}

plat::Rect unite(const plat::Rect& a, const plat::Rect& b) {
    // An empty rectangle must not take part: uniting {0, 0, 0, 0} with {100, 50, 200, 70} would
    // stretch the result to the screen's corner.
    if (plat::isEmpty(a)) return b;
    if (plat::isEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool sameIgnoringRect(const TextItem& a, const TextItem& b) {
    // memcmp looks at all 256 bytes, past the terminator too. That works because AddText resets
    // the whole item before it copies the text, so the tail is zero.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.color == b.color && a.fontSize == b.fontSize && a.bold == b.bold &&
           a.extra == b.extra && a.format == b.format && a.style == b.style &&
           a.shadowColor == b.shadowColor && std::memcmp(a.text, b.text, sizeof a.text) == 0;
}

}  // namespace

// The text bytes alone make 64 KB per list, so both lists live on the heap and the layer object
// stays small.
CTextLayer::CTextLayer()
    : m_pItems(std::make_unique<std::array<TextItem, MAX_TEXTS>>()),
      m_pPrevItems(std::make_unique<std::array<TextItem, MAX_TEXTS>>()) {}

CTextLayer::~CTextLayer() = default;

TextFontSpec CTextLayer::FontSpec(int index) {
    const int column = index % kFontsPerColumn;
    // The big-number fonts have normal weight in both columns.
    if (column >= 4) return {TextFace::Display, 19, false};
    // Rows 0 to 3 have heights 11 to 14. Size 12 in bold, for example, is index 9, row 2, and so a
    // bold font of height 13.
    return {TextFace::Sans, 11 + column, index >= kFontsPerColumn};
}

std::unique_ptr<plat::RasterFont> CTextLayer::OpenDesktopFont(int fontSize, bool bold) {
    return desktopFont(FontSpec(fontIndex(fontSize, bold)));
}

plat::HRESULT CTextLayer::Init(CDDrawScreen* display, plat::WindowHandle window,
                               const TextFontFactory& factory) {
    m_pDisplay = display;
    m_hWnd = window;
    m_nCount = m_nPrevCount = 0;
    m_InkBounds = {};
    // The fonts are made before the display is checked, so texts can be measured even when Init
    // fails for want of a display or surface.
    for (int i = 0; i < FONT_COUNT; ++i) {
        m_Fonts[i] = factory ? factory(FontSpec(i)) : desktopFont(FontSpec(i));
        if (!m_Fonts[i]) m_Fonts[i] = std::make_unique<plat::FixedWidthRasterFont>();
    }
    if (display == nullptr) return plat::E_POINTER;
    const plat::HRESULT hr = display->CreateSurface(m_Surface, SCREEN_WIDTH, SCREEN_HEIGHT, true);
    if (plat::failed(hr)) return hr;
    m_Surface.SetColorKey(TRANSPARENT_GDI_COLOR);
    // The key must be set before this fill, which reads it back. Afterwards the whole surface
    // counts as empty, matching the empty m_InkBounds.
    plat::fillRect(*m_Surface.GetSurface(), m_Surface.GetSurface()->bounds(),
                   m_Surface.GetSurface()->colorKey());
    return plat::S_OK;
}

int CTextLayer::AddText(const char* text, int x, int y, int width, int height, std::uint32_t color,
                        std::uint32_t format, int fontSize, bool bold, int style,
                        std::uint32_t shadowColor, bool extra) {
    // The return value is 0 here as well as on success, so a caller cannot tell that the text was
    // dropped.
    if (m_nCount >= MAX_TEXTS) return 0;
    TextItem& item = (*m_pItems)[m_nCount++];
    // Slots are reused from frame to frame; the reset clears the old text, which both the
    // terminator and the comparison by memcmp rely on.
    item = TextItem{};
    item.x = x;
    item.y = y;
    item.width = width;
    item.height = height;
    item.color = color;
    item.fontSize = fontSize;
    item.bold = bold ? 1 : 0;
    item.extra = extra ? 1 : 0;
    item.format = format;
    item.style = style;
    item.shadowColor = shadowColor;
    if (text != nullptr) {
        // strnlen reads no further than 256 bytes, and at most 255 are kept, so the last byte
        // stays zero. A null text is queued as an empty one.
        const std::string_view all(text, strnlen(text, sizeof item.text));
        const std::size_t n = plat::cp949Prefix(all, sizeof item.text - 1);
        std::memcpy(item.text, text, n);
    }
    return 0;
}

// AddText is virtual, so an override of it receives these texts too.
int CTextLayer::AddTextEx(const char* text, int x, int y, int width, int height,
                          std::uint32_t color, std::uint32_t format, int fontSize, bool bold,
                          int style, std::uint32_t shadowColor, bool extra) {
    // The copy is always terminated, so this is AddText.
    return AddText(text, x, y, width, height, color, format, fontSize, bold, style, shadowColor,
                   extra);
}

// The layer keeps ownership. The result is null before Init and after DeleteFonts.
const plat::RasterFont* CTextLayer::GetFont(int fontSize, bool bold) const {
    return m_Fonts[fontIndex(fontSize, bold)].get();
}

// The pointer leads into the list itself, and the slot is filled anew by a later frame's texts.
const TextItem* CTextLayer::GetItem(int index) const {
    return index >= 0 && index < m_nCount ? &(*m_pItems)[index] : nullptr;
}

const TextItem* CTextLayer::GetPrevItem(int index) const {
    return index >= 0 && index < m_nPrevCount ? &(*m_pPrevItems)[index] : nullptr;
}

// Unlike RemoveFromPrev, this leaves the extra field out of the comparison.
bool CTextLayer::IsSameItem(const TextItem& a, const TextItem& b) {
    // Font size and shadow colour count too: a change of either must be redrawn.
    return std::strcmp(a.text, b.text) == 0 && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.color == b.color && a.bold == b.bold && a.format == b.format &&
           a.style == b.style && a.fontSize == b.fontSize && a.shadowColor == b.shadowColor;
}

// Compares position by position, so the same texts in another order count as changed; the order
// decides which of two overlapping texts lies on top.
bool CTextLayer::HasChanged() const {
    if (m_nCount != m_nPrevCount) return true;
    for (int i = 0; i < m_nCount; ++i) {
        if (!IsSameItem((*m_pItems)[i], (*m_pPrevItems)[i])) return true;
    }
    return false;
}

bool CTextLayer::RemoveFromPrev(const TextItem& item) {
    // Every field counts but the drawn rectangle, which follows from the others.
    for (int i = 0; i < m_nPrevCount; ++i) {
        if (!sameIgnoringRect((*m_pPrevItems)[i], item)) continue;
        // Closes the gap and keeps the order. Only the first match goes, so a text queued twice
        // needs two partners in the previous list.
        std::copy(m_pPrevItems->begin() + i + 1, m_pPrevItems->begin() + m_nPrevCount,
                  m_pPrevItems->begin() + i);
        --m_nPrevCount;
        return true;
    }
    return false;
}

// A width or height of 0 is replaced by the text's own extent in its font. The text is measured
// with its single '&' signs, as it will appear. The result is also stored in the item.
plat::Rect CTextLayer::MeasureItem(TextItem& item) const {
    const plat::RasterFont* font = GetFont(item.fontSize, item.bold != 0);
    const int w = item.width != 0 ? item.width : font->textWidth(item.text);
    const int h = item.height != 0 ? item.height : font->lineHeight();
    item.drawRect = {item.x, item.y, item.x + w, item.y + h};
    return item.drawRect;
}

// A text moved from x = 10 to x = 20 finds no match, so its new place is marked in the first loop;
// the old item stays in the previous list, and the second loop marks its place. Matched texts
// leave that list, so afterwards it holds only those that are gone.
void CTextLayer::AddDirtyRects(COptiDraw& optiDraw) {
    if (m_Surface.GetSurface() == nullptr) return;
    for (int i = 0; i < m_nCount; ++i) {
        TextItem& item = (*m_pItems)[i];
        if (RemoveFromPrev(item)) continue;
        optiDraw.AddDirtyRect(styled(MeasureItem(item), item.style));
    }
    for (int i = 0; i < m_nPrevCount; ++i) {
        // Measured again: a text kept through unchanged frames was not drawn in them, so its
        // drawn rectangle may be empty.
        TextItem gone = (*m_pPrevItems)[i];
        optiDraw.AddDirtyRect(styled(MeasureItem(gone), gone.style));
    }
}

void CTextLayer::Render(bool blit) {
    // Drawing must come before KeepList, which overwrites the list HasChanged compares with, and
    // KeepList before ClearList, which sets the count it copies by. With blit false the texts are
    // still drawn and kept.
    if (HasChanged()) DrawTexts();
    if (blit) BlitToBackBuffer();
    KeepList();
    ClearList();
    // Set last, so that DrawTexts above sees only whether an earlier Render ran in this frame.
    m_bRenderedThisFrame = true;
}

void CTextLayer::KeepList() {
    std::copy(m_pItems->begin(), m_pItems->begin() + m_nCount, m_pPrevItems->begin());
    m_nPrevCount = m_nCount;
}

void CTextLayer::DrawTexts() {
    plat::Surface* surface = m_Surface.GetSurface();
    // A later text command of the same frame finds no texts and lays the same ones over
    // again; a frame without texts at all clears them.
    if (surface == nullptr || (m_nCount == 0 && m_bRenderedThisFrame)) return;
    // Only what the last texts covered is not yet the key colour.
    if (!plat::isEmpty(m_InkBounds)) plat::fillRect(*surface, m_InkBounds, surface->colorKey());
    // Reset only after the fill has used the old bounds; DrawItem then lets them grow with each
    // text.
    m_InkBounds = {};
    for (int i = 0; i < m_nCount; ++i) DrawItem((*m_pItems)[i]);
}

void CTextLayer::DrawItem(TextItem& item) {
    plat::Surface& surface = *m_Surface.GetSurface();
    const plat::Rect box = MeasureItem(item);
    const plat::RasterFont& font = *GetFont(item.fontSize, item.bold != 0);
    // Every '&' doubled, so that it is shown and not taken for a mnemonic.
    std::string shown;
    // "a & b" becomes "a && b". Going byte by byte is sound in CP949, where the second byte of a
    // character is never '&'.
    for (const char* p = item.text; *p != '\0'; ++p) {
        shown.push_back(*p);
        if (*p == '&') shown.push_back('&');
    }
    const int bpp = surface.bitsPerPixel();
    const auto draw = [&](int dx, int dy, std::uint32_t argb) {
        const plat::Rect r{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
        plat::drawText(surface, font, shown, r, plat::rgbToPixel(argb & 0xFFFFFF, bpp),
                       item.format);
    };
    // Shadow and outline are drawn first, so the text itself covers them. The outline is the same
    // text drawn at all eight neighbouring pixels.
    if (item.style == TEXT_STYLE_SHADOW) {
        draw(1, 1, item.shadowColor);
    } else if (item.style == TEXT_STYLE_OUTLINE) {
        static constexpr int kOffsets[8][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1},
                                               {0, 1},   {0, -1}, {1, 0},  {-1, 0}};
        for (const auto& o : kOffsets) draw(o[0], o[1], item.shadowColor);
    }
    draw(0, 0, item.color);
    // An unclipped text may run past its box, so the whole surface counts as inked. Otherwise the
    // box grows by one pixel on each side whatever the style, which is enough for the outline
    // offsets.
    const plat::Rect inked =
        (item.format & plat::DT_NOCLIP) ? surface.bounds() : styled(box, TEXT_STYLE_OUTLINE);
    m_InkBounds = plat::intersect(unite(m_InkBounds, inked), surface.bounds());
}

void CTextLayer::BlitToBackBuffer() {
    plat::Surface* back = m_pDisplay ? m_pDisplay->GetBackBuffer() : nullptr;
    const plat::Surface* surface = m_Surface.GetSurface();
    if (back == nullptr || surface == nullptr || plat::isEmpty(m_InkBounds)) return;
    // The rest of the surface is the key colour, so only the inked part is laid over.
    const plat::Rect part = plat::intersect(m_InkBounds, back->bounds());
    if (!plat::isEmpty(part)) plat::blitFast(*back, part.left, part.top, *surface, part, true);
}

// After this, no text may be drawn until Init has filled the table again, as DrawItem uses its
// font without a null test.
void CTextLayer::DeleteFonts() {
    for (auto& font : m_Fonts) font.reset();
}

// The font belongs to the layer, so the pointer must not outlive DeleteFonts or another Init.
const plat::RasterFont* GetTextFont(int fontSize, bool bold) {
    return gTextLayer ? gTextLayer->GetFont(fontSize, bold) : nullptr;
}
