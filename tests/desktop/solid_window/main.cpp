// Another program's solid window for the desktop tests: a borderless window of one colour at
// a given place over every other window, kept on top, that prints "shown" on standard output
// once the X server has mapped and drawn it. It runs until it is ended by a signal.
//
//     corvantile-solid-window WIDTHxHEIGHT+X+Y RRGGBB
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

unsigned long PixelOf(Display* display, unsigned long rgb) {
    XColor colour{};
    colour.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
    colour.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
    colour.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
    colour.flags = DoRed | DoGreen | DoBlue;
    const int screen = DefaultScreen(display);
    if (XAllocColor(display, DefaultColormap(display, screen), &colour) == 0) {
        return BlackPixel(display, screen);
    }
    return colour.pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT+X+Y RRGGBB\n", argv[0]);
        return 2;
    }
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    const int parsed = XParseGeometry(argv[1], &x, &y, &width, &height);
    if ((parsed & (WidthValue | HeightValue)) != (WidthValue | HeightValue) || width == 0 ||
        height == 0) {
        std::fprintf(stderr, "bad geometry %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const unsigned long pixel = PixelOf(display, std::strtoul(argv[2], nullptr, 16));
    XSetWindowAttributes attributes{};
    // Override-redirect: no window manager frames, moves or stacks it.
    attributes.override_redirect = True;
    attributes.background_pixel = pixel;
    attributes.event_mask = ExposureMask | StructureNotifyMask | VisibilityChangeMask;
    const Window window = XCreateWindow(
        display, DefaultRootWindow(display), x, y, width, height, 0, CopyFromParent, InputOutput,
        CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, pixel);
    XMapRaised(display, window);

    bool mapped = false;
    bool drawn = false;
    bool told = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
            case MapNotify:
                mapped = true;
                break;
            case Expose:
                XFillRectangle(display, window, gc, 0, 0, width, height);
                drawn = true;
                break;
            case VisibilityNotify:
                // Whatever comes over it, it goes back on top.
                if (event.xvisibility.state != VisibilityUnobscured) XRaiseWindow(display, window);
                break;
            default:
                break;
        }
        if (mapped && drawn && !told) {
            // Once the server has done the drawing, not merely received it.
            XSync(display, False);
            std::printf("shown\n");
            std::fflush(stdout);
            told = true;
        }
        XFlush(display);
    }
}
