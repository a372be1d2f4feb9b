/*
 * Works out with plain rectangle arithmetic where a drag outline shows inside the window and which
 * pieces of it may be painted. DragFrameStrips turns the outline into two strips in client
 * coordinates, and StripGaps cuts a strip at the rectangles that must stay untouched. Nothing is
 * drawn and no state is kept here; the painting is left to the caller.
 */
#include "core/app/drag_frame.h"

#include <algorithm>

#include "core/app/screen_size.h"

namespace {

// Right and bottom edges count as outside, so two adjoining rectangles never share a point.
bool Inside(const plat::Rect& w, int x, int y) {
    return x >= w.left && x < w.right && y >= w.top && y < w.bottom;
}

}  // namespace

bool IsInDragStrip(int x, int y) {
    return x >= 0 && x < 800 && y >= 0 && y < 27;
}

std::optional<DragStrips> DragFrameStrips(const plat::Rect& w, const plat::Rect& o) {
    const int l = o.left - w.left;
    const int t = o.top - w.top;
    const int r = o.right - w.left;
    const int b = o.bottom - w.top;
    // With the window at (100, 100) and the outline's corner at (150, 130), l is 50 and t is 30:
    // the strips are {50, 30, 1024, 32} and {50, 30, 52, 768}.
    if (Inside(w, o.left, o.top)) {
        const int x = std::max(0, l);
        const int y = std::max(0, t);
        return DragStrips{{x, y, SCREEN_WIDTH, y + 2}, {x, y, x + 2, SCREEN_HEIGHT}};
    }
    if (Inside(w, o.right, o.bottom)) return DragStrips{{0, b - 2, r, b}, {r - 2, 0, r, b}};
    if (Inside(w, o.right, o.top)) {
        return DragStrips{{0, t, r, t + 2}, {r - 2, t, r, SCREEN_HEIGHT}};
    }
    if (Inside(w, o.left, o.bottom)) {
        return DragStrips{{l, b - 2, SCREEN_WIDTH, b}, {l, 0, l + 2, b}};
    }
    return std::nullopt;
}

std::vector<plat::Rect> StripGaps(const plat::Rect& strip, const plat::Rect* rects, int count,
                                  bool vertical) {
    std::vector<plat::Rect> cuts;
    for (int i = 0; i < count; ++i) {
        const plat::Rect cut = plat::intersect(strip, rects[i]);
        if (!plat::isEmpty(cut)) cuts.push_back(cut);
    }
    if (cuts.empty()) return {strip};
    // Along the strip: top and bottom of a vertical one, left and right of a horizontal one.
    const auto start = [vertical](const plat::Rect& r) { return vertical ? r.top : r.left; };
    const auto end = [vertical](const plat::Rect& r) { return vertical ? r.bottom : r.right; };
    const auto piece = [&](int from, int to) {
        return vertical ? plat::Rect{strip.left, from, strip.right, to}
                        : plat::Rect{from, strip.top, to, strip.bottom};
    };
    std::vector<plat::Rect> gaps;
    if (start(cuts.front()) > start(strip))
        gaps.push_back(piece(start(strip), start(cuts.front())));
    // Overlapping or touching cuts leave no piece between them: cuts 100..300 and 250..400 of a
    // strip 0..1024 give 0..100 and 400..1024. The cuts are not sorted, so the rectangles must
    // come in order along the strip.
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (start(cuts[i + 1]) > end(cuts[i]))
            gaps.push_back(piece(end(cuts[i]), start(cuts[i + 1])));
    }
    if (end(cuts.back()) < end(strip)) gaps.push_back(piece(end(cuts.back()), end(strip)));
    return gaps;
}
