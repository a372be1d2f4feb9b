#pragma once
#include <algorithm>

#include "platform/ui_window.h"

namespace plat {

// Rectangles are right and bottom exclusive.
inline bool isEmpty(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

inline bool containsRect(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The common part of two rectangles; all zero when they do not meet.
inline Rect intersect(const Rect& a, const Rect& b) {
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return isEmpty(r) ? Rect{} : r;
}

}  // namespace plat
