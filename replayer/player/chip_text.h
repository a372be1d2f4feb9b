#pragma once
#include <cstdint>
#include <string>

// Chips with commas between groups of three digits ("1,234,567"); with `sign`, "+" before an
// amount above 0 and "-" before one below.
std::string ChipText(std::int64_t amount, bool sign = false);
