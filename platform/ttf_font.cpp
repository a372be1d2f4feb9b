/*
 * Draws CP949 text with two TrueType faces, one for Latin and one for Hangul, which fontconfig
 * finds and SDL_ttf renders without grey levels. openTtfFont sizes both faces and hands them to a
 * TtfFont, which owns them together with one use of the library. Drawing turns a text into a
 * cached line mask built from cached glyphs, while measuring needs the glyphs alone. Const methods
 * fill both caches without a lock, so one font must not be used by two threads at once.
 */
#include "platform/ttf_font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/encoding.h"
#include "platform/trace.h"

namespace plat {

namespace {

// SDL_ttf stays initialised while any font lives.
class TtfLibrary {
public:
    // Each success needs one matching release. A failed TTF_Init leaves the count at 0, so the
    // next call tries again.
    static bool acquire() {
        if (s_users == 0 && TTF_Init() != 0) {
            trace("fonts: TTF_Init failed: %s", TTF_GetError());
            return false;
        }
        ++s_users;
        return true;
    }
    // Fonts must be closed before their use is released, because the last release shuts the
    // library down.
    static void release() {
        if (--s_users == 0) TTF_Quit();
    }

private:
    static inline int s_users = 0;
};

// The file of a fontconfig pattern, when the match really is of the wanted family.
std::string findFontFile(const char* pattern, const char* family) {
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (pat == nullptr) return file;
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match != nullptr) {
        FcChar8* matchFamily = nullptr;
        FcChar8* matchFile = nullptr;
        // Fontconfig offers its nearest font when the family is missing, so the name is checked.
        // Containing the family is enough: "DejaVu Sans Condensed" passes for "DejaVu Sans".
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &matchFile) == FcResultMatch &&
            std::strstr(reinterpret_cast<const char*>(matchFamily), family) != nullptr) {
            // The string belongs to the match, so it is copied before the match is destroyed.
            file = reinterpret_cast<const char*>(matchFile);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

// The largest size of the face whose line fits the cell height.
TTF_Font* openSized(const std::string& file, int cellHeight) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), cellHeight);
    if (font == nullptr) return nullptr;
    // A face's line is often taller than its nominal size, so the size steps down from the cell
    // height. If sizes 16, 15 and 14 give lines of 19, 17 and 16, a cell of 16 ends at 14. The
    // search stops at size 4 even if the line is still too tall.
    for (int size = cellHeight; size > 4 && TTF_FontHeight(font) > cellHeight; --size) {
        TTF_SetFontSize(font, size - 1);
    }
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    return font;
}

// Decodes the first character only; an empty string gives 0 and a stray continuation byte '?'. The
// bytes EA B0 80 give 0xA000 + 0xC00 + 0 = 0xAC00.
std::uint32_t decodeUtf8(const std::string& s) {
    if (s.empty()) return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (b(0) < 0x80) return b(0);
    if (b(0) >= 0xF0 && s.size() >= 4) {
        return (b(0) & 7u) << 18 | (b(1) & 63u) << 12 | (b(2) & 63u) << 6 | (b(3) & 63u);
    }
    if (b(0) >= 0xE0 && s.size() >= 3) return (b(0) & 15u) << 12 | (b(1) & 63u) << 6 | (b(2) & 63u);
    if (b(0) >= 0xC0 && s.size() >= 2) return (b(0) & 31u) << 6 | (b(1) & 63u);
    return '?';
}

struct Glyph {
    int advance = 0;
    // Negative when the glyph's face rises higher above the baseline than the Latin one: ascents
    // of 14 (Latin) and 16 (Hangul) give -2.
    int top = 0;  // rows from the line's top to the mask's first row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> mask;  // 1 where the glyph has ink
};

// Takes over both open fonts and the library use acquired for them; the destructor gives back all
// three.
class TtfFont final : public RasterFont {
public:
    TtfFont(TTF_Font* latin, TTF_Font* hangul, int cellHeight)
        : m_latin(latin), m_hangul(hangul), m_cellHeight(cellHeight) {}
    ~TtfFont() override {
        TTF_CloseFont(m_latin);
        TTF_CloseFont(m_hangul);
        TtfLibrary::release();
    }

