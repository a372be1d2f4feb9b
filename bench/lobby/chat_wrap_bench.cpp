// Wrapping one full chat line (255 bytes of Hangul and Latin) with the lobby's real font, as
// a chat packet and a notice are wrapped for the 505-pixel chat list.
#include <benchmark/benchmark.h>

#include <string>

#include "core/display/ddraw_screen.h"
#include "core/display/text_layer.h"
#include "lobby/chat_line.h"
#include "lobby/chat_wrap.h"
#include "platform/presenter.h"

namespace {

constexpr int kChatListWidth = 505;

struct Fonts {
    CDDrawScreen screen;
    Fonts() {
        screen.CreateDirectDraw();
        screen.SetPresenter(plat::createHeadlessPresenter());
        screen.SetMode(0, 1, 1024, 768, 0);
        screen.CreateTextLayer();
    }
    const plat::Font& Lobby() const { return *GetTextFont(12, false); }
};

std::string MixedText() {
    std::string text;
    while (text.size() < 240) text += (text.size() % 3 == 0) ? "안녕하세요 " : "hello there ";
    return text;
}

void WrapChat(benchmark::State& state) {
    static const Fonts fonts;
    const ChatLine line = BuildPublicChatLine("player01", MixedText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            WrapChatLine(line.text, line.prefixLength, kChatListWidth, fonts.Lobby()));
    }
}
BENCHMARK(WrapChat)->Unit(benchmark::kMicrosecond);

void WrapNotice(benchmark::State& state) {
    static const Fonts fonts;
    std::string line = "[Notify] ";
    AppendBounded(line, MixedText() + MixedText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(WrapNoticeLine(line, kChatListWidth, fonts.Lobby()));
    }
}
BENCHMARK(WrapNotice)->Unit(benchmark::kMicrosecond);

}  // namespace
