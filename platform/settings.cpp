/*
 * Keeps named text values in a small line-based file and reads that file afresh for every lookup,
 * so changes made by another process show up without a reload. Getters go through lookup and load;
 * setters and remove all go through update, which loads, changes one entry and stores the whole
 * map again. The mutex orders threads that share one Settings object, while a lock file orders
 * writers in different processes. Numbers are kept as text and parsed only when asked for.
 */
#include "platform/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/trace.h"

namespace plat {
namespace {

constexpr std::string_view kSection = "[Corvantile]";

bool validName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (c == '=' || c == '\n' || c == '\r' || c == '\0' || c == '[') return false;
    }
    return true;
}

bool validValue(std::string_view value) {
    // The explicit length of 3 keeps the NUL in the searched set; without it the view would end
    // before that character.
    return value.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

// Serialises writers of the three programs; readers rely on the rename being atomic.
class FileLock {
public:
    // The lock is taken on a neighbouring file because store replaces the settings file by rename,
    // and a lock held on the replaced file would no longer keep out a writer that opens the new
    // one.
    explicit FileLock(const std::filesystem::path& file)
        : m_fd(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~FileLock() {
        // Closing the descriptor also releases the lock.
        if (m_fd >= 0) ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd;
};

}  // namespace

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path Settings::defaultFile() {
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is passed over, so the location does not depend on the working
    // directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "corvantile" / "settings.ini";
}

Settings& Settings::global() {
    static Settings settings(defaultFile());
    return settings;
}

// A file that cannot be opened gives an empty map. The first '=' splits a line, so "a=b=c" stores
// "b=c" under "a", and a repeated name keeps its last value. Comment and section lines are dropped
// here, so the next store does not write them back.
Settings::Values Settings::load() const {
    Values values;
    std::ifstream in(m_file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') continue;
        auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

bool Settings::store(const Values& values) const {
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    std::ostringstream text;
    text << kSection << '\n';
    for (const auto& [name, value] : values) text << name << '=' << value << '\n';

    // The temporary file sits beside the target so that the rename stays within one file system.
    std::filesystem::path temp = m_file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) {
            trace("settings: cannot write %s", temp.c_str());
            return false;
        }
    }
    std::filesystem::rename(temp, m_file, ec);
    if (ec) {
        trace("settings: cannot replace %s: %s", m_file.c_str(), ec.message().c_str());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> Settings::lookup(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    Values values = load();
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool Settings::update(std::string_view name, std::optional<std::string_view> value) {
    if (!validName(name) || (value && !validValue(*value))) return false;
    std::lock_guard lock(m_mutex);
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    FileLock fileLock(m_file);
    // Loading comes after both locks are held; a map read earlier could undo another writer's
    // change when it is stored.
    Values values = load();
    if (value) {
        values[std::string(name)] = std::string(*value);
    } else {
        values.erase(std::string(name));
    }
    return store(values);
}

std::optional<std::uint32_t> Settings::findDword(std::string_view name) const {
    auto text = lookup(name);
    if (!text || text->empty()) return std::nullopt;
    std::uint32_t value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    int base = 10;
    // from_chars takes no "0x" prefix, so it is skipped here: "0x1F" is read as 31. A bare "0x"
    // stays decimal and fails at the 'x'.
    if (text->size() > 2 && (*text)[0] == '0' && ((*text)[1] == 'x' || (*text)[1] == 'X')) {
        first += 2;
        base = 16;
    }
    auto [end, err] = std::from_chars(first, last, value, base);
    // The whole text has to be a number that fits 32 bits: "12abc" and "4294967296" both give
    // nothing.
    if (err != std::errc() || end != last) return std::nullopt;
    return value;
}

std::uint32_t Settings::getDword(std::string_view name, std::uint32_t defaultValue) const {
    return findDword(name).value_or(defaultValue);
}

std::string Settings::getString(std::string_view name, std::string_view defaultValue) const {
    auto text = lookup(name);
    return text ? *text : std::string(defaultValue);
}

bool Settings::setDword(std::string_view name, std::uint32_t value) {
    return update(name, std::to_string(value));
}

bool Settings::setString(std::string_view name, std::string_view value) {
    return update(name, value);
}

bool Settings::remove(std::string_view name) {
    return update(name, std::nullopt);
}

}  // namespace plat
