// Input read from SDL is routed when the program gets to it: what follows a press waits until
// the press has been handled, so a capture taken on the press gets the moves read with it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "platform/sdl_window_access.h"
#include "platform/ui_window.h"

namespace {

// A window that takes the capture on a press, as a dragged dialog does, and notes its moves.
class CapturingWindow : public plat::Window {
public:
    std::vector<plat::Point> moves;

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override {
        if (message == plat::WM_LBUTTONDOWN) setCapture();
        if (message == plat::WM_LBUTTONUP) releaseCapture();
        if (message == plat::WM_MOUSEMOVE) moves.push_back(plat::pointFromLParam(lParam));
        return plat::Window::windowProc(message, wParam, lParam);
    }
};

class SdlInputOrder : public testing::Test {
protected:
    void SetUp() override {
        plat::resetMessageQueue();
        plat::resetInputState();
        ASSERT_TRUE(top.createTopLevel(400, 300));
        ASSERT_TRUE(child.createChild(top, plat::Rect{100, 100, 300, 200}));
        child.show(true);
        top.show(true);
        DispatchAll();
        top.moves.clear();
    }
    void TearDown() override {
        plat::Window::releaseCapture();
        plat::resetInputState();
        plat::resetMessageQueue();
    }
    void PushButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(plat::sdlWindow(top));
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void PushMove(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(plat::sdlWindow(top));
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void DispatchAll() {
        plat::Message m;
        while (plat::peekMessage(m, true)) plat::dispatchMessage(m);
    }

    CapturingWindow top;
    CapturingWindow child;
};

// A busy program reads a press and the move after it in one go: the move still goes to the
// window that took the capture on the press, not to the child under the pointer.
TEST_F(SdlInputOrder, TheMoveAfterAPressGoesToTheCaptureTakenOnThePress) {
    PushButton(SDL_MOUSEBUTTONDOWN, 50, 50);
    PushMove(150, 120);
    PushButton(SDL_MOUSEBUTTONUP, 150, 120);
    PushMove(160, 130);
    DispatchAll();
    EXPECT_EQ(top.moves, (std::vector<plat::Point>{{150, 120}}));
    // Released, the next move goes to the child under the pointer again.
    EXPECT_EQ(child.moves, (std::vector<plat::Point>{{60, 30}}));
}

}  // namespace
