#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The KEY=VALUE words of a tournament or match line. `take` reads one setting and returns an
// error text, empty when it took the value; a word after "name=" is part of the name.
bool ReadSettingWords(
    std::string_view words,
    const std::function<std::string(std::string_view key, std::string_view value)>& take,
    std::string& error);

// A whole number from `least` to `most`.
std::optional<std::int64_t> SettingNumber(std::string_view text, std::int64_t least,
                                          std::int64_t most);
// A comma list of such numbers, at least one.
std::optional<std::vector<std::int64_t>> SettingList(std::string_view text, std::int64_t least,
                                                     std::int64_t most);
