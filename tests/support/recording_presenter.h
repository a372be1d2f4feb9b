#pragma once
#include <vector>

#include "platform/presenter.h"

// A presenter that remembers the rectangles of every present; the display owns it, the test
// keeps the log.
class RecordingPresenter final : public plat::Presenter {
public:
    using Log = std::vector<std::vector<plat::Rect>>;
    explicit RecordingPresenter(Log& log) : m_log(log) {}

protected:
    bool show(const plat::Surface&, std::span<const plat::Rect> rects) override {
        m_log.emplace_back(rects.begin(), rects.end());
        return true;
    }

private:
    Log& m_log;
};
