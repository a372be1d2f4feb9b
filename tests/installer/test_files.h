/*
 * Writes and reads whole files in binary, converts between local time and file times, and switches
 * the time zone for a test. LocalTime depends on the zone in force when it is called, so a
 * ScopedTimeZone has to be created first.
 */
#pragma once
#include <stdlib.h>

#include <ctime>
// <filesystem> brings the clocks: <chrono> itself does not compile with CP949 literals.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Small file helpers of the installer tests.

inline void WriteTestFile(const std::filesystem::path& path, const std::string& data) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so a time set afterwards is not
    // overwritten by a late write.
    std::ofstream(path, std::ios::binary) << data;
}

inline std::string ReadTestFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime work out from the date whether daylight time applies.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

inline void SetModifiedTime(const std::filesystem::path& path, std::time_t time) {
    // The file clock may count from another epoch than the system clock, so the time is converted,
    // not cast.
    std::filesystem::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(time)));
}

inline std::time_t ModifiedTime(const std::filesystem::path& path) {
    return std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(std::filesystem::last_write_time(path))));
}

// Runs a test body in a time zone and restores the one before.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied because setenv may invalidate the pointer from getenv. An unset
        // variable is remembered apart from an empty one.
        if (const char* old = std::getenv("TZ")) m_old = old, m_hadOld = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_hadOld) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string m_old;
    bool m_hadOld = false;
};
