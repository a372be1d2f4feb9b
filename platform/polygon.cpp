#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/painter.h"
#include "platform/trace.h"

namespace plat {

namespace {

using i64 = std::int64_t;

// Points further out than this are far beyond any window; a polygon reaching them is not
// drawn, which keeps the edge arithmetic exact and in range.
constexpr i64 kFar = i64{1} << 28;
// Wider pens are drawn this wide: each outline pixel becomes a square of the pen's width.
constexpr int kMaxPenWidth = 64;

struct Vertex {
    i64 x, y;
};

// Puts pixels of one colour with the raster operation, only inside the area.
class Plotter {
public:
    Plotter(Surface& target, const Rect& area, ColorRef color, RasterOp op)
        : m_target(target), m_area(area), m_rgb(colorRefToRgb(color)), m_op(op) {}

    const Rect& area() const { return m_area; }

    // Pixels [left, right) of row y, cut to the area.
    void span(i64 y, i64 left, i64 right) {
        if (y < m_area.top || y >= m_area.bottom) return;
        const int from = static_cast<int>(std::max<i64>(left, m_area.left));
        const int to = static_cast<int>(std::min<i64>(right, m_area.right));
        std::uint32_t* row = m_target.row32(static_cast<int>(y));
        for (int x = from; x < to; ++x) row[x] = m_op == RasterOp::MaskPen ? row[x] & m_rgb : m_rgb;
    }

private:
    Surface& m_target;
    Rect m_area;
    std::uint32_t m_rgb;
    RasterOp m_op;
};

// Even-odd (ALTERNATE) fill: a pixel is inside when its centre is.
void fill(const std::vector<Vertex>& points, Plotter& plot) {
    i64 top = points[0].y, bottom = points[0].y;
    for (const Vertex& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max<i64>(top, plot.area().top);
    bottom = std::min<i64>(bottom, plot.area().bottom);
    std::vector<double> crossings;
    for (i64 y = top; y < bottom; ++y) {
        const double centre = static_cast<double>(y) + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vertex& a = points[i];
            const Vertex& b = points[(i + 1) % points.size()];
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(static_cast<double>(a.x) + (centre - static_cast<double>(a.y)) *
                                                               static_cast<double>(b.x - a.x) /
                                                               static_cast<double>(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            plot.span(y, static_cast<i64>(std::ceil(crossings[i] - 0.5)),
                      static_cast<i64>(std::ceil(crossings[i + 1] - 0.5)));
        }
    }
}

// a + round(t * delta / steps), halves rounded up.
i64 along(i64 a, i64 t, i64 delta, i64 steps) {
    const i64 num = 2 * t * delta + steps;
    const i64 den = 2 * steps;
    return a + (num >= 0 ? num / den : -((-num + den - 1) / den));
}

// The pixels of a line from a towards b, b itself left out (the next edge starts there).
// Only the steps near the area are walked.
void stroke(Vertex a, Vertex b, int width, Plotter& plot) {
    const i64 dx = b.x - a.x, dy = b.y - a.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const i64 steps = xMajor ? std::abs(dx) : std::abs(dy);
    if (steps == 0) return;
    const i64 start = xMajor ? a.x : a.y;
    const i64 direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const i64 low = (xMajor ? plot.area().left : plot.area().top) - width;
    const i64 high = (xMajor ? plot.area().right : plot.area().bottom) + width;
    // Steps t whose major coordinate start + direction * t lies in [low, high).
    i64 first = direction > 0 ? low - start : start - high + 1;
    i64 last = direction > 0 ? high - start : start - low + 1;
    first = std::max<i64>(first, 0);
    last = std::min(last, steps);
    const i64 half = width / 2;
    for (i64 t = first; t < last; ++t) {
        const i64 major = start + direction * t;
        const i64 minor = xMajor ? along(a.y, t, dy, steps) : along(a.x, t, dx, steps);
        const i64 x = xMajor ? major : minor, y = xMajor ? minor : major;
        for (i64 row = y - half; row < y - half + width; ++row)
            plot.span(row, x - half, x - half + width);
    }
}

}  // namespace

void Painter::polygon(std::span<const Point> points, const Pen& pen, const Brush& brush,
                      RasterOp op) {
    const Rect a = area();
    if (points.size() < 2 || isEmpty(a)) return;
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Point& p : points) {
        const Vertex v{i64{p.x} + m_origin.x, i64{p.y} + m_origin.y};
        if (std::abs(v.x) > kFar || std::abs(v.y) > kFar) {
            trace("painter: polygon point (%d, %d) too far out; not drawn", p.x, p.y);
            return;
        }
        vertices.push_back(v);
    }
    if (!brush.null) {
        Plotter plot(m_target, a, brush.color, op);
        fill(vertices, plot);
    }
    if (!pen.null) {
        Plotter plot(m_target, a, pen.color, op);
        const int width = std::clamp(pen.width, 1, kMaxPenWidth);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            stroke(vertices[i], vertices[(i + 1) % vertices.size()], width, plot);
        }
    }
}

}  // namespace plat
