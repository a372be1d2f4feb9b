#pragma once
#include "platform/ui_window.h"

namespace plat {

struct DesktopMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0;
};

// What the client asks of the desktop's display: its size, and full screen for a top-level
// window (borderless, over the whole desktop, the picture scaled; the desktop's own mode is
// never changed). Tests give a fake.
class DisplayService {
public:
    virtual ~DisplayService() = default;
    virtual DesktopMode desktopMode() = 0;
    virtual bool setFullScreen(Window& window, bool on) = 0;

    // The desktop's own service.
    static DisplayService& system();
};

}  // namespace plat
