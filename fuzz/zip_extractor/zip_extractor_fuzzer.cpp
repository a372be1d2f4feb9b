// Archives from the server: never a crash, and nothing is written outside the target folder.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "installer/zip_extractor.h"

namespace {

// sandbox/package.zip is the input, sandbox/out the target; nothing else may appear.
const std::filesystem::path& Sandbox() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvantile-zipfuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto archive = Sandbox() / "package.zip";
    const auto out = Sandbox() / "out";
    if (std::FILE* file = std::fopen(archive.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    CZipExtractor(archive).ExtractAllTo(out, false);
    for (const auto& entry : std::filesystem::directory_iterator(Sandbox())) {
        if (entry.path() != archive && entry.path() != out) std::abort();
    }
    std::filesystem::remove_all(out);
    return 0;
}
