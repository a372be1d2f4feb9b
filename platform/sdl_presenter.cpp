#include "platform/sdl_presenter.h"

#include <SDL.h>

#include "platform/sdl_window_access.h"
#include "platform/trace.h"

namespace plat {

namespace {

class SdlPresenter final : public Presenter {
public:
    SdlPresenter(SDL_Renderer* renderer, bool ownsRenderer, SDL_Texture* texture)
        : m_renderer(renderer), m_ownsRenderer(ownsRenderer), m_texture(texture) {}
    ~SdlPresenter() override {
        SDL_DestroyTexture(m_texture);
        if (m_ownsRenderer) SDL_DestroyRenderer(m_renderer);
    }

protected:
    bool show(const Surface& shown, std::span<const Rect> rects) override {
        for (const Rect& r : rects) {
            const SDL_Rect area{r.left, r.top, r.width(), r.height()};
            const void* pixels = shown.row(r.top) + r.left * shown.bytesPerPixel();
            if (SDL_UpdateTexture(m_texture, &area, pixels, shown.pitch()) != 0) return false;
        }
        // The whole picture goes out each time: the window may have been resized or exposed.
        SDL_RenderClear(m_renderer);
        const SDL_Rect target = pictureInOutput();
        if (SDL_RenderCopy(m_renderer, m_texture, nullptr, &target) != 0) return false;
        SDL_RenderPresent(m_renderer);
        return true;
    }

private:
    // The rectangle mouse input is mapped through. The windows are not high-density ones, so
    // the renderer's pixels are the window's units.
    SDL_Rect pictureInOutput() const {
        int width = 0, height = 0;
        SDL_QueryTexture(m_texture, nullptr, nullptr, &width, &height);
        const Rect r = pictureRectInOutput(SDL_RenderGetWindow(m_renderer), width, height);
        return SDL_Rect{r.left, r.top, r.width(), r.height()};
    }

    SDL_Renderer* m_renderer;
    bool m_ownsRenderer;
    SDL_Texture* m_texture;
};

}  // namespace

std::unique_ptr<Presenter> createSdlPresenter(SDL_Window* window, int width, int height) {
    if (window == nullptr) return nullptr;
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    const bool ownsRenderer = renderer == nullptr;
    if (ownsRenderer) {
        // Making a renderer may put a window that has not been shown yet back where it was
        // first created: it keeps the place it has been given since.
        int x = 0, y = 0;
        SDL_GetWindowPosition(window, &x, &y);
        renderer = SDL_CreateRenderer(window, -1, 0);
        SDL_SetWindowPosition(window, x, y);
    }
    if (renderer == nullptr) {
        trace("display: no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    // No logical size: SDL would then rescale mouse positions itself, and the layer maps them
    // through the picture's rectangle once, as it draws.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) {
        trace("display: no texture for the window: %s", SDL_GetError());
        if (ownsRenderer) SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::make_unique<SdlPresenter>(renderer, ownsRenderer, texture);
}

std::unique_ptr<Presenter> createWindowPresenter(WindowHandle window, int width, int height) {
    Window* w = Window::fromHandle(window);
    SDL_Window* sdl = w != nullptr && w->isTopLevel() ? sdlWindow(*w) : nullptr;
    std::unique_ptr<Presenter> presenter = createSdlPresenter(sdl, width, height);
    if (!presenter) presenter = createHeadlessPresenter();
    if (w != nullptr && w->isTopLevel()) presenter->setWindow(window);
    return presenter;
}

}  // namespace plat