    // The sum of the advances, which can be less than the mask's width when the last glyph reaches
    // past its own advance.
    int textWidth(std::string_view cp949) const override {
        int width = 0;
        forEachChar(cp949, [&](std::uint16_t code) { width += glyph(code).advance; });
        return width;
    }

    int lineHeight() const override { return m_cellHeight; }

    void drawLine(Surface& target, int x, int y, std::string_view cp949, std::uint32_t pixel,
                  const Rect& clip) const override {
        // Keeps the pixels written inside the target, whatever the caller's clip is.
        const Rect area = intersect(clip, target.bounds());
        const LineRun& run = lineRun(cp949);
        // These are columns of the mask, not of the target: with x at -5 and the area starting at
        // 0, drawing begins at mask column 5.
        const int from = std::max(0, area.left - x), to = std::min(run.width, area.right - x);
        if (from >= to) return;
        for (int ry = std::max(0, area.top - y); ry < std::min(m_cellHeight, area.bottom - y);
             ++ry) {
            const std::uint8_t* m = run.mask.data() + static_cast<std::size_t>(ry) * run.width;
            if (target.bytesPerPixel() == 4) {
                std::uint32_t* row = target.row32(y + ry) + x;
                // Every pixel read and written: the loop runs several pixels at a time.
                for (int i = from; i < to; ++i) {
                    const std::uint32_t old = row[i];
                    row[i] = m[i] ? pixel : old;
                }
            } else {
                for (int i = from; i < to; ++i) {
                    if (m[i]) target.setPixel(x + i, y + ry, pixel);
                }
            }
        }
    }

private:
    template <typename Fn>
    static void forEachChar(std::string_view cp949, Fn&& fn) {
        for (std::size_t i = 0; i < cp949.size(); ++i) {
            const auto lead = static_cast<unsigned char>(cp949[i]);
            // The bytes B0 A1 become the one code 0xB0A1. A lead byte at the very end has no
            // partner and is passed on alone.
            if (isCp949Lead(lead) && i + 1 < cp949.size()) {
                fn(static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(cp949[++i])));
            } else {
                fn(lead);
            }
        }
    }

    // A line's ink as one cell-high mask: the texts of a frame are mostly the lines of the
    // frame before, and one mask is drawn far faster than its glyphs one by one.
    struct LineRun {
        int width = 0;
        std::vector<std::uint8_t> mask;
    };
    static constexpr std::size_t kMaxLineRuns = 512;

    // The reference holds until a later call empties the cache; adding entries does not move those
    // already in the map.
    const LineRun& lineRun(std::string_view cp949) const {
        const std::string key(cp949);
        if (auto it = m_lineRuns.find(key); it != m_lineRuns.end()) return it->second;
        // Bounded: a full cache starts over rather than growing with every text ever shown.
        if (m_lineRuns.size() >= kMaxLineRuns) m_lineRuns.clear();
        LineRun run;
        int pen = 0;
        forEachChar(cp949, [&](std::uint16_t code) {
            const Glyph& g = glyph(code);
            // A glyph may be wider than its advance, so the widest reach counts. Widths 7 and 9
            // with advances 6 and 8 give max(7, 6 + 9) = 15, though the pen ends at 14.
            run.width = std::max(run.width, pen + g.width);
            pen += g.advance;
        });
        run.mask.assign(static_cast<std::size_t>(run.width) * m_cellHeight, 0);
        pen = 0;
        forEachChar(cp949, [&](std::uint16_t code) {
            const Glyph& g = glyph(code);
            // Glyphs of the Hangul face stay inside the line's cell.
            const int first = std::max(0, -g.top), last = std::min(g.height, m_cellHeight - g.top);
            // The bounds are rows of the glyph. With top -2, height 20 and a cell of 16, rows 2 to
            // 17 are copied to line rows 0 to 15.
            for (int gy = first; gy < last; ++gy) {
                const std::uint8_t* m = g.mask.data() + static_cast<std::size_t>(gy) * g.width;
                std::uint8_t* out =
                    run.mask.data() + static_cast<std::size_t>(g.top + gy) * run.width + pen;
                // Combined rather than assigned, because a glyph's box may overlap its neighbour's
                // and must not erase the ink there.
                for (int gx = 0; gx < g.width; ++gx) out[gx] |= m[gx];
            }
            pen += g.advance;
        });
        return m_lineRuns.emplace(key, std::move(run)).first->second;
    }

    const Glyph& glyph(std::uint16_t code) const {
        auto it = m_glyphs.find(code);
        if (it != m_glyphs.end()) return it->second;
        // A glyph without ink is stored as well, so a character that cannot be rendered is tried
        // once only. The 16-bit code bounds this cache.
        return m_glyphs.emplace(code, render(code)).first->second;
    }

    Glyph render(std::uint16_t code) const {
        Glyph g;
        if (code < 0x20) return g;  // control characters take no room
        // High byte first, as in the text; a one-byte code uses the second element alone.
        char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        const std::string utf8 =
            code > 0xFF ? cp949ToUtf8({bytes, 2}) : cp949ToUtf8({bytes + 1, 1});
        const std::uint32_t cp = decodeUtf8(utf8);
        TTF_Font* font = m_latin;
        // The Latin face is preferred where both have the character, and is also kept when neither
        // has it.
        if (!TTF_GlyphIsProvided32(m_latin, cp) && TTF_GlyphIsProvided32(m_hangul, cp)) {
            font = m_hangul;
        }
        int minx, maxx, miny, maxy, advance = 0;
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
            g.advance = advance;
        }
        SDL_Surface* s = TTF_RenderUTF8_Solid(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        // Without a picture the glyph still keeps its advance, so the pen moves on.
        if (s == nullptr) return g;
        g.width = s->w;
        g.height = s->h;
        // Lines share the Latin face's baseline.
        g.top = TTF_FontAscent(m_latin) - TTF_FontAscent(font);
        g.mask.resize(static_cast<std::size_t>(g.width) * g.height);
        if (SDL_LockSurface(s) == 0) {
            for (int yy = 0; yy < g.height; ++yy) {
                // Rows lie pitch bytes apart, which can be more than the width. A solid rendering
                // has one byte per pixel, with 0 for the background.
                const auto* row = static_cast<const std::uint8_t*>(s->pixels) + yy * s->pitch;
                for (int xx = 0; xx < g.width; ++xx) {
                    g.mask[static_cast<std::size_t>(yy) * g.width + xx] = row[xx] != 0;
                }
            }
            SDL_UnlockSurface(s);
        }
        SDL_FreeSurface(s);
        return g;
    }

    TTF_Font* m_latin;
    TTF_Font* m_hangul;
    int m_cellHeight;
    mutable std::unordered_map<std::uint16_t, Glyph> m_glyphs;
    mutable std::unordered_map<std::string, LineRun> m_lineRuns;
};

}  // namespace

