/*
 * Keeps two copies of a window's picture: the bare frame, and the same frame with edit boxes and
 * dialogs drawn over it. Presenting copies the changed rectangles into both, draws the overlays on
 * the second and hands that one to the device. Refreshing restores the second from the first, so
 * an overlay that moved or closed vanishes without a new frame. A shared map from window handle to
 * presenter lets a window's picture be found from its handle.
 */
#include "platform/presenter.h"

#include <cstring>
#include <unordered_map>

#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "platform/edit_control.h"

namespace plat {

namespace {

class HeadlessPresenter final : public Presenter {
protected:
    bool show(const Surface&, std::span<const Rect>) override { return true; }
};

std::unordered_map<WindowHandle, Presenter*>& presenters() {
    static std::unordered_map<WindowHandle, Presenter*> map;
    return map;
}

bool sameShape(const Surface& a, const Surface& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           a.bitsPerPixel() == b.bitsPerPixel();
}

// Both surfaces must have the same shape and r must lie inside them, since nothing is clipped
// here.
void copyRect(Surface& to, const Surface& from, const Rect& r) {
    const int bytes = from.bytesPerPixel();
    for (int y = r.top; y < r.bottom; ++y) {
        std::memcpy(to.row(y) + r.left * bytes, from.row(y) + r.left * bytes,
                    static_cast<std::size_t>(r.width()) * bytes);
    }
}

}  // namespace

Presenter::~Presenter() {
    setWindow(0);
}

void Presenter::setWindow(WindowHandle window) {
    auto& map = presenters();
    // A later presenter may have taken over the same window, so only an entry that still points
    // here is removed.
    if (auto it = map.find(m_window); it != map.end() && it->second == this) map.erase(it);
    m_window = window;
    if (window != 0) map[window] = this;
}

Presenter* Presenter::ofWindow(WindowHandle window) {
    auto it = presenters().find(window);
    return it == presenters().end() ? nullptr : it->second;
}

bool Presenter::present(const Surface& frame, std::span<const Rect> rects) {
    if (!frame.valid()) return false;
    if (!sameShape(m_shown, frame)) {
        if (!m_shown.create(frame.width(), frame.height(), frame.bitsPerPixel()) ||
            !m_frame.create(frame.width(), frame.height(), frame.bitsPerPixel())) {
            return false;
        }
    }
    std::vector<Rect> clipped;
    clipped.reserve(rects.size());
    for (const Rect& r : rects) {
        const Rect c = intersect(r, frame.bounds());
        if (isEmpty(c)) continue;
        clipped.push_back(c);
        copyRect(m_frame, frame, c);
        copyRect(m_shown, frame, c);
    }
    drawOverlays(clipped);
    ++m_presentCount;
    return show(m_shown, clipped);
}

bool Presenter::refresh(std::span<const Rect> rects) {
    if (!m_frame.valid()) return false;
    std::vector<Rect> clipped;
    for (const Rect& r : rects) {
        const Rect c = intersect(r, m_frame.bounds());
        if (isEmpty(c)) continue;
        clipped.push_back(c);
        copyRect(m_shown, m_frame, c);
    }
    // Nothing visible was touched, so the device is left alone and this counts as success.
    if (clipped.empty()) return true;
    drawOverlays(clipped);
    return show(m_shown, clipped);
}

void Presenter::drawOverlays(std::vector<Rect>& rects) {
    // The edit boxes lie over the picture, and the dialogs over both.
    if (m_window == 0) {
        drawEditOverlays(0, m_shown, rects, tickCount());
        return;
    }
    Window* top = Window::fromHandle(m_window);
    for (EditControl* c : EditControl::visibleControls(0)) {
        if (c->window() != nullptr && &c->window()->topLevel() != top) continue;
        c->draw(m_shown, tickCount());
        const Rect r = intersect(c->rect(), m_shown.bounds());
        // The box was drawn whole, even outside the rectangles asked for, so its area must reach
        // the device too.
        if (!isEmpty(r)) rects.push_back(r);
    }
    composeHostedDialogs(m_window, m_shown, rects);
}

std::unique_ptr<Presenter> createHeadlessPresenter() {
    return std::make_unique<HeadlessPresenter>();
}

}  // namespace plat
