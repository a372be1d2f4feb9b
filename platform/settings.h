#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The settings store that stands in for the client's registry key. One file shared by the
// three programs, lines of `Name=value`; a missing or unreadable value keeps its default.
// Every change rewrites the file through a temporary file and a rename, so a reader never
// sees half a file.
class Settings {
public:
    explicit Settings(std::filesystem::path file);

    // `$XDG_CONFIG_HOME/corvantile/settings.ini` (or `~/.config/...`).
    static Settings& global();
    static std::filesystem::path defaultFile();

    std::uint32_t getDword(std::string_view name, std::uint32_t defaultValue) const;
    // The stored number; nothing when the value is missing or not a number.
    std::optional<std::uint32_t> findDword(std::string_view name) const;
    std::string getString(std::string_view name, std::string_view defaultValue) const;
    bool setDword(std::string_view name, std::uint32_t value);
    // Values are one line: a text with a line break or NUL is refused.
    bool setString(std::string_view name, std::string_view value);
    bool remove(std::string_view name);

    const std::filesystem::path& file() const { return m_file; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    std::optional<std::string> lookup(std::string_view name) const;
    bool update(std::string_view name, std::optional<std::string_view> value);
    Values load() const;
    bool store(const Values& values) const;

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
};

}  // namespace plat
