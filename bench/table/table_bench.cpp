// The development server's table: six bots playing hands, and the memory a long run keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "devserver/table/hand_engine.h"

namespace {

// Counts finished hands and refusals and ignores the other events. The hand count is also what
// PlayTo waits for.
class CountingListener : public HandListener {
public:
    void OnHandStart(const Game2CStartGamePacketDataHDM&, const HandCards&) override {}
    void OnBetStart(int) override {}
    void OnBet(const Game2CNotifyBetPacketDataHDM& notice) override {
        benchmark::DoNotOptimize(notice.callChips);
    }
    void OnPotStatus(const Game2CPotStatusPacketDataHDM&) override {}
    void OnResult(const CGameResultHDM&) override { ++hands; }
    void OnSeatDropped(int, std::int32_t) override {}
    void OnRefused(int, const char*) override { ++refused; }

    std::int64_t hands = 0;
    std::int64_t refused = 0;
};

struct BotTable {
    // The engine reports to this listener during later Advance calls, so the listener must outlive
    // the table; both benchmarks declare it first.
    explicit BotTable(CountingListener& listener) : engine(Stakes(), 2024, listener) {
        // Styles repeat after four: seats 0 to 5 get 0, 1, 2, 3, 0, 1.
        for (int s = 0; s < 6; ++s) engine.SeatBot(s, s + 1, 4000, static_cast<BotStyle>(s % 4), 0);
    }
    static TableStakes Stakes() {
        TableStakes stakes;
        stakes.ante = 10;
        stakes.minimumMoney = 40;
        return stakes;
    }
    // The target is a total since the listener began, so 1000 followed by 100000 plays about
    // 99,000 more. One Advance may finish several hands and overshoot. The listener must be the
    // engine's own, or the loop never ends.
    void PlayTo(CountingListener& listener, std::int64_t hands) {
        while (listener.hands < hands) engine.Advance(0);
    }
    HandEngine engine;
};

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Hands a second: each round of Advance plays the hands its step bound allows.
void BM_SixBotHands(benchmark::State& state) {
    CountingListener listener;
    BotTable table(listener);
    for (auto _ : state) table.engine.Advance(0);
    // Items are finished hands, not rounds of the loop.
    state.SetItemsProcessed(listener.hands);
    state.counters["refused"] = static_cast<double>(listener.refused);
}
BENCHMARK(BM_SixBotHands);

// The heap after 1,000 hands and after 100,000: a table keeps nothing per hand.
void BM_HeapAfterHands(benchmark::State& state) {
    for (auto _ : state) {
        // Taken before the table exists, so heap_1k and heap_100k include the table itself.
        const std::size_t before = HeapInUse();
        CountingListener listener;
        auto table = std::make_unique<BotTable>(listener);
        table->PlayTo(listener, 1000);
        const std::size_t afterThousand = HeapInUse();
        table->PlayTo(listener, 100000);
        const std::size_t afterHundredThousand = HeapInUse();
        state.counters["heap_1k"] = static_cast<double>(afterThousand - before);
        state.counters["heap_100k"] = static_cast<double>(afterHundredThousand - before);
        // Converted before subtracting, so a heap that shrank shows as negative instead of
        // wrapping round.
        state.counters["grew"] =
            static_cast<double>(afterHundredThousand) - static_cast<double>(afterThousand);
    }
}
// One pass already plays 100,000 hands, and another would only overwrite the counters.
BENCHMARK(BM_HeapAfterHands)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
