#pragma once
// For the layer's own drawing code only: the SDL side of top-level windows.
#include <cstdint>

#include "platform/ui_window.h"

struct SDL_Window;

namespace plat {

// Starts SDL's video (once) and the input source; false when there is no display.
bool startSdlVideo();

// The SDL window of a top-level window, or nullptr.
SDL_Window* sdlWindow(const Window& topLevel);
// The top-level window of an SDL window id, or nullptr.
Window* windowFromSdlId(std::uint32_t id);

// Where a picture of pictureWidth x pictureHeight is drawn inside an output of outputWidth x
// outputHeight: as large as fits with its shape kept, centred. Drawing and mouse input use
// the same rectangle.
Rect fitPicture(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight);

// Where a picture goes in an SDL window, in the window's coordinates (those of its mouse
// events): fitted to the window's present size, so the picture of a window in full screen is
// scaled and centred, that of a window in its own size is the window.
Rect pictureRectInOutput(SDL_Window* sdl, int pictureWidth, int pictureHeight);
// The same for a top-level window and its picture (its own size).
Rect pictureRectInOutput(const Window& topLevel);
// A rectangle of a picture of pictureWidth x pictureHeight in the output pixels of the window
// that shows the picture at pictureInOutput.
Rect pictureToOutput(const Rect& rect, const Rect& pictureInOutput, int pictureWidth,
                     int pictureHeight);

}  // namespace plat

namespace plat {
// The input code records which top-level window has the keyboard focus of the desktop.
void setActiveWindow(Window* window);
}  // namespace plat
