#include "platform/edit_input.h"

#include <SDL.h>

#include "platform/edit_control.h"

namespace plat {

namespace {

Rect& handedRect() {
    static Rect rect;
    return rect;
}

void handTextInputRect(const Rect& rect) {
    handedRect() = rect;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Rect area{rect.left, rect.top, rect.width(), rect.height()};
    SDL_SetTextInputRect(&area);
}

bool ownedBy(const EditControl* control, std::uint32_t windowId) {
    return control->ownerWindow() == 0 || control->ownerWindow() == windowId;
}

// Watches the events as SDL queues them: the committed text and the input method's
// composition go to the focused box. Keys and the mouse reach it as messages of its window,
// and the application's own pump still turns every key into a message for its hook.
int watch(void*, SDL_Event* event) {
    // Other threads may queue events of their own: only text input, which SDL queues on the
    // UI thread, touches the controls.
    if (event->type != SDL_TEXTINPUT && event->type != SDL_TEXTEDITING) return 1;
    if (event->type == SDL_TEXTINPUT) {
        deliverTextInput(event->text.text, event->text.windowID);
        return 1;
    }
    EditControl* focused = EditControl::focused();
    if (focused && ownedBy(focused, event->edit.windowID)) focused->textEditing(event->edit.text);
    return 1;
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

void installEditInput() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SDL_AddEventWatch(watch, nullptr);
}

void startTextInputAt(const Rect& rect) {
    handTextInputRect(rect);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void setTextInputRect(const Rect& rect) {
    // Every key moves the caret: the input method hears only of new places.
    if (rect != handedRect()) handTextInputRect(rect);
}

Rect textInputRect() {
    return handedRect();
}

void deliverTextInput(std::string_view utf8, std::uint32_t sdlWindowId) {
    EditControl* focused = EditControl::focused();
    if (focused && ownedBy(focused, sdlWindowId)) focused->textInput(utf8);
}

void stopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

Clipboard& systemClipboard() {
    static SdlClipboard clipboard;
    return clipboard;
}

}  // namespace plat
