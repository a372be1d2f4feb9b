/*
 * Two independent helpers: one groups the digits of a number, the other asks for free disk space
 * without throwing.
 */
#include "installer/installer_utils.h"

#include <system_error>

std::string FormatThousands(std::int64_t value) {
    if (value <= 0) return "0";
    std::string digits = std::to_string(value);
    // Going from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // then at 1.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), 1, ',');
    }
    return digits;
}

bool GetDiskFreeBytes(const std::filesystem::path& root, std::uint64_t& freeBytes) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(root, error);
    if (error) return false;
    freeBytes = space.available;
    return true;
}
