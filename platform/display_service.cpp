/*
 * Answers questions about the desktop's display through SDL and passes full-screen requests on to
 * the window itself.
 */
#include "platform/display_service.h"

#include <SDL.h>

#include "platform/sdl_window_access.h"

namespace plat {
namespace {

class SdlDisplayService final : public DisplayService {
public:
    DesktopMode desktopMode() override {
        SDL_DisplayMode mode{};
        // SDL_GetDesktopDisplayMode returns 0 on success; if it or the video start fails, all four
        // fields are 0.
        if (!startSdlVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return DesktopMode{};
        return DesktopMode{mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format)),
                           mode.refresh_rate};
    }
    bool setFullScreen(Window& window, bool on) override { return window.setFullScreen(on); }
};

}  // namespace

DisplayService& DisplayService::system() {
    static SdlDisplayService service;
    return service;
}

}  // namespace plat
