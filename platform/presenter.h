#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/message_queue.h"
#include "platform/surface.h"

namespace plat {

// Shows rectangles of a frame in a window. Every presenter keeps the picture it last showed,
// so that tests and screenshots read exactly what the player sees.
class Presenter {
public:
    virtual ~Presenter();

    // Copies the rectangles (frame coordinates) of the frame to the screen, with the edit
    // boxes and the hosted dialogs drawn over it. Parts of a rectangle outside the frame are
    // ignored. False when the screen could not be updated.
    bool present(const Surface& frame, std::span<const Rect> rects);
    // Shows the rectangles again from the last frame with what lies over it now: a dialog
    // over the picture was painted, moved or closed while no frame came.
    bool refresh(std::span<const Rect> rects);

    // The top-level window whose picture this is: only its edit boxes and the dialogs it
    // hosts are drawn over the frames. Without one every edit box not drawn by a dialog is.
    void setWindow(WindowHandle window);
    WindowHandle window() const { return m_window; }
    // The presenter last given this window, or nullptr.
    static Presenter* ofWindow(WindowHandle window);

    // The picture as last presented; invalid before the first present.
    const Surface& shownFrame() const { return m_shown; }
    int presentCount() const { return m_presentCount; }

protected:
    // Pushes the updated rectangles of the kept picture to the device.
    virtual bool show(const Surface& shown, std::span<const Rect> rects) = 0;

private:
    void drawOverlays(std::vector<Rect>& rects);

    Surface m_frame;  // the frame as presented, without what lies over it
    Surface m_shown;
    WindowHandle m_window = 0;
    int m_presentCount = 0;
};

// A presenter without a device: it only keeps the picture.
std::unique_ptr<Presenter> createHeadlessPresenter();

// A presenter that shows a width x height picture in the top-level window, scaled to fit it;
// a headless one when the window has no desktop window (no display, or not top-level).
std::unique_ptr<Presenter> createWindowPresenter(WindowHandle window, int width, int height);

}  // namespace plat
