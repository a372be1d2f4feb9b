#include "platform/edit_input.h"

#include <SDL.h>

#include "platform/edit_control.h"

namespace plat {

namespace {

bool s_selecting = false;

bool ownedBy(const EditControl* control, std::uint32_t windowId) {
    return control->ownerWindow() == 0 || control->ownerWindow() == windowId;
}

void onKey(EditControl& edit, const SDL_KeyboardEvent& key) {
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    switch (key.keysym.sym) {
        case SDLK_LEFT:
            edit.keyDown(EditKey::Left, shift);
            break;
        case SDLK_RIGHT:
            edit.keyDown(EditKey::Right, shift);
            break;
        case SDLK_HOME:
            edit.keyDown(EditKey::Home, shift);
            break;
        case SDLK_END:
            edit.keyDown(EditKey::End, shift);
            break;
        case SDLK_BACKSPACE:
            edit.keyDown(EditKey::Backspace, shift);
            break;
        case SDLK_DELETE:
            edit.keyDown(shift ? EditKey::Cut : EditKey::Delete, false);
            break;
        case SDLK_INSERT:
            if (ctrl)
                edit.keyDown(EditKey::Copy, false);
            else if (shift)
                edit.keyDown(EditKey::Paste, false);
            break;
        case SDLK_a:
            if (ctrl) edit.keyDown(EditKey::SelectAll, false);
            break;
        case SDLK_c:
            if (ctrl) edit.keyDown(EditKey::Copy, false);
            break;
        case SDLK_x:
            if (ctrl) edit.keyDown(EditKey::Cut, false);
            break;
        case SDLK_v:
            if (ctrl) edit.keyDown(EditKey::Paste, false);
            break;
        default:
            break;
    }
}

// Watches the events as SDL queues them, so the application's own pump still turns every
// key into a message for its hook.
int watch(void*, SDL_Event* event) {
    // Other threads may queue events of their own: only input, which SDL queues on the UI
    // thread, touches the controls.
    switch (event->type) {
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            break;
        default:
            return 1;
    }
    EditControl* focused = EditControl::focused();
    switch (event->type) {
        case SDL_TEXTINPUT:
            if (focused && ownedBy(focused, event->text.windowID)) {
                focused->textInput(event->text.text);
            }
            break;
        case SDL_TEXTEDITING:
            if (focused && ownedBy(focused, event->edit.windowID)) {
                focused->textEditing(event->edit.text);
            }
            break;
        case SDL_KEYDOWN:
            if (focused && ownedBy(focused, event->key.windowID)) onKey(*focused, event->key);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event->button.button != SDL_BUTTON_LEFT) break;
            EditControl* hit =
                EditControl::controlAt(event->button.windowID, event->button.x, event->button.y);
            if (!hit) break;
            const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
            hit->focus();
            hit->click(event->button.x, shift);
            s_selecting = true;
            break;
        }
        case SDL_MOUSEMOTION:
            if (s_selecting && focused && (event->motion.state & SDL_BUTTON_LMASK)) {
                focused->click(event->motion.x, true);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event->button.button == SDL_BUTTON_LEFT) s_selecting = false;
            break;
        default:
            break;
    }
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
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Rect area{rect.left, rect.top, rect.width(), rect.height()};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void stopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

Clipboard& systemClipboard() {
    static SdlClipboard clipboard;
    return clipboard;
}

}  // namespace plat
