// A screenshot of the presented 1024x768 frame, encoded and written to the capture folder: the
// frame it is taken in stalls for this long.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/display/ddraw_screen.h"
#include "core/display/screenshot.h"

namespace {

// A frame with the variety of the lobby: gradients and hard edges.
plat::Surface BusyFrame() {
    plat::Surface frame;
    frame.create(1024, 768, 32);
    for (int y = 0; y < 768; ++y) {
        std::uint32_t* row = frame.row32(y);
        for (int x = 0; x < 1024; ++x) {
            row[x] = static_cast<std::uint32_t>((x * 255 / 1023) << 16 | (y * 255 / 767) << 8 |
                                                (((x / 32 + y / 24) % 2) * 200));
        }
    }
    return frame;
}

void BM_SaveScreenshotJpeg(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "corvantile_screenshot_bench";
    std::filesystem::remove_all(folder);
    CDDrawScreen screen;
    screen.CreateDirectDraw();
    screen.SetPresenter(plat::createHeadlessPresenter());
    screen.SetMode(0, 1, 1024, 768, 32);
    const plat::Surface frame = BusyFrame();
    const plat::Rect all = frame.bounds();
    screen.GetPresenter()->present(frame, {&all, 1});
    int shot = 0;
    for (auto _ : state) {
        const std::string name = "shot" + std::to_string(shot++) + ".jpg";
        if (WriteScreenshotJpeg(screen.GetPresenter()->shownFrame(), folder, name, nullptr) != 1) {
            state.SkipWithError("the screenshot was not written");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveScreenshotJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
