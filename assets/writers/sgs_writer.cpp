#include "assets/writers/sgs_writer.h"

namespace assets {

std::vector<std::uint8_t> makeSoundContainer(std::span<const std::uint8_t> wave) {
    std::vector<std::uint8_t> out{'A', 'S', 'S', 'C'};
    out.insert(out.end(), wave.begin(), wave.end());
    return out;
}

}  // namespace assets
