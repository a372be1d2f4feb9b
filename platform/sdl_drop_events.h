#pragma once
// For the layer's SDL event pump only: files dropped on top-level windows.

union SDL_Event;

namespace plat {

// Asks SDL for drop events; before the first window is made, so that every window takes drops.
void enableDropEvents();
// Takes SDL's drop events: the files of one drag (begin, files, complete) become one drop on
// their window (see dropFiles). True when the event was a drop event.
bool translateDropEvent(const SDL_Event& event);

}  // namespace plat
