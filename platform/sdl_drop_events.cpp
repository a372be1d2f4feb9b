#include "platform/sdl_drop_events.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "platform/dropped_files.h"
#include "platform/sdl_window_access.h"

namespace plat {
namespace {

// Files of drags under way, by SDL window id: a drag's files arrive one event each between
// its begin and complete events.
std::map<Uint32, std::vector<std::string>>& dragsUnderWay() {
    static std::map<Uint32, std::vector<std::string>> drags;
    return drags;
}

WindowHandle handleOf(Uint32 sdlWindowId) {
    Window* window = windowFromSdlId(sdlWindowId);
    return window != nullptr ? window->handle() : 0;
}

void finishDrag(Uint32 sdlWindowId) {
    auto& drags = dragsUnderWay();
    auto found = drags.find(sdlWindowId);
    if (found == drags.end()) return;
    std::vector<std::string> files = std::move(found->second);
    drags.erase(found);
    dropFiles(handleOf(sdlWindowId), files);
}

}  // namespace

void enableDropEvents() {
    for (Uint32 type : {SDL_DROPBEGIN, SDL_DROPFILE, SDL_DROPCOMPLETE}) {
        SDL_EventState(type, SDL_ENABLE);
    }
}

bool translateDropEvent(const SDL_Event& event) {
    const SDL_DropEvent& drop = event.drop;
    switch (event.type) {
        case SDL_DROPBEGIN:
            dragsUnderWay()[drop.windowID].clear();
            return true;
        case SDL_DROPFILE: {
            std::string path = drop.file != nullptr ? drop.file : "";
            SDL_free(drop.file);
            auto drag = dragsUnderWay().find(drop.windowID);
            if (drag != dragsUnderWay().end()) {
                drag->second.push_back(std::move(path));
            } else {
                // A desktop that announces no drag: each file is a drop of its own.
                dropFiles(handleOf(drop.windowID), {std::move(path)});
            }
            return true;
        }
        case SDL_DROPTEXT:
            SDL_free(drop.file);
            return true;
        case SDL_DROPCOMPLETE:
            finishDrag(drop.windowID);
            return true;
        default:
            return false;
    }
}

}  // namespace plat
