#include "platform/edit_input.h"

#include <SDL.h>

#include <deque>
#include <string>

#include "platform/edit_control.h"
#include "platform/message_queue.h"
#include "platform/sdl_window_access.h"
#include "platform/window.h"

namespace plat {

namespace {

// The rectangle as handed, in the picture's coordinates, and where it went in the window's.
Rect& handedRect() {
    static Rect rect;
    return rect;
}

Rect& handedOutputRect() {
    static Rect rect;
    return rect;
}

// The input method places its window in the output pixels of the window with the keyboard:
// a picture shown in full screen is scaled and centred there.
Rect inKeyboardWindowOutput(const Rect& rect) {
    SDL_Window* sdl = SDL_GetKeyboardFocus();
    const Window* top = sdl != nullptr ? windowFromSdlId(SDL_GetWindowID(sdl)) : nullptr;
    if (top == nullptr) return rect;
    const Rect picture = top->clientRect();
    return pictureToOutput(rect, pictureRectInOutput(*top), picture.width(), picture.height());
}

void handTextInputRect(const Rect& rect, bool always) {
    handedRect() = rect;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    const Rect output = inKeyboardWindowOutput(rect);
    if (!always && output == handedOutputRect()) return;
    handedOutputRect() = output;
    SDL_Rect area{output.left, output.top, output.width(), output.height()};
    SDL_SetTextInputRect(&area);
}

bool ownedBy(const EditControl* control, std::uint32_t windowId) {
    return control->ownerWindow() == 0 || control->ownerWindow() == windowId;
}

constexpr std::uint32_t kTextMessage = WM_USER + 0x0201;

// SDL makes text of the keys while it pumps them, before the messages of the keys and clicks
// pumped with them are dispatched: the text waits in the message queue behind those, so that
// a key or click that gives a box the focus (Enter opening the chat line) or moves its caret
// has done so when the text typed after it arrives. Messages, not SDL's queue: stopping text
// input empties that.
class TextRelay final : public MessageTarget {
public:
    void post(bool committed, std::string_view utf8, std::uint32_t sdlWindowId) {
        m_pending.push_back({++m_last, committed, std::string(utf8), sdlWindowId});
        postMessage(handle(), kTextMessage, m_last);
    }
    LResult windowProc(std::uint32_t message, WParam wParam, LParam) override {
        if (message != kTextMessage) return 0;
        // Texts whose message is gone (the queue was reset) are passed over.
        while (!m_pending.empty() && m_pending.front().number < wParam) m_pending.pop_front();
        if (m_pending.empty() || m_pending.front().number != wParam) return 0;
        const Pending text = std::move(m_pending.front());
        m_pending.pop_front();
        EditControl* focused = EditControl::focused();
        if (focused == nullptr || !ownedBy(focused, text.sdlWindowId)) return 0;
        if (text.committed) {
            focused->textInput(text.utf8);
        } else {
            focused->textEditing(text.utf8);
        }
        return 0;
    }

private:
    struct Pending {
        WParam number;
        bool committed;
        std::string utf8;
        std::uint32_t sdlWindowId;
    };
    std::deque<Pending> m_pending;
    WParam m_last = 0;
};

TextRelay& textRelay() {
    static TextRelay relay;
    return relay;
}

class SdlClipboard final : public Clipboard {
public:
    std::string getUtf8() override {
        if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
    void setUtf8(std::string_view utf8) override {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
        const std::string text(utf8);
        SDL_SetClipboardText(text.c_str());
    }
};

}  // namespace

void startTextInputAt(const Rect& rect) {
    handTextInputRect(rect, true);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void setTextInputRect(const Rect& rect) {
    // Every key moves the caret: the input method hears only of new places, and of a place
    // that moved on the desktop because the window went to or left full screen.
    handTextInputRect(rect, false);
}

Rect textInputRect() {
    return handedRect();
}

void queueTextInput(bool committed, std::string_view utf8, std::uint32_t sdlWindowId) {
    textRelay().post(committed, utf8, sdlWindowId);
}

void endComposition() {
    // Text input stays on without a focused box: SDL makes no text of the keys it pumps while
    // it is off, and those pumped before the key or click that focuses a box carry the text
    // typed into it. Stopping and starting again ends the input method's composition.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_StopTextInput();
    SDL_StartTextInput();
}

Clipboard& systemClipboard() {
    static SdlClipboard clipboard;
    return clipboard;
}

}  // namespace plat
