#pragma once
#include <gtest/gtest.h>

#include "core/ddraw_screen.h"
#include "platform/presenter.h"

// A headless 1024x768 display of 32 bits, published as gDDrawScreen while it lives.
struct HeadlessDisplay {
    HeadlessDisplay() {
        EXPECT_TRUE(screen.CreateDirectDraw());
        screen.SetPresenter(plat::createHeadlessPresenter());
        EXPECT_EQ(screen.SetMode(0, 1, 1024, 768, 32), plat::S_OK);
    }
    // One frame's end: the queued commands run and the frame is presented.
    void EndFrame() {
        screen.ExecuteCommands();
        screen.Present();
    }
    std::uint32_t ShownRgb(int x, int y) {
        return plat::pixelToRgb(screen.GetPresenter()->shownFrame().pixel(x, y), 32);
    }
    CDDrawScreen screen;
};
