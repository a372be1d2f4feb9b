#pragma once
#include <memory>

#include "platform/presenter.h"

struct SDL_Window;

namespace plat {

// A presenter that shows the picture in an SDL window, scaled to fit it with its aspect kept
// (full screen is a borderless window of the desktop's size). Null when the window cannot
// render.
std::unique_ptr<Presenter> createSdlPresenter(SDL_Window* window, int width, int height);

}  // namespace plat
