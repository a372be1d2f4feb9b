// Any bytes as the table's card effect files and its two layout files: each is read or
// refused, never read past its end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "table/desk/card_effect_file.h"
#include "table/rule/table_layout.h"

namespace {

// The layout readers take a path: the input goes through one file, written anew each run.
const std::string& LayoutPath() {
    static const std::string path = [] {
        char name[] = "/tmp/corvantile-layout-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            CardEffectFile effect;
            if (CardEffectFile::Read(bytes, effect) &&
                (effect.frames < 0 || effect.frames > CardEffectFile::kMaxFrames ||
                 effect.imageSize < 0)) {
                __builtin_trap();
            }
            break;
        }
        default: {
            std::FILE* file = std::fopen(LayoutPath().c_str(), "wb");
            if (file == nullptr) std::abort();
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            PositionLayout position;
            ChipLayout chips;
            if (data[0] % 3 == 1) {
                LoadPositionFile(LayoutPath().c_str(), position);
            } else {
                LoadChipFile(LayoutPath().c_str(), chips);
            }
            break;
        }
    }
    return 0;
}
