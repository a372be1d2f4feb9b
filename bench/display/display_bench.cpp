// A full 1024x768 frame of the client: 300 tiles (opaque, half and alpha blended) and 100
// texts, executed and presented headless.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "assets/writers/til_writer.h"
#include "core/display/ddraw_screen.h"
#include "core/display/image_manager.h"

namespace {

constexpr int kTiles = 300;
constexpr int kTexts = 100;

struct Scene {
    CDDrawScreen screen;
    CImageManager images;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvantile_bench";

    Scene() {
        screen.CreateDirectDraw();
        screen.SetPresenter(plat::createHeadlessPresenter());
        screen.SetMode(0, 1, 1024, 768, 0);
        screen.CreateTextLayer();
        images.Create(&screen, 144, 96, 2500, 500);
        // A 512x512 bank of coloured shapes with transparent parts.
        AssetCanvas bank(512, 512, 0xFF2060A0);
        for (int i = 0; i < 64; ++i) {
            bank.fillEllipse({(i % 8) * 64, (i / 8) * 64, (i % 8) * 64 + 60, (i / 8) * 64 + 44},
                             0xFF000000 | (0x10203 * static_cast<std::uint32_t>(i * 3)));
        }
        bank.fillRect({0, 0, 512, 8}, ASSET_TRANSPARENT);
        TilWriter til;
        WriteTextureBank(bank, 0, folder, folder.string(), "00", til);
        for (int k : {0, 1, 4, 5}) {
            const auto name =
                folder / ("00" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".bmp");
            images.LoadTexture(9 * k, name.c_str(), false);
        }
        for (int i = 0; i < 64; ++i) {
            images.SetTile(i, 0,
                           {(i % 8) * 64, (i / 8) * 64, (i % 8) * 64 + 64, (i / 8) * 64 + 48});
        }
    }
    ~Scene() { std::filesystem::remove_all(folder); }

    void Frame(int n) {
        static const std::uint32_t kAlpha[] = {0xFFFFFFFF, 0x7FFFFFFF, 0x80FFFFFF};
        for (int i = 0; i < kTiles; ++i) {
            images.DrawTile(i % 64, (i % 20) * 51, (i / 20) * 51, kAlpha[i % 3]);
        }
        char text[64];
        for (int i = 0; i < kTexts; ++i) {
            // One text changes every frame, so the text surface is drawn anew.
            std::snprintf(text, sizeof text, "Player %d  1,000,000 %d", i, i == 0 ? n : 0);
            gTextLayer->AddText(text, (i % 5) * 200, (i / 5) * 38, 0, 0, 0xFFFFFFFF, 0, 12,
                                i % 2 == 0, i % 3, 0xFF000000, false);
        }
        DrawCommand texts;
        texts.command = DRAWCMD_TEXT;
        screen.QueueCommand(texts);
        // Every command runs and the whole window is presented.
        screen.ForceRedraw(2);
        screen.ExecuteCommands();
        screen.Present();
    }
};

void BM_FullFrame(benchmark::State& state) {
    Scene scene;
    int n = 0;
    for (auto _ : state) scene.Frame(n++);
    state.SetLabel("300 tiles, 100 texts, full present");
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    Scene scene;
    scene.Frame(0);
    for (auto _ : state) {
        for (int i = 0; i < kTiles; ++i)
            scene.images.DrawTile(i % 64, (i % 20) * 51, (i / 20) * 51, 0xFFFFFFFF);
        DrawCommand texts;
        texts.command = DRAWCMD_TEXT;
        scene.screen.QueueCommand(texts);
        scene.screen.ExecuteCommands();
        scene.screen.Present();
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
