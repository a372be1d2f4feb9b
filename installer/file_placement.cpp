/*
 * Puts files into place by renaming them, and sets a file's modification time from text.
 * MoveFolderTree walks a tree depth first and hands each regular file to PlaceFile. PlaceFile
 * tries the rename it was given and falls back to CopyIntoPlace only when the error says that
 * source and target lie on different file systems. SetFileTimeFromText stands apart: it changes a
 * file where it lies, and since both ways of moving keep the time, it can be called before the
 * file is placed.
 */
#include "installer/file_placement.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "atomic_file/atomic_file.h"
#include "installer/folder_tree.h"
#include "platform/trace.h"

namespace {

constexpr std::size_t kCopyBlock = 64 * 1024;
constexpr std::string_view kDateForm = "YYYY-MM-DD-HH-MI";

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link to a regular file is refused. A missing
    // path yields a status that is not regular either, so the error needs no test.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}

// The copy that stands in for a rename across file systems: written beside the target under
// a temporary name, given the source's mode and time, renamed over the target, and only then
// the source removed.
bool CopyIntoPlace(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code error;
    const auto status = std::filesystem::status(source, error);
    const auto written = std::filesystem::last_write_time(source, error);
    if (error) return false;
    std::ifstream input(source, std::ios::binary);
    AtomicFile output;
    // Only the owner can read the copy while it is incomplete; the source's mode follows once all
    // bytes are written.
    if (!input || !output.Create(target, 0600)) return false;
    std::vector<char> block(kCopyBlock);
    while (input) {
        // The last read usually comes up short and ends the loop, yet its bytes still count:
        // 100000 bytes arrive as 65536 and then 34464. A size that is an exact multiple of the
        // block ends with a read of 0 bytes, which is not written.
        input.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto count = static_cast<std::size_t>(input.gcount());
        if (count != 0 && !output.Write(block.data(), count)) return false;
    }
    // The loop ends on a read error as it does at the end of the file; bad() tells them apart.
    // Closing comes before the time is set, because a later write would change the time again.
    if (input.bad() || !output.Close()) return false;
    std::filesystem::permissions(output.TempPath(), status.permissions(), error);
    if (!error) std::filesystem::last_write_time(output.TempPath(), written, error);
    if (error || !output.Commit()) return false;
    // The target is complete by now, so a source that cannot be removed does not turn the result
    // into a failure.
    std::filesystem::remove(source, error);
    return true;
}

// The number of `digits` characters at `at`, or -1 when one of them is no digit.
int ReadDigits(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        // There is no bounds check here: the caller must have made sure that at + digits lies
        // within the text.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::error_code SystemRename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

bool PlaceFile(const std::filesystem::path& source, const std::filesystem::path& target,
               const RenameFile& rename) {
    // Tested first because a rename would just as readily move a link or a folder.
    if (!IsRegularFile(source)) return false;
    const std::error_code error = rename(source, target);
    if (!error) return true;
    // Any other rename error is final; copying is no answer to, say, a missing permission.
    if (error == std::errc::cross_device_link && CopyIntoPlace(source, target)) return true;
    plat::trace("%s not placed at %s: %s", source.c_str(), target.c_str(), error.message().c_str());
    return false;
}

bool MoveFolderTree(const std::filesystem::path& source, const std::filesystem::path& target,
                    const RenameFile& rename) {
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(source, error))) {
        return false;
    }
    // The names first: the folder changes while its files go.
    std::vector<std::filesystem::directory_entry> entries;
    for (const auto& entry : std::filesystem::directory_iterator(source, error)) {
        entries.push_back(entry);
    }
    if (error) return false;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Taken without following links, so a link to a folder is not descended into but ends in
        // the last branch.
        const auto status = entry.symlink_status(error);
        if (std::filesystem::is_directory(status)) {
            // The folder must exist before its files are renamed into it. One that is already
            // there is accepted, so a new tree merges into an installed one.
            if (!CreateFolderPath(target, name) ||
                !MoveFolderTree(entry.path(), target / name, rename)) {
                return false;
            }
        } else if (std::filesystem::is_regular_file(status)) {
            if (!PlaceFile(entry.path(), target / name, rename)) return false;
        } else {
            plat::trace("%s is neither file nor folder: not installed", entry.path().c_str());
        }
    }
    // This removes only an empty folder. One that still holds a skipped entry stays behind, and
    // the result is true all the same.
    std::filesystem::remove(source, error);
    return true;
}

bool SetFileTimeFromText(const std::filesystem::path& path, std::string_view dateText) {
    if (dateText.size() != kDateForm.size()) return false;
    for (const std::size_t dash : {4u, 7u, 10u, 13u}) {
        if (dateText[dash] != '-') return false;
    }
    // "2004-03-15-18-30" has its dashes at 4, 7, 10 and 13, which leaves the year at 0, the month
    // at 5, the day at 8, the hour at 11 and the minute at 14.
    const int year = ReadDigits(dateText, 0, 4);
    const int month = ReadDigits(dateText, 5, 2);
    const int day = ReadDigits(dateText, 8, 2);
    const int hour = ReadDigits(dateText, 11, 2);
    const int minute = ReadDigits(dateText, 14, 2);
    // The lower bounds also catch the -1 that ReadDigits returns for a character that is no digit.
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59) {
        return false;
    }

    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return false;
    const auto sinceEpoch = std::filesystem::file_time_type::clock::to_sys(written);
    // Rounding down keeps the fraction from going negative even before 1970: -0.25 s splits into
    // -1 s and 0.75 s.
    const auto whole = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(whole);
    const auto fraction = sinceEpoch - whole;
    std::tm local{};
    // Breaking down the file's present time supplies tm_sec, the one clock field that is not
    // replaced below.
    if (localtime_r(&seconds, &local) == nullptr) return false;
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // Lets mktime work out daylight saving for the new date; the flag of the old date could shift
    // the hour.
    local.tm_isdst = -1;
    // mktime carries surplus days into the next month: 2005-02-30 becomes March 2, so tm_mday is 2
    // instead of 30 and the test below refuses it.
    const std::time_t changed = std::mktime(&local);
    // A day the month does not have is no date.
    if (changed == static_cast<std::time_t>(-1) || local.tm_mday != day) return false;
    std::filesystem::last_write_time(
        path,
        std::filesystem::file_time_type::clock::from_sys(
            std::chrono::system_clock::from_time_t(changed) + fraction),
        error);
    return !error;
}
