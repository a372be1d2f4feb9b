/*
 * Reads whole files into memory and unwraps sound containers. ReadSoundContainer turns the path
 * into the container's name, reads it with ReadDataFile and strips the tag, leaving the wave bytes
 * for the caller to parse.
 */
#include "core/sound_container.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/paths.h"
#include "platform/trace.h"

namespace {

constexpr std::size_t kTagSize = 4;

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadDataFile(const std::filesystem::path& base,
                                                      std::string_view path) {
    std::ifstream in(plat::resolvePath(path, base), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadSoundContainer(const std::filesystem::path& base,
                                                            std::string_view path) {
    // Without this check the subtraction below would wrap.
    if (path.size() < 3) {
        return std::nullopt;
    }
    // Swaps the last three characters, whatever they are: "a.wav" becomes "a.sgs".
    std::string name(path.substr(0, path.size() - 3));
    name += "sgs";
    auto bytes = ReadDataFile(base, name);
    if (!bytes) {
        return std::nullopt;
    }
    if (bytes->size() < kTagSize) {
        plat::trace("sound container %s: shorter than its tag", name.c_str());
        return std::nullopt;
    }
    // A file of exactly four bytes gives an empty result, not nullopt.
    bytes->erase(bytes->begin(), bytes->begin() + kTagSize);
    return bytes;
}
