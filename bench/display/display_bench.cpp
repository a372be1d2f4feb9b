// A full 1024x768 frame of the client: 300 tiles (opaque, half and alpha blended) and 100
// texts, executed and presented headless.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "assets/writers/til_writer.h"
#include "core/display/ddraw_screen.h"
#include "core/display/image_manager.h"

namespace {

constexpr int kTiles = 300;
constexpr int kTexts = 100;

constexpr std::uint32_t kHalfAlpha = 0x80FFFFFF;

// A 512x512 bank of coloured shapes with transparent parts: tile i is its 64x48 cell i.
AssetCanvas MakeBank() {
    AssetCanvas bank(512, 512, 0xFF2060A0);
    for (int i = 0; i < 64; ++i) {
        bank.fillEllipse({(i % 8) * 64, (i / 8) * 64, (i % 8) * 64 + 60, (i / 8) * 64 + 44},
                         0xFF000000 | (0x10203 * static_cast<std::uint32_t>(i * 3)));
    }
    bank.fillRect({0, 0, 512, 8}, ASSET_TRANSPARENT);
    return bank;
}

SDL_Rect TileCell(int i) {
    return {(i % 8) * 64, (i / 8) * 64, 64, 48};
}
SDL_Point TilePlace(int i) {
    return {(i % 20) * 51, (i / 20) * 51};
}

struct Scene {
    AssetCanvas bank = MakeBank();
    CDDrawScreen screen;
    CImageManager images;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvantile_bench";

    Scene() {
        screen.CreateDirectDraw();
        screen.SetPresenter(plat::createHeadlessPresenter());
        screen.SetMode(0, 1, 1024, 768, 0);
        screen.CreateTextLayer();
        images.Create(&screen, 144, 96, 2500, 500);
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

// The frame's alpha-blended tiles (colour key and constant alpha) alone, through the client's
// draw commands, against the same pixels through SDL's own blitter: the ratio of the two is
// what counts.
void BM_AlphaTiles(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (int i = 0; i < kTiles; ++i) {
            const SDL_Point at = TilePlace(i);
            scene.images.DrawTile(i % 64, at.x, at.y, kHalfAlpha);
        }
        scene.screen.ForceRedraw(2);
        scene.screen.ExecuteCommands();
    }
    state.SetLabel("300 keyed tiles at alpha 128");
}
BENCHMARK(BM_AlphaTiles)->Unit(benchmark::kMicrosecond);

// SDL's blitter with the two ways SDL expresses the same tiles: the colour key and a constant
// alpha on the surface, or the key and the alpha folded into per-pixel alpha.
void BlitWithSdl(benchmark::State& state, bool perPixelAlpha) {
    const AssetCanvas bank = MakeBank();
    const std::uint32_t format =
        perPixelAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormat(0, bank.width(), bank.height(), 32, format);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_XRGB8888);
    const std::uint32_t key = ASSET_TRANSPARENT & 0xFFFFFF;
    for (int y = 0; y < bank.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(source->pixels) +
                                                     y * source->pitch);
        for (int x = 0; x < bank.width(); ++x) {
            const std::uint32_t rgb = bank.at(x, y) & 0xFFFFFF;
            row[x] = !perPixelAlpha ? rgb : rgb == key ? 0 : (kHalfAlpha & 0xFF000000) | rgb;
        }
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    if (!perPixelAlpha) {
        SDL_SetColorKey(source, SDL_TRUE, key);
        SDL_SetSurfaceAlphaMod(source, kHalfAlpha >> 24);
    }
    for (auto _ : state) {
        for (int i = 0; i < kTiles; ++i) {
            SDL_Rect from = TileCell(i % 64);
            const SDL_Point at = TilePlace(i);
            SDL_Rect to{at.x, at.y, 64, 48};
            SDL_BlitSurface(source, &from, target, &to);
        }
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(target);
    SDL_FreeSurface(source);
}

void BM_AlphaTilesSdlKeyed(benchmark::State& state) {
    BlitWithSdl(state, false);
    state.SetLabel("the same through SDL_BlitSurface, key and surface alpha");
}
BENCHMARK(BM_AlphaTilesSdlKeyed)->Unit(benchmark::kMicrosecond);

void BM_AlphaTilesSdlPixelAlpha(benchmark::State& state) {
    BlitWithSdl(state, true);
    state.SetLabel("the same through SDL_BlitSurface, per-pixel alpha");
}
BENCHMARK(BM_AlphaTilesSdlPixelAlpha)->Unit(benchmark::kMicrosecond);

}  // namespace
