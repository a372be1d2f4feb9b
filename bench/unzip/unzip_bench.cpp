// Extraction throughput of CZipExtractor on a 50 MB archive of mixed files, beside Debian's
// unzip on the same archive in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "installer/zip_extractor.h"
#include "zip_writer.h"

namespace {

// Set once the archive has been written, for the cleanup at the end of the run.
std::filesystem::path gPackageFolder;

struct Package {
    std::filesystem::path folder;
    std::filesystem::path archive;
    std::int64_t contentBytes = 0;
};

// Text that deflates well: words drawn from a small vocabulary.
std::string Compressible(size_t size, std::mt19937& random) {
    static const char* kWords[] = {"chip ", "raise ", "fold ", "river ", "turn ",
                                   "flop ", "blind ", "pot ",  "seat ",  "table\n"};
    std::string text;
    while (text.size() < size) text += kWords[random() % 10];
    text.resize(size);
    return text;
}

std::string Incompressible(size_t size, std::mt19937& random) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Written once: 42 MB of random files and 42 MB of text in nested folders, about 50 MB packed.
const Package& TestPackage() {
    static const Package package = [] {
        Package made;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvantile-unzip-XXXXXX").string();
        made.folder = mkdtemp(pattern.data());
        made.archive = made.folder / "package.zip";
        std::mt19937 random(42);
        std::vector<ZipWriterEntry> entries;
        constexpr size_t kFileBytes = 2u << 20;
        for (int i = 0; i < 42; ++i) {
            const std::string folder = "Corvantile/data" + std::to_string(i % 5) + "/";
            const bool text = i % 2 == 0;
            entries.push_back(
                {folder + "file" + std::to_string(i) + (text ? ".txt" : ".bin"),
                 text ? Compressible(kFileBytes, random) : Incompressible(kFileBytes, random)});
            made.contentBytes += kFileBytes;
        }
        gPackageFolder = made.folder;
        if (!WriteZip(made.archive, entries)) std::abort();
        return made;
    }();
    return package;
}

std::filesystem::path FreshTarget(const Package& package) {
    const auto target = package.folder / "out";
    std::filesystem::remove_all(target);
    return target;
}

void BM_CZipExtractor(benchmark::State& state) {
    const Package& package = TestPackage();
    for (auto _ : state) {
        state.PauseTiming();
        const auto target = FreshTarget(package);
        state.ResumeTiming();
        CZipExtractor extractor(package.archive);
        if (!extractor.ExtractAllTo(target, false)) state.SkipWithError("extraction failed");
    }
    state.SetBytesProcessed(state.iterations() * package.contentBytes);
    state.counters["archive_MB"] =
        static_cast<double>(std::filesystem::file_size(package.archive)) / 1e6;
}

void BM_DebianUnzip(benchmark::State& state) {
    const Package& package = TestPackage();
    for (auto _ : state) {
        state.PauseTiming();
        const auto target = FreshTarget(package);
        const std::string command =
            "unzip -o -q '" + package.archive.string() + "' -d '" + target.string() + "'";
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
    }
    state.SetBytesProcessed(state.iterations() * package.contentBytes);
}

BENCHMARK(BM_CZipExtractor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DebianUnzip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Removes the archive and what was unpacked when the run ends.
struct Cleanup {
    ~Cleanup() {
        std::error_code error;
        if (!gPackageFolder.empty()) std::filesystem::remove_all(gPackageFolder, error);
    }
} cleanup;

}  // namespace
