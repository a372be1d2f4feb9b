// The replay index over a full folder, and the viewer's whole refresh: index, the 500
// newest summaries and their rows. Warm cache: the folder is made once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "replay/replay_index.h"
#include "replayer/replay_rows.h"

namespace {

namespace fs = std::filesystem;

constexpr int kReplays = 10000;

// Made at the first use, removed with its content when the benchmarks end.
struct BenchFolder {
    fs::path path;
    ~BenchFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

const fs::path& ReplayFolder() {
    static const BenchFolder folder{[] {
        char pattern[] = "/tmp/corvantile-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) return fs::path();
        const fs::path path = made;
        for (int i = 0; i < kReplays; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "Corvantile_2026%04d_%06d.kvr", 1000 + i / 1000,
                          i % 1000);
            std::ofstream(path / name)
                << "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\r\n<corvantile-replay>\r\n"
                   "<!--\r\n2026/12/19 08:01:02\r\nRose-$1,000\r\n4\r\namy\r\nFull "
                   "House\r\n-->\r\n";
        }
        return path;
    }()};
    return folder.path;
}

void BM_MakeReplayIndex(benchmark::State& state) {
    const fs::path& folder = ReplayFolder();
    for (auto _ : state) benchmark::DoNotOptimize(MakeReplayIndex(folder));
}
BENCHMARK(BM_MakeReplayIndex)->Unit(benchmark::kMillisecond);

void BM_ViewerRefresh(benchmark::State& state) {
    const fs::path& folder = ReplayFolder();
    for (auto _ : state) {
        MakeReplayIndex(folder);
        const auto names = ReadReplayIndex(folder / kReplayIndexName);
        benchmark::DoNotOptimize(
            LoadReplayRows(folder, names.value_or(std::vector<std::string>())));
    }
}
BENCHMARK(BM_ViewerRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
