/*
 * Converts between scroll positions and thumb pixels through the ratio of track pixels to the
 * scroll limit.
 */
#include "replayer/list_thumb.h"

int ClampVerticalThumb(int h, int top) {
    // 98 is the 32-pixel end plus the 66-pixel thumb: at h 400 the top stops at 302. The start
    // limit is applied last, so it wins in a bar too short for both.
    if (top + kThumbLength > h - 32) top = h - 98;
    return top < 32 ? 32 : top;
}

int ClampHorizontalThumb(int w, int left) {
    if (left + kThumbLength > w - 16) left = w - 82;
    return left < 16 ? 16 : left;
}

int VerticalThumbTop(int h, int n, int pos) {
    if (n <= 0) return ClampVerticalThumb(h, 32);
    const double ratio = static_cast<double>(h - kThumbLength) / n;
    return ClampVerticalThumb(h, static_cast<int>(ratio * pos) + 32);
}

int HorizontalThumbLeft(int w, int n, int pos) {
    if (n <= 0) return ClampHorizontalThumb(w, 16);
    const double ratio = static_cast<double>(w - 16) / n;
    return ClampHorizontalThumb(w, static_cast<int>(ratio * pos) + 15);
}

int VerticalDragPixels(int h, int n, int pos, int y) {
    if (n <= 0 || h <= 98) return 0;
    const double ratio = static_cast<double>(h - 98) / n;
    // With h 398, n 100 and y 215 the ratio is 3 and the target row 50; from pos 40 that is 10
    // rows, or 160 pixels.
    return (static_cast<int>((y - 33 - 32) / ratio) - pos) * kListRowPixels;
}

int HorizontalDragPixels(int w, int n, int pos, int x) {
    if (n <= 0 || w <= 16) return 0;
    const double ratio = static_cast<double>(w - 16) / n;
    return static_cast<int>((x - 33) / ratio) - pos;
}
