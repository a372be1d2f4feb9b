/*
 * Puts the tag "ASSC" before the wave bytes, which stay unchanged.
 */
#include "assets/writers/sgs_writer.h"

#include "assets/writers/image_writers.h"

std::vector<std::uint8_t> EncodeSgs(std::span<const std::uint8_t> wave) {
    return EncodeContainer("ASSC", wave);
}
