/*
 * Turns pixel arrays into SDL colour cursors and puts either one of those or a desktop system
 * cursor on show. A drawn cursor records itself in s_current, which lets a repeated set() skip
 * SDL. The system side keeps the chosen shape and the wait flag in one static record, so switching
 * the wait cursor off brings back the last choice.
 */
#include "platform/cursor.h"

#include <SDL.h>

#include "platform/trace.h"

namespace plat {

const Cursor* Cursor::s_current = nullptr;

Cursor::Cursor(int width, int height, const std::vector<std::uint32_t>& pixels, int hotX,
               int hotY) {
    // Each early return leaves m_native null, and a later set() then does nothing.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The top byte is dropped and full alpha put in: 0x123456 becomes 0xFF123456, while
            // 0x0000FF becomes 0, wholly transparent.
            const std::uint32_t rgb = pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
            // Pure blue is the transparent colour of every picture of the program.
            row[x] = rgb == 0x0000FF ? 0 : 0xFF000000 | rgb;
        }
    }
    m_native = SDL_CreateColorCursor(surface, hotX, hotY);
    if (!m_native) {
        trace("cursor: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return;
    }
    m_surface = surface;
}

void Cursor::setDefault() {
    if (!s_current) return;
    s_current = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
}

Cursor::~Cursor() {
    // s_current must not go on pointing at a destroyed object.
    if (s_current == this) setDefault();
    if (m_native) SDL_FreeCursor(static_cast<SDL_Cursor*>(m_native));
    if (m_surface) SDL_FreeSurface(static_cast<SDL_Surface*>(m_surface));
}

void Cursor::set() const {
    if (!m_native || s_current == this) return;
    SDL_SetCursor(static_cast<SDL_Cursor*>(m_native));
    s_current = this;
}

namespace {

struct SystemCursors {
    SystemCursor chosen = SystemCursor::Arrow;
    bool wait = false;
    SDL_Cursor* native[3] = {};
};

SystemCursors& systemCursors() {
    static SystemCursors s;
    return s;
}

void showSystemCursor(SystemCursor cursor) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    const auto index = static_cast<int>(cursor);
    // A reference to the slot, so the cursor made below is kept and reused by later calls.
    SDL_Cursor*& native = systemCursors().native[index];
    if (native == nullptr) {
        constexpr SDL_SystemCursor kIds[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                             SDL_SYSTEM_CURSOR_WAIT};
        native = SDL_CreateSystemCursor(kIds[index]);
    }
    if (native != nullptr) SDL_SetCursor(native);
}

}  // namespace

void setSystemCursor(SystemCursor cursor) {
    SystemCursors& s = systemCursors();
    s.chosen = cursor;
    // Clears s_current too; otherwise a later set() of the same drawn cursor would take it as
    // still shown and return early.
    Cursor::setDefault();
    if (!s.wait) showSystemCursor(cursor);
}

void setWaitCursor(bool on) {
    SystemCursors& s = systemCursors();
    s.wait = on;
    showSystemCursor(on ? SystemCursor::Wait : s.chosen);
}

SystemCursor shownSystemCursor() {
    const SystemCursors& s = systemCursors();
    return s.wait ? SystemCursor::Wait : s.chosen;
}

}  // namespace plat
