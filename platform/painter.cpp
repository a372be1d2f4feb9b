#include "platform/painter.h"

#include <algorithm>
#include <optional>

#include "platform/trace.h"

namespace plat {

namespace {

using i64 = std::int64_t;

// Stretched sides longer than this are not drawn: no picture or window comes near, and it
// keeps the scaling products in range.
constexpr i64 kMaxStretchSide = i64{1} << 28;

// A rectangle in 64 bits, so that moving it by the origin cannot overflow.
struct Box {
    i64 left, top, right, bottom;
    i64 width() const { return right - left; }
    i64 height() const { return bottom - top; }
};

Box onTarget(const Rect& r, Point origin) {
    return {i64{r.left} + origin.x, i64{r.top} + origin.y, i64{r.right} + origin.x,
            i64{r.bottom} + origin.y};
}

Rect within(const Rect& area, const Box& b) {
    const i64 left = std::max<i64>(b.left, area.left), top = std::max<i64>(b.top, area.top);
    const i64 right = std::min<i64>(b.right, area.right);
    const i64 bottom = std::min<i64>(b.bottom, area.bottom);
    if (right <= left || bottom <= top) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
            static_cast<int>(bottom)};
}

// One axis of an unscaled copy of `length` pixels from `source` to `destination`, cut to the
// source [0, sourceSize) and the area [areaStart, areaEnd). False when nothing is left.
bool clipAxis(i64& destination, i64& source, i64& length, i64 sourceSize, i64 areaStart,
              i64 areaEnd) {
    const i64 skip = std::max({i64{0}, -source, areaStart - destination});
    destination += skip;
    source += skip;
    length = std::min({length - skip, sourceSize - source, areaEnd - destination});
    return length > 0;
}

// Nearest-neighbour copy of `from` (source coordinates) onto `to` (target coordinates): each
// target pixel inside the area takes the source pixel it maps to, unless that one lies outside
// the source or has the key colour.
void mappedBlit(Surface& target, const Rect& area, const Box& to, const Surface& source,
                const Box& from, std::optional<std::uint32_t> key) {
    const i64 dw = to.width(), dh = to.height(), sw = from.width(), sh = from.height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (std::max({dw, dh, sw, sh}) > kMaxStretchSide) {
        trace("painter: stretch of %lld x %lld to %lld x %lld not drawn",
              static_cast<long long>(sw), static_cast<long long>(sh), static_cast<long long>(dw),
              static_cast<long long>(dh));
        return;
    }
    const Rect visible = within(area, to);
    if (isEmpty(visible)) return;
    std::vector<int> columns(static_cast<std::size_t>(visible.width()), -1);
    for (int x = visible.left; x < visible.right; ++x) {
        const i64 sx = from.left + (x - to.left) * sw / dw;
        if (sx >= 0 && sx < source.width()) columns[x - visible.left] = static_cast<int>(sx);
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        const i64 sy = from.top + (y - to.top) * sh / dh;
        if (sy < 0 || sy >= source.height()) continue;
        const std::uint32_t* s = source.row32(static_cast<int>(sy));
        std::uint32_t* d = target.row32(y) + visible.left;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] < 0) continue;
            const std::uint32_t v = s[columns[i]];
            if (!key || (v & 0xFFFFFF) != *key) d[i] = v;
        }
    }
}

}  // namespace

Painter::Painter(Surface& target, Point origin, const Rect& clip)
    : m_target(target), m_origin(origin), m_clip(clip) {}

Rect Painter::area() const {
    if (m_target.bitsPerPixel() != 32) return {};
    return intersect(m_clip, m_target.bounds());
}

void Painter::bitBlt(int x, int y, int width, int height, const Bitmap& source, int sourceX,
                     int sourceY) {
    const Rect a = area();
    if (!source.valid() || isEmpty(a)) return;
    i64 dx = i64{x} + m_origin.x, dy = i64{y} + m_origin.y;
    i64 sx = sourceX, sy = sourceY, w = width, h = height;
    if (!clipAxis(dx, sx, w, source.width(), a.left, a.right) ||
        !clipAxis(dy, sy, h, source.height(), a.top, a.bottom)) {
        return;
    }
    const Rect from{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sx + w),
                    static_cast<int>(sy + h)};
    blitFast(m_target, static_cast<int>(dx), static_cast<int>(dy), source.surface(), from, false);
}

void Painter::stretchBlt(const Rect& destination, const Bitmap& source, const Rect& sourceRect) {
    if (!source.valid()) return;
    mappedBlit(m_target, area(), onTarget(destination, m_origin), source.surface(),
               onTarget(sourceRect, {}), std::nullopt);
}

void Painter::transparentBlt(const Rect& destination, const Bitmap& source, const Rect& sourceRect,
                             ColorRef key) {
    if (!source.valid()) return;
    mappedBlit(m_target, area(), onTarget(destination, m_origin), source.surface(),
               onTarget(sourceRect, {}), colorRefToRgb(key));
}

void Painter::fillRect(const Rect& rect, ColorRef color) {
    const Rect r = within(area(), onTarget(rect, m_origin));
    if (!isEmpty(r)) plat::fillRect(m_target, r, colorRefToRgb(color));
}

}  // namespace plat
