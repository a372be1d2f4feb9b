/*
 * Checks that keys, clicks, composition and committed text queued together take effect on the edit
 * boxes in the order they were pushed. The helpers push raw SDL events that carry the window's SDL
 * id, and nothing reaches a box until Drain dispatches the queue, so each test pushes its input
 * first and compares the texts last. Two boxes share one window and one static focus, which lets a
 * test see where text arrived and where it did not.
 */
#include "platform/edit_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/edit_control.h"
#include "platform/message_queue.h"
#include "platform/raster_font.h"
#include "platform/sdl_window_access.h"
#include "platform/ui_window.h"
#include "platform/virtual_keys.h"

namespace {

using plat::EditControl;

// A top-level window whose Enter opens its chat line, as the screens' does.
class ChatWindow : public plat::Window {
public:
    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam, plat::LParam) override {
        // Calling an empty std::function throws, so Enter does nothing here until a test sets
        // openChat.
        if (message == plat::WM_KEYDOWN && wParam == plat::VK_RETURN && openChat) openChat();
        return 0;
    }
    std::function<void()> openChat;
};

// SDL's events as a busy client pumps them: keys, clicks and the text typed after them all at
// once, before the messages of any of them are dispatched.
class EditInputTest : public testing::Test {
protected:
    void SetUp() override {
        plat::resetMessageQueue();
        ASSERT_TRUE(top.createTopLevel(400, 300));
        for (EditControl* box : {&chat, &other}) {
            box->setFont(&font);
            box->show(true);
            ASSERT_TRUE(box->attach(top));
        }
        // The boxes must not overlap: a click at (20, 60) lies in the second, 50 to 70 down, and
        // misses the first, which ends at 30.
        chat.setRect({10, 10, 210, 30});
        other.setRect({10, 50, 210, 70});
    }
    void TearDown() override {
        // The focus outlives the fixture but the boxes do not, so it is dropped while they still
        // exist.
        EditControl::clearFocus();
        plat::resetMessageQueue();
    }
    Uint32 Id() { return SDL_GetWindowID(plat::sdlWindow(top)); }
    void PushKey(SDL_Scancode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = Id();
            event.key.keysym.scancode = code;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
    }
    void PushClick(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = Id();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
    }
    void PushText(Uint32 type, const char* utf8) {
        SDL_Event event{};
        event.type = type;
        const Uint32 id = Id();
        if (type == SDL_TEXTINPUT) {
            event.text.windowID = id;
            // The zeroed event keeps its last byte as the terminator, because at most one byte
            // less than the array is copied.
            std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        } else {
            event.edit.windowID = id;
            std::strncpy(event.edit.text, utf8, sizeof event.edit.text - 1);
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Drain() {
        plat::Message m;
        while (plat::peekMessage(m, true)) plat::dispatchMessage(m);
    }
    std::string Text(const EditControl& box) {
        char buffer[64] = {};
        box.getText(buffer, sizeof buffer);
        return buffer;
    }

    ChatWindow top;
    const plat::FixedWidthRasterFont font{4, 10};
    EditControl chat;
    EditControl other;
};

TEST_F(EditInputTest, TextTypedAfterTheKeyThatFocusesABoxReachesThatBox) {
    // No box has the focus: the one before lost it.
    other.focus();
    top.setFocus();
    ASSERT_EQ(EditControl::focused(), nullptr);
    // The focus changes only when the Enter message is dispatched, after both texts were pushed;
    // text tied to a box at pump time would find none.
    top.openChat = [&] { chat.focus(); };
    PushKey(SDL_SCANCODE_RETURN);
    PushText(SDL_TEXTINPUT, "nice ");
    PushText(SDL_TEXTINPUT, "\xED\x95\x9C");  // 한, committed by the input method
    Drain();
    EXPECT_EQ(Text(chat), "nice \xC7\xD1");
    EXPECT_EQ(Text(other), "");
}

TEST_F(EditInputTest, TextAndCompositionKeepTheirPlaceAmongTheKeysAndFocusChanges) {
    struct Case {
        const char* name;
        std::function<void()> before;  // the input pumped ahead of the text
        const char* chat;
        const char* other;
    };
    const Case cases[] = {
        {"a backspace before the text takes the character before it",
         [this] { PushKey(SDL_SCANCODE_BACKSPACE); }, "aX", ""},
        {"a caret move before the text puts it there", [this] { PushKey(SDL_SCANCODE_HOME); },
         "Xab", ""},
        {"a click on another box before the text sends it there", [this] { PushClick(20, 60); },
         "ab", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chat.setText("ab");
        other.setText("");
        chat.focus();
        // The caret goes behind "ab", to position 2. From there Backspace leaves "a" and X makes
        // "aX", while Home moves to 0 and X makes "Xab".
        chat.keyDown(plat::EditKey::End, false);
        c.before();
        PushText(SDL_TEXTEDITING, "\xE3\x85\x8E");  // ㅎ, composing
        // An empty editing event ends the composition, so none of it may remain in the chat box
        // once the queue is drained.
        PushText(SDL_TEXTEDITING, "");
        PushText(SDL_TEXTINPUT, "X");
        Drain();
        EXPECT_EQ(Text(chat), c.chat);
        EXPECT_EQ(Text(other), c.other);
        EXPECT_EQ(chat.composition(), "");
    }
}

}  // namespace
