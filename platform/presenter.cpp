#include "platform/presenter.h"

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/edit_control.h"

namespace plat {

namespace {

class HeadlessPresenter final : public Presenter {
protected:
    bool show(const Surface&, std::span<const Rect>) override { return true; }
};

}  // namespace

bool Presenter::present(const Surface& frame, std::span<const Rect> rects) {
    if (!frame.valid()) return false;
    if (m_shown.width() != frame.width() || m_shown.height() != frame.height() ||
        m_shown.bitsPerPixel() != frame.bitsPerPixel()) {
        if (!m_shown.create(frame.width(), frame.height(), frame.bitsPerPixel())) return false;
    }
    std::vector<Rect> clipped;
    clipped.reserve(rects.size());
    for (const Rect& r : rects) {
        const Rect c = intersect(r, frame.bounds());
        if (isEmpty(c)) continue;
        clipped.push_back(c);
        const int bytes = frame.bytesPerPixel();
        for (int y = c.top; y < c.bottom; ++y) {
            std::memcpy(m_shown.row(y) + c.left * bytes, frame.row(y) + c.left * bytes,
                        static_cast<std::size_t>(c.width()) * bytes);
        }
    }
    // The edit boxes lie over the picture: every presented frame gets them drawn on top.
    drawEditOverlays(0, m_shown, clipped, tickCount());
    ++m_presentCount;
    return show(m_shown, clipped);
}

std::unique_ptr<Presenter> createHeadlessPresenter() {
    return std::make_unique<HeadlessPresenter>();
}

}  // namespace plat
