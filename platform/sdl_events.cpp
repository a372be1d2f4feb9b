// SDL's video start and its events, turned into the layer's input events.
#include <SDL.h>
#include <SDL_syswm.h>

#include <deque>
#include <utility>

#include "platform/edit_input.h"
#include "platform/input.h"
#include "platform/sdl_drop_events.h"
#include "platform/sdl_window_access.h"
#include "platform/trace.h"
#include "platform/virtual_keys.h"

namespace plat {
namespace {

// Works from scancodes, which name a key's place on the keyboard, so the result does not follow
// the user's layout. Characters typed come separately, as text events. A result of 0 means no
// counterpart, and translate drops such a key.
int virtualKey(SDL_Scancode code) {
    // SDL numbers the letters in a row, and a letter's virtual key is its capital ASCII code:
    // SDL_SCANCODE_C is two past A and gives 'C'.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
    // SDL places 0 after 9, not before 1, so 0 can't join this range and has its own case below.
    // The keypad digits are split the same way.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return VK_F1 + (code - SDL_SCANCODE_F1);
    // Num Lock is not looked at: a keypad digit gives its VK_NUMPAD code in either state.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
        return VK_NUMPAD0 + 1 + (code - SDL_SCANCODE_KP_1);
    }
    switch (code) {
        case SDL_SCANCODE_0:
            return '0';
        case SDL_SCANCODE_KP_0:
            return VK_NUMPAD0;
        case SDL_SCANCODE_RETURN:
        // Both Enter keys give VK_RETURN; the scancode passed along in the event still tells them
        // apart.
        case SDL_SCANCODE_KP_ENTER:
            return VK_RETURN;
        case SDL_SCANCODE_ESCAPE:
            return VK_ESCAPE;
        case SDL_SCANCODE_BACKSPACE:
            return VK_BACK;
        case SDL_SCANCODE_TAB:
            return VK_TAB;
        case SDL_SCANCODE_SPACE:
            return VK_SPACE;
        case SDL_SCANCODE_MINUS:
            // The VK_OEM codes from here on are matched by position on a US keyboard, so on
            // another layout the key may bear a different sign.
            return VK_OEM_MINUS;
        case SDL_SCANCODE_EQUALS:
            return VK_OEM_PLUS;
        case SDL_SCANCODE_LEFTBRACKET:
            return VK_OEM_4;
        case SDL_SCANCODE_RIGHTBRACKET:
            return VK_OEM_6;
        case SDL_SCANCODE_BACKSLASH:
            return VK_OEM_5;
        case SDL_SCANCODE_SEMICOLON:
            return VK_OEM_1;
        case SDL_SCANCODE_APOSTROPHE:
            return VK_OEM_7;
        case SDL_SCANCODE_GRAVE:
            return VK_OEM_3;
        case SDL_SCANCODE_COMMA:
            return VK_OEM_COMMA;
        case SDL_SCANCODE_PERIOD:
            return VK_OEM_PERIOD;
        case SDL_SCANCODE_SLASH:
            return VK_OEM_2;
        case SDL_SCANCODE_CAPSLOCK:
            return VK_CAPITAL;
        case SDL_SCANCODE_PRINTSCREEN:
            return VK_SNAPSHOT;
        case SDL_SCANCODE_SCROLLLOCK:
            return VK_SCROLL;
        case SDL_SCANCODE_PAUSE:
            return VK_PAUSE;
        case SDL_SCANCODE_INSERT:
            return VK_INSERT;
        case SDL_SCANCODE_HOME:
            return VK_HOME;
        case SDL_SCANCODE_PAGEUP:
            return VK_PRIOR;
        case SDL_SCANCODE_DELETE:
            return VK_DELETE;
        case SDL_SCANCODE_END:
            return VK_END;
        case SDL_SCANCODE_PAGEDOWN:
            return VK_NEXT;
        case SDL_SCANCODE_RIGHT:
            return VK_RIGHT;
        case SDL_SCANCODE_LEFT:
            return VK_LEFT;
        case SDL_SCANCODE_DOWN:
            return VK_DOWN;
        case SDL_SCANCODE_UP:
            return VK_UP;
        case SDL_SCANCODE_NUMLOCKCLEAR:
            return VK_NUMLOCK;
        case SDL_SCANCODE_KP_DIVIDE:
            return VK_DIVIDE;
        case SDL_SCANCODE_KP_MULTIPLY:
            return VK_MULTIPLY;
        case SDL_SCANCODE_KP_MINUS:
            return VK_SUBTRACT;
        case SDL_SCANCODE_KP_PLUS:
            return VK_ADD;
        case SDL_SCANCODE_KP_PERIOD:
            return VK_DECIMAL;
        case SDL_SCANCODE_APPLICATION:
            return VK_APPS;
        case SDL_SCANCODE_LANG1:
            return VK_HANGUL;
        case SDL_SCANCODE_LANG2:
            return VK_HANJA;
        // Modifiers give the code of their own side, not the general VK_CONTROL, VK_SHIFT or
        // VK_MENU.
        case SDL_SCANCODE_LCTRL:
            return VK_LCONTROL;
        case SDL_SCANCODE_LSHIFT:
            return VK_LSHIFT;
        case SDL_SCANCODE_LALT:
            return VK_LMENU;
        case SDL_SCANCODE_LGUI:
            return VK_LWIN;
        case SDL_SCANCODE_RCTRL:
            return VK_RCONTROL;
        case SDL_SCANCODE_RSHIFT:
            return VK_RSHIFT;
        case SDL_SCANCODE_RALT:
            return VK_RMENU;
        case SDL_SCANCODE_RGUI:
            return VK_RWIN;
        default:
            return 0;
    }
}

// Further buttons, such as the side ones, give -1, and translate drops their events.
int buttonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The X server's time of the latest button press: SDL stamps its events when it pumps them,
// and a busy program pumps presses made far apart at once.
std::uint32_t lastPressTime = 0;

void noteDesktopEvent(const SDL_SysWMmsg& message) {
    // The subsystem is tested first because msg is a union, whose x11 part has meaning only under
    // X11. Under another subsystem lastPressTime stays 0.
    if (message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == ButtonPress) {
        lastPressTime = static_cast<std::uint32_t>(message.msg.x11.event.xbutton.time);
    }
}

// Gives 0 for an id with no window of the layer.
WindowHandle handleOf(Uint32 sdlWindowId) {
    Window* w = windowFromSdlId(sdlWindowId);
    return w != nullptr ? w->handle() : 0;
}

// Fills in one input event and injects it at the end. Cases that break reach the injection; those
// that return have no counterpart as input or have been dealt with in another way.
void translate(const SDL_Event& ev, std::uint32_t pressTime) {
    using K = InputEvent::Kind;
    InputEvent e;
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            e.kind = K::MouseMove;
            e.window = handleOf(ev.motion.windowID);
            e.point = Point{ev.motion.x, ev.motion.y};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? K::ButtonDown : K::ButtonUp;
            e.window = handleOf(ev.button.windowID);
            e.point = Point{ev.button.x, ev.button.y};
            e.button = buttonIndex(ev.button.button);
            // Returns before anything is injected, so an unknown button yields neither a press nor
            // a release.
            if (e.button < 0) return;
            // Stays 0 for a release, and for a press whose desktop time is not known.
            e.pressTime = pressTime;
            break;
        case SDL_MOUSEWHEEL: {
            e.kind = K::Wheel;
            e.window = handleOf(ev.wheel.windowID);
            int x = 0, y = 0;
            // The point is where SDL has the mouse now, at translation, which may be later than
            // the turn of the wheel.
            SDL_GetMouseState(&x, &y);
            e.point = Point{x, y};
            // With a flipped wheel SDL reports the amounts reversed, so the sign is turned back
            // and positive keeps one meaning.
            e.wheelNotches =
                ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
            // A purely sideways turn has y 0 and is dropped, since x is not read.
            if (e.wheelNotches == 0) return;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.kind = ev.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            e.window = handleOf(ev.key.windowID);
            e.vk = virtualKey(ev.key.keysym.scancode);
            e.scanCode = ev.key.keysym.scancode;
            e.repeat = ev.key.repeat != 0;
            if (e.vk == 0) return;
            break;
        case SDL_TEXTEDITING:
            // Text still being composed goes to the text input queue alone and makes no input
            // event.
            queueTextInput(false, ev.edit.text, ev.edit.windowID);
            return;
        case SDL_TEXTINPUT:
            // Finished text goes two ways: into the same queue as the composition, marked true,
            // and on as a Text event.
            queueTextInput(true, ev.text.text, ev.text.windowID);
            e.kind = K::Text;
            e.window = handleOf(ev.text.windowID);
            e.text = ev.text.text;
            break;
        case SDL_WINDOWEVENT:
            e.window = handleOf(ev.window.windowID);
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    e.kind = K::FocusGained;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    e.kind = K::FocusLost;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    e.kind = K::CloseRequested;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Asks for a repaint directly instead of injecting input; an id without a
                    // window is ignored.
                    if (Window* w = windowFromSdlId(ev.window.windowID)) w->invalidate();
                    return;
                default:
                    return;
            }
            break;
        default:
            return;
    }
    injectInput(e);
}

