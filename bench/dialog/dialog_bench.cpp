// What a skinned pop-up costs: painting a login-sized dialog with its six buttons into its own
// window, and presenting a full 1024x768 frame of the main window with a message box hosted
// in it, as every frame does while the box is open. Headless (SDL's dummy video).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/dialog.h"
#include "platform/presenter.h"
#include "platform/ui_window.h"
#include "skin/skin_button.h"

namespace {

// The first row is written whatever the height, so the height must be at least 1. The cast comes
// before the product so that it is computed as size_t.
plat::Bitmap Picture(int width, int height, std::uint32_t rgb) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, rgb);
    for (int x = 0; x < width; ++x) pixels[x] = 0xFFFFFF;  // a line, so rows differ
    return plat::Bitmap::fromPixels(width, height, pixels);
}

class SkinnedDialog : public plat::Dialog {
public:
    // The background takes the same size as the dialog, so the unscaled blit in onPaint covers it
    // from corner to corner.
    SkinnedDialog(plat::Window* owner, int width, int height)
        : plat::Dialog(900, owner), m_back(Picture(width, height, 0x1F5E3A)) {
        setSize(width, height);
    }

protected:
    bool onInitDialog() override {
        // Left, top, right, bottom: the first button is 375 - 300 = 75 wide and 162 - 110 = 52
        // high.
        const plat::Rect rects[] = {{300, 110, 375, 162}, {13, 197, 128, 226},
                                    {143, 197, 258, 226}, {273, 197, 388, 226},
                                    {369, 6, 390, 27},    {115, 162, 285, 182}};
        for (int i = 0; i < 6; ++i) {
            const plat::Rect& r = rects[i];
            m_buttons[i].Create(*this, 1000 + i, r);
            // Each button gets three flat pictures of exactly its own size, told apart by colour.
            m_buttons[i].LoadBitmapResources(Picture(r.width(), r.height(), 0x3C7A54),
                                             Picture(r.width(), r.height(), 0x58A070),
                                             Picture(r.width(), r.height(), 0x1E4A30));
        }
        return true;
    }
    void onPaint(plat::Painter& painter) override {
        painter.bitBlt(0, 0, m_back.width(), m_back.height(), m_back);
    }

private:
    plat::Bitmap m_back;
    CSkinButton m_buttons[6];
};

void Headless() {
    // The last argument keeps a driver already set in the environment. SDL reads the variable when
    // its video starts, so this has to run before the first window is made.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
}

void BM_LoginSizedDialogPaint(benchmark::State& state) {
    Headless();
    SkinnedDialog dialog(nullptr, 400, 240);
    // Modeless, so control comes back here and the loop can drive the painting itself.
    if (!dialog.createModeless()) {
        state.SkipWithError("no dialog");
        return;
    }
    for (auto _ : state) dialog.update();
    state.SetLabel("400x240, six skinned buttons, painted and shown");
}
BENCHMARK(BM_LoginSizedDialogPaint)->Unit(benchmark::kMicrosecond);

void BM_FrameWithHostedMessageBox(benchmark::State& state) {
    Headless();
    plat::Window host;
    if (!host.createTopLevel(1024, 768)) {
        state.SkipWithError("no host");
        return;
    }
    host.show(true);
    auto presenter = plat::createWindowPresenter(host.handle(), 1024, 768);
    plat::Surface frame;
    frame.create(1024, 768);
    plat::fillRect(frame, frame.bounds(), 0x204060);
    const plat::Rect all[] = {frame.bounds()};
    // One present before the box exists, outside the timing, so first-frame work is not counted.
    presenter->present(frame, all);
    // Declared after the host, so it is destroyed before the window that owns it.
    SkinnedDialog box(&host, 350, 180);
    box.createModeless();
    for (auto _ : state) presenter->present(frame, all);
    // The label tells whether the box really was hosted, because without it the loop would have
    // timed a bare frame.
    state.SetLabel(box.isHosted() ? "1024x768 frame, 350x180 box composed" : "box not hosted");
}
BENCHMARK(BM_FrameWithHostedMessageBox)->Unit(benchmark::kMicrosecond);

}  // namespace
