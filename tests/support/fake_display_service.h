#pragma once
// Header only: the support library itself does not link the platform layer.
#include <vector>

#include "platform/display_service.h"

// A desktop of a chosen size whose full-screen switch can be refused; it records every switch.
class FakeDisplayService : public plat::DisplayService {
public:
    explicit FakeDisplayService(int width = 1280, int height = 1024, bool fullScreenWorks = true)
        : mode{width, height, 32, 60}, works(fullScreenWorks) {}

    plat::DesktopMode desktopMode() override { return mode; }
    bool setFullScreen(plat::Window&, bool on) override {
        switches.push_back(on);
        if (works) fullScreen = on;
        return works;
    }

    plat::DesktopMode mode;
    bool works;
    bool fullScreen = false;
    std::vector<bool> switches;
};