// An event taken from SDL, with the desktop's time of it when it is a press.
struct PumpedEvent {
    // A plain copy, so pointers inside it are shared: the path of a drop event stays allocated
    // until translateDropEvent frees it.
    SDL_Event event;
    // Taken from lastPressTime, which is then reset to 0, so one time serves one press. For
    // desktop press 100, SDL press, desktop press 900, SDL press, the two get 100 and 900 even
    // when pumped together.
    std::uint32_t pressTime;
};

// Lives on between pumps, because pumpSdlEvents may stop with events still to be routed.
std::deque<PumpedEvent>& pumpedEvents() {
    static std::deque<PumpedEvent> events;
    return events;
}

// SDL's queue is emptied at once: stopping text input, as a box that loses the focus does,
// drops the text still in it. The events are then routed in their order, each to the capture
// or the focus of its moment, what follows a press or release once that has been handled:
// else a quick drag's first move would go to the window under the mouse rather than to the
// window that took the capture on the press.
void pumpSdlEvents() {
    std::deque<PumpedEvent>& pumped = pumpedEvents();
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) {
        if (ev.type == SDL_SYSWMEVENT) {
            // SDL keeps the desktop's message only until the next poll.
            if (ev.syswm.msg != nullptr) noteDesktopEvent(*ev.syswm.msg);
            // Not queued, as its msg pointer would be stale by the time the event was routed.
            continue;
        }
        // SDL queues the desktop's own event just before its press.
        const std::uint32_t pressTime =
            ev.type == SDL_MOUSEBUTTONDOWN ? std::exchange(lastPressTime, 0) : 0;
        pumped.push_back({ev, pressTime});
    }
    // Tested before each event. If a press, a move and a release are pumped together and the press
    // leaves a button message waiting, the move and the release stay queued for a later pump.
    while (!pumped.empty() && !isButtonMessageWaiting()) {
        const PumpedEvent next = pumped.front();
        // Copied out and removed before it is routed, so a pump started from within the routing
        // could not take the same event again.
        pumped.pop_front();
        // Drop events are offered first; translate sees only what that call declines.
        if (!translateDropEvent(next.event)) translate(next.event, next.pressTime);
    }
}

}  // namespace

// May be called repeatedly: after a success it returns at once, while a failure leaves started
// false, so a later call tries again.
bool startSdlVideo() {
    static bool started = false;
    if (started) return true;
    // The layer turns termination signals into the quit message itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings a window to the front is also delivered as a click. Like the other
    // hints, it is set before video starts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps a fullscreen window from being minimized when it loses the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        trace("video: %s", SDL_GetError());
        return false;
    }
    started = true;
    // SDL leaves these events off by default; without them noteDesktopEvent would see no presses
    // and press times would stay 0.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    enableDropEvents();
    // Reached once, thanks to started, so the pump is not registered a second time.
    addMessageSource(pumpSdlEvents);
    return true;
}

}  // namespace plat
