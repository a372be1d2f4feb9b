#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// A mouse cursor the project draws itself: 0x00RRGGBB pixels, rows top-down, pure blue
// transparent, with its hot spot.
class Cursor {
public:
    Cursor(int width, int height, const std::vector<std::uint32_t>& pixels, int hotX, int hotY);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // False when the desktop cannot show it (no video, a bad size); setting it then does
    // nothing.
    bool valid() const { return m_native != nullptr; }
    // Makes it the cursor of every window of the program.
    void set() const;
    // Back to the desktop's arrow.
    static void setDefault();
    // Set by the last set(): which cursor the desktop shows; null for the arrow.
    static const Cursor* current() { return s_current; }

private:
    void* m_native = nullptr;   // SDL_Cursor
    void* m_surface = nullptr;  // SDL_Surface the cursor was made from
    static const Cursor* s_current;
};

// The desktop's own cursors, as dialogs show them over their controls.
enum class SystemCursor { Arrow, Hand, Wait };

// Shows a system cursor in every window of the program (in place of a drawn one). While the
// wait cursor is on, it stays whatever else is asked for.
void setSystemCursor(SystemCursor cursor);
// The wait cursor until it is switched off: a dialog shows it while it waits for an answer.
void setWaitCursor(bool on);
// The system cursor shown now: the wait cursor while it is on, else the last one set.
SystemCursor shownSystemCursor();

}  // namespace plat
