// Archives from the server: never a crash, and nothing is written outside the target folder.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "installer/zip_extractor.h"

namespace {

// Bounds what one input may unpack.
constexpr std::uint64_t kFreeBytes = 64u << 20;

void RemoveSandbox();

// sandbox/package.zip is the input, sandbox/out the target; nothing else may appear. The
// sandbox is made once per run and removed when the run ends.
// Never destroyed, so that it is still there when the exit handler runs.
const std::filesystem::path& Sandbox() {
    static const auto* folder = [] {
        // A memory file system where there is one: every input is written and unpacked.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "corvantile-zipfuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        std::atexit(RemoveSandbox);
        return new std::filesystem::path(pattern);
    }();
    return *folder;
}

void RemoveSandbox() {
    std::error_code error;
    std::filesystem::remove_all(Sandbox(), error);
}

bool FixedFreeSpace(const std::filesystem::path&, std::uint64_t& freeBytes) {
    freeBytes = kFreeBytes;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const auto archive = Sandbox() / "package.zip";
    static const auto out = Sandbox() / "out";
    if (std::FILE* file = std::fopen(archive.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    CZipExtractor extractor(archive);
    extractor.SetFreeSpaceQuery(FixedFreeSpace);
    extractor.ExtractAllTo(out, false);
    extractor.Close();
    for (const auto& entry : std::filesystem::directory_iterator(Sandbox())) {
        if (entry.path() != archive && entry.path() != out) std::abort();
    }
    // The target stays for the next input; only what this one put there goes.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(out, error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
    return 0;
}
