/*
 * Copies a pixel array into an SDL surface with alpha and sets it as a window's icon, once the
 * pixel count is known to match width times height.
 */
#include "platform/window_icon.h"

#include <SDL.h>

#include "platform/sdl_window_access.h"

namespace plat {

bool setWindowIcon(Window& topLevel, int width, int height,
                   const std::vector<std::uint32_t>& pixels) {
    SDL_Window* window = sdlWindow(topLevel);
    if (!window || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * height) {
        return false;
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return false;
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may exceed width * 4, so rows are stepped in bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) +
                                                     y * icon->pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
            // Pure blue gets alpha 0; 0x123456 becomes the opaque 0xFF123456.
            row[x] = rgb == 0x0000FF ? 0 : 0xFF000000 | rgb;
        }
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace plat
