/*
 * Checks that the three card effect files are whole and discards what it parses. LoadCardEffects
 * reads each file's bytes and hands them to Read, which walks a fixed layout through the
 * bounds-checked ReadI32: play mode and frame count behind the head, a stretch whose length
 * depends on that count, then width, height and image size.
 */
#include "table/desk/card_effect_file.h"

#include <cstdio>
#include <cstring>

#include "platform/file_bytes.h"
#include "platform/paths.h"

namespace {

constexpr std::size_t kHeadSkip = 8;
constexpr std::size_t kFramesSkip = 260;
// Far above any card effect: a file this large is not one.
constexpr std::size_t kMaxFileBytes = 16u << 20;
constexpr const char* kFiles[] = {".\\c_effect\\FlopCard.eff", ".\\c_effect\\TurnCard.eff",
                                  ".\\c_effect\\RiverCard.eff"};

bool ReadI32(std::span<const std::uint8_t> bytes, std::size_t at, std::int32_t& out) {
    // The first test keeps the unsigned subtraction from wrapping when `at` lies past the end.
    if (at > bytes.size() || bytes.size() - at < 4) return false;
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | bytes[at + k];
    out = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

bool CardEffectFile::Read(std::span<const std::uint8_t> bytes, CardEffectFile& out) {
    CardEffectFile f;
    if (!ReadI32(bytes, kHeadSkip, f.playMode) || !ReadI32(bytes, kHeadSkip + 4, f.frames))
        return false;
    if (f.frames < 0 || f.frames > kMaxFrames) return false;
    // With 2 frames the sizes start at 8 + 8 + 64 + 260 = 340 and the image at 352.
    const std::size_t image =
        kHeadSkip + 8 + static_cast<std::size_t>(f.frames) * kFrameSize + kFramesSkip;
    if (!ReadI32(bytes, image, f.width) || !ReadI32(bytes, image + 4, f.height) ||
        !ReadI32(bytes, image + 8, f.imageSize)) {
        return false;
    }
    // The read at image + 8 succeeded, so the file holds at least image + 12 bytes and the
    // subtraction can't wrap.
    if (f.imageSize < 0 || static_cast<std::size_t>(f.imageSize) > bytes.size() - (image + 12))
        return false;
    // `out` is written on success alone.
    out = f;
    return true;
}

bool LoadCardEffects(const std::function<void(const char*)>& trace) {
    for (const char* name : kFiles) {
        const auto bytes = plat::readFileBytes(plat::resolvePath(name), kMaxFileBytes);
        CardEffectFile effect;
        if (!bytes || !CardEffectFile::Read(*bytes, effect)) {
            char line[128];
            std::snprintf(line, sizeof line, "card effect %s missing or malformed", name);
            if (trace) trace(line);
            return false;
        }
    }
    return true;
}
