/*
 * Works out where a picture lands inside a window and converts rectangles of the picture to window
 * pixels. The window's size is read from SDL on each call and handed to one integer fitting
 * routine, whose result is what pictureToOutput expects as its second argument. Nothing is kept
 * between calls, so a rectangle obtained before a resize has to be asked for again.
 */
#include "platform/sdl_window_access.h"

#include <SDL.h>

namespace plat {

Rect fitPicture(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        return Rect{0, 0, pictureWidth, pictureHeight};
    }
    // Compare the two scales without rounding: out.w / pic.w against out.h / pic.h.
    long long byWidth = static_cast<long long>(outputWidth) * pictureHeight;
    long long byHeight = static_cast<long long>(outputHeight) * pictureWidth;
    int w, h;
    // The smaller scale wins, so neither side overflows the output. An 800x600 picture in
    // 1920x1080 compares 1152000 with 864000, takes the full height, gets width 1440 and starts at
    // x = 240.
    if (byWidth <= byHeight) {
        w = outputWidth;
        h = static_cast<int>(static_cast<long long>(pictureHeight) * outputWidth / pictureWidth);
    } else {
        h = outputHeight;
        w = static_cast<int>(static_cast<long long>(pictureWidth) * outputHeight / pictureHeight);
    }
    int x = (outputWidth - w) / 2;
    int y = (outputHeight - h) / 2;
    return Rect{x, y, x + w, y + h};
}

Rect pictureRectInOutput(SDL_Window* sdl, int pictureWidth, int pictureHeight) {
    if (sdl == nullptr) return Rect{0, 0, pictureWidth, pictureHeight};
    // The size SDL has now, not the one asked for: a window manager may have had its say.
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    return fitPicture(w, h, pictureWidth, pictureHeight);
}

Rect pictureRectInOutput(const Window& topLevel) {
    const Rect picture = topLevel.clientRect();
    return pictureRectInOutput(sdlWindow(topLevel), picture.width(), picture.height());
}

Rect pictureToOutput(const Rect& rect, const Rect& pictureInOutput, int pictureWidth,
                     int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return rect;
    // Edges are mapped one by one, not as position plus size, so rectangles that touch in the
    // picture still touch after rounding.
    const auto x = [&](int v) {
        return pictureInOutput.left + static_cast<int>(static_cast<long long>(v) *
                                                       pictureInOutput.width() / pictureWidth);
    };
    const auto y = [&](int v) {
        return pictureInOutput.top + static_cast<int>(static_cast<long long>(v) *
                                                      pictureInOutput.height() / pictureHeight);
    };
    return Rect{x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

}  // namespace plat
