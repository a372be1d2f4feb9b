/*
 * Runs one piece of start-up work behind a picture and turns its bool into the dialog's result.
 * Construction sizes the window to the picture, onInitDialog starts the timer, and the tick calls
 * the step and closes through onOK or onCancel.
 */
#include "lobby/popups/loading_popup.h"

#include "core/app/client_core.h"
#include "platform/timer.h"

namespace {

constexpr const char* kBackgroundFile = ".\\c_image\\Loading\\loading.bmp";
// The size shown when the picture is missing.
constexpr int kFallbackWidth = 400;
constexpr int kFallbackHeight = 150;

// Without a core the step counts as failed, so the dialog ends through onCancel.
bool RunInitStep2() {
    return gClientCore != nullptr && gClientCore->InitStep2();
}

}  // namespace

// An empty step is replaced here, which lets onTimer call m_step without testing it.
CLoadingPopUp::CLoadingPopUp(Step step)
    : plat::Dialog(IDD_LOADING_POPUP, nullptr),
      m_step(step ? std::move(step) : Step(RunInitStep2)),
      m_bmpBack(plat::Bitmap::loadFile(kBackgroundFile)) {
    if (m_bmpBack.valid()) {
        setSize(m_bmpBack.width(), m_bmpBack.height());
    } else {
        setSize(kFallbackWidth, kFallbackHeight);
    }
}

bool CLoadingPopUp::onInitDialog() {
    setTitle("Corvantile");
    plat::setTimer(handle(), TIMER_LOADING_POPUP, kLoadingTickMs);
    return true;
}

void CLoadingPopUp::onPaint(plat::Painter& painter) {
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
}

void CLoadingPopUp::onTimer(plat::WParam timerId) {
    if (timerId != TIMER_LOADING_POPUP) return;
    // Stopped first: a step longer than the period still runs once.
    plat::killTimer(handle(), TIMER_LOADING_POPUP);
    if (m_step()) {
        onOK();
    } else {
        onCancel();
    }
}

void CLoadingPopUp::onDestroy() {
    // Covers a dialog that goes before its tick; after the tick the timer is already stopped.
    plat::killTimer(handle(), TIMER_LOADING_POPUP);
}

plat::LResult CLoadingPopUp::windowProc(std::uint32_t message, plat::WParam wParam,
                                        plat::LParam lParam) {
    // Closed before its tick: gone at once, without the loading step.
    if (message == plat::WM_CLOSE) {
        plat::killTimer(handle(), TIMER_LOADING_POPUP);
        destroy();
        return 0;
    }
    return plat::Dialog::windowProc(message, wParam, lParam);
}
