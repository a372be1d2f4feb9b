#pragma once
#include <string_view>

// The order of two texts of the sort column, the first text deciding the kind: all digits (or
// empty) compares as numbers, "dd/mm/yyyy" by year, month and day, anything else bytewise.
// Descending swaps the texts first. Negative, 0 or positive.
int CompareRowTexts(std::string_view text1, std::string_view text2, bool ascending);
