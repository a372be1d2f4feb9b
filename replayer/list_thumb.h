#pragma once

// Where the thumbs of the viewer's list bars sit and how a drag maps to scrolling. n is the
// list's scroll limit on the bar's axis and pos its position; with nothing to scroll (n = 0)
// the thumb rests at the start of its track.
inline constexpr int kThumbLength = 66;
inline constexpr int kListRowPixels = 16;

// The vertical thumb's top in a bar h pixels high: within [32, h - 98].
int VerticalThumbTop(int h, int n, int pos);
// The horizontal thumb's left in a bar w pixels wide: within [16, w - 82].
int HorizontalThumbLeft(int w, int n, int pos);
// Keeps a thumb inside its track.
int ClampVerticalThumb(int h, int top);
int ClampHorizontalThumb(int w, int left);
// The pixels to scroll the list by while the thumb is dragged to the mouse at y (or x).
int VerticalDragPixels(int h, int n, int pos, int y);
int HorizontalDragPixels(int w, int n, int pos, int x);
