#pragma once
#include <functional>

#include "platform/dialog.h"
#include "platform/painter.h"

inline constexpr int IDD_LOADING_POPUP = 483;
// The pop-up's own timer, used once: the loading step starts on its first tick.
inline constexpr plat::WParam TIMER_LOADING_POPUP = 8000;
inline constexpr std::uint32_t kLoadingTickMs = 300;

// The picture shown between the login and the first appearance of the main window. Its first
// tick runs the client's second start-up step from inside its own loop, once the picture is
// on the screen, and ends with IDOK when the step succeeded, IDCANCEL when it failed.
class CLoadingPopUp : public plat::Dialog {
public:
    using Step = std::function<bool()>;
    // Without a step it runs CClientCore::InitStep2 of the client's core.
    explicit CLoadingPopUp(Step step = {});

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    bool onInitDialog() override;
    void onPaint(plat::Painter& painter) override;
    void onTimer(plat::WParam timerId) override;
    void onDestroy() override;

private:
    Step m_step;
    plat::Bitmap m_bmpBack;
};