// Gives null for a height of 0 or less, a missing font file or a face that does not open. The
// display face is bold in itself, so the bold flag changes only the other.
std::unique_ptr<RasterFont> openTtfFont(TtfFace face, int cellHeight, bool bold) {
    if (cellHeight <= 0) return nullptr;
    const bool display = face == TtfFace::Display;
    const std::string latinFile = findFontFile(
        display ? "DejaVu Sans Condensed:bold" : (bold ? "DejaVu Sans:bold" : "DejaVu Sans"),
        "DejaVu Sans");
    const std::string hangulFile =
        findFontFile(display || bold ? "NanumGothic:bold" : "NanumGothic", "NanumGothic");
    if (latinFile.empty() || hangulFile.empty()) {
        trace("fonts: DejaVu Sans or NanumGothic not found");
        return nullptr;
    }
    // Acquired after both files are found, so the returns above have nothing to release.
    if (!TtfLibrary::acquire()) return nullptr;
    TTF_Font* latin = openSized(latinFile, cellHeight);
    TTF_Font* hangul = openSized(hangulFile, cellHeight);
    if (latin == nullptr || hangul == nullptr) {
        trace("fonts: cannot open %s or %s: %s", latinFile.c_str(), hangulFile.c_str(),
              TTF_GetError());
        // One face may have opened although the other failed; it is closed before the library use
        // is released.
        if (latin != nullptr) TTF_CloseFont(latin);
        if (hangul != nullptr) TTF_CloseFont(hangul);
        TtfLibrary::release();
        return nullptr;
    }
    // From here on the TtfFont's destructor does the closing and the release.
    return std::make_unique<TtfFont>(latin, hangul, cellHeight);
}

}  // namespace plat
