/*
 * Turns the text of a patch list into entries and marks those whose installed file is missing or
 * different. LoadPatchList reads the file, ReadPatchList cuts it into pieces, ParsePatchLine
 * splits each piece into fields and MakeEntry derives the download and local names. A folder line
 * applies to the entries after it, so the order of lines matters. One refused name or number
 * refuses the whole list, and the caller's list is replaced only on success.
 */
#include "installer/patch_list.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "installer/safe_path.h"
#include "platform/trace.h"

CPatchList gPatchList;

namespace {

// The list is read in pieces as a 260-byte line buffer would take it: a longer line goes on
// as the next piece.
constexpr size_t kPieceLength = 259;
// Leaves room for the 16 characters of the yyyy-mm-dd-hh-mm form that IsFileUpToDate compares
// with; longer text is cut.
constexpr size_t kDateTextLength = 31;

// The next piece of text: up to kPieceLength bytes, ending after a line feed.
std::string_view NextPiece(std::string_view& text) {
    // A 300-byte line comes out as pieces of 259 and 41 bytes, and the second is parsed as a line
    // of its own. A piece of non-empty text has at least one byte, so the caller's loop always
    // advances.
    size_t length = std::min(text.size(), kPieceLength);
    const size_t newline = text.substr(0, length).find('\n');
    if (newline != std::string_view::npos) length = newline + 1;
    const std::string_view piece = text.substr(0, length);
    text.remove_prefix(length);
    return piece;
}

// Fields split at ",", where a run of separators counts as one.
std::vector<std::string_view> SplitFields(std::string_view line) {
    // Because runs collapse, "a,,5" gives two fields and the 5 moves up one position; "a, ,5"
    // gives three, the middle one empty.
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const size_t start = line.find_first_not_of(',');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const size_t end = line.find(',');
        fields.push_back(TrimBlanks(line.substr(0, end)));
        if (end == std::string_view::npos) break;
        line.remove_prefix(end);
    }
    return fields;
}

// A decimal number with an optional sign, read like "%d": leading digits count, the rest of
// the field is ignored, a field without digits leaves the value alone.
bool ReadNumber(std::string_view field, std::int64_t& value) {
    // from_chars accepts a leading "-" but not a "+", so the plus is dropped by hand.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    // Only a number out of range is a failure: "12ab" reads as 12, and "ab" keeps the old value
    // and still returns true.
    if (error == std::errc::result_out_of_range) return false;
    if (error == std::errc()) value = number;
    return true;
}

// An empty text or a lone "/" means the base folder itself. Otherwise the leading slash is left
// out of the check, just as EntryFolder drops it when paths are built.
bool IsFolderText(std::string_view subfolder) {
    return subfolder.empty() ||
           (subfolder.front() == '/' &&
            (subfolder.size() == 1 || IsSafeRelativePath(subfolder.substr(1))));
}

// Every name an entry stands for becomes a path below the install, download and unpack
// folders: each must stay inside them.
bool HasSafeNames(const CPatchEntry& entry) {
    // Pointers avoid copying the three strings. Each name is checked alone and again joined to its
    // subfolder.
    for (const std::string* name : {&entry.localName, &entry.listedName, &entry.remoteName}) {
        if (!IsSafeRelativePath(*name) || !IsSafeRelativePath(EntryPath(entry, *name))) {
            return false;
        }
    }
    return true;
}

CPatchEntry MakeEntry(const PatchLine& line, const std::string& subfolder) {
    CPatchEntry entry;
    entry.type = line.type;
    entry.size = line.size;
    // Only zipped entries transfer their packed size; for the others that field is ignored.
    entry.downloadSize = IsZippedType(line.type) ? line.packedSize : line.size;
    entry.listedName = line.name;
    if (line.type == 'f') {
        entry.localName = line.name;
        // A package listed as "game.exe" gets the remote name "game.ful" and keeps "game.exe" as
        // its local name.
        entry.remoteName = ReplaceExtension(line.name, "ful");
    } else if (IsZippedType(line.type)) {
        MakeZipNames(line.name, entry.remoteName, entry.localName);
    } else {
        entry.localName = line.name;
        entry.remoteName = line.name;
    }
    entry.subfolder = subfolder;
    entry.dateText = line.dateText;
    entry.start = line.startLetter == 'e';
    return entry;
}

}  // namespace

bool IsBlankChar(char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// The result is a view into the caller's text and is valid only as long as that text; blanks alone
// give an empty view.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
    return text;
}

// Fields go by position: name, size, date, type letter, packed size, start letter. Only a blank
// line returns false; a line of commas returns true without a name, and bad numbers are reported
// through numbersValid, which the "&=" steps can clear but not set again.
bool ParsePatchLine(std::string_view line, PatchLine& fields) {
    fields = PatchLine{};
    line = TrimBlanks(line);
    if (line.empty()) return false;
    const std::vector<std::string_view> parts = SplitFields(line);
    if (parts.empty()) return true;

    const std::string_view name = parts[0];
    if (!name.empty() && name.front() == '/') {
        // The rest of a folder line is ignored. The leading slash stays in the name until
        // EntryFolder removes it.
        fields.name = name;
        fields.type = 'd';
        return true;
    }
    if (!name.empty() && name.front() == '@') {
        // "@" and the character after it are dropped.
        fields.name = name.size() > 2 ? name.substr(2) : std::string_view();
        fields.type = 'f';
    } else {
        fields.name = name;
    }
    if (parts.size() > 1) fields.numbersValid &= ReadNumber(parts[1], fields.size);
    if (parts.size() > 2) fields.dateText = parts[2].substr(0, kDateTextLength);
    // A letter given here replaces the 'f' that "@" set. A 'd' sends the line to ReadPatchList's
    // folder branch, which refuses the list unless the name starts with "/".
    if (parts.size() > 3 && !parts[3].empty()) fields.type = parts[3].front();
    if (parts.size() > 4) fields.numbersValid &= ReadNumber(parts[4], fields.packedSize);
    if (parts.size() > 5 && !parts[5].empty()) fields.startLetter = parts[5].front();
    // Negative sizes parse without error, so they are caught here; the totals rely on sizes of 0
    // or more.
    fields.numbersValid &= fields.size >= 0 && fields.packedSize >= 0;
    return true;
}

// Only the text after the last dot changes: "a.b.exe" with "ful" gives "a.b.ful". A name without a
// dot comes back unchanged, with no extension added.
std::string ReplaceExtension(std::string_view name, std::string_view extension) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::string(name);
    std::string result(name.substr(0, dot + 1));
    result += extension;
    return result;
}

// The remote name loses its last character before ".zip" is added: "game.dll" gives the remote
// name "game.dl.zip" and the local name "game.dll.zip".
void MakeZipNames(std::string_view name, std::string& remoteName, std::string& localName) {
    localName = std::string(name) + ".zip";
    remoteName = std::string(name.substr(0, name.empty() ? 0 : name.size() - 1)) + ".zip";
}

bool IsZippedType(char type) {
    return type == 'C' || type == 'Z' || type == 'c' || type == 'z';
}

std::string_view EntryFolder(const CPatchEntry& entry) {
    std::string_view folder = entry.subfolder;
    if (!folder.empty() && folder.front() == '/') folder.remove_prefix(1);
    return folder;
}

std::string EntryPath(const CPatchEntry& entry, std::string_view name) {
    return JoinPath(EntryFolder(entry), name);
}

std::filesystem::path InstalledPath(const std::filesystem::path& installPath,
                                    const CPatchEntry& entry) {
    // Uses the listed name because a zipped entry's local name is that of its archive, not of the
    // installed file.
    return installPath / EntryPath(entry, entry.listedName);
}

// Any error counts as not up to date, so a file that cannot be examined is fetched again.
bool IsFileUpToDate(const std::filesystem::path& path, std::int64_t size,
                    std::string_view dateText) {
    std::error_code error;
    // Does not follow symbolic links, so a link to a matching file is still replaced by a
    // download.
    const auto status = std::filesystem::symlink_status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) return false;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    // The sign is tested before the cast, which would turn a negative size into a huge one.
    if (error || size < 0 || fileSize != static_cast<std::uintmax_t>(size)) return false;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return false;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written)));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return false;
    char text[64];
    // The time is local and stops at minutes, so seconds make no difference. The comparison is by
    // character: month 5 must be listed as "05", and a change of time zone makes the file look
    // stale.
    std::snprintf(text, sizeof text, "%2d-%02d-%02d-%02d-%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return dateText == text;
}

std::int64_t AddSize(std::int64_t total, std::int64_t bytes) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Comparing before adding avoids signed overflow, and the sum sticks at the maximum. This
    // needs a total of 0 or more, or the subtraction itself could overflow.
    return bytes > kMax - total ? kMax : total + bytes;
}

std::int64_t DownloadTotal(const CPatchList& list) {
    std::int64_t total = 0;
    for (const CPatchEntry& entry : list) {
        if (entry.needsDownload && entry.type != 'f') {
            // Counts both the installed file and its download: a zipped entry of 100 bytes packed
            // to 40 adds 140, a plain one of 100 adds 200.
            total = AddSize(AddSize(total, entry.size), entry.downloadSize);
        }
    }
    return total;
}

bool ReadPatchList(std::string_view text, const std::filesystem::path& installPath,
                   CPatchList& list) {
    CPatchList entries;
    std::string subfolder;
    while (!text.empty()) {
        PatchLine line;
        if (!ParsePatchLine(NextPiece(text), line) || line.name.empty()) continue;
        if (line.type == 'd') {
            if (!IsFolderText(line.name)) {
                plat::trace("patch list refused: unsafe folder line");
                return false;
            }
            subfolder = line.name;
            continue;
        }
        CPatchEntry entry = MakeEntry(line, subfolder);
        if (!line.numbersValid || !HasSafeNames(entry)) {
            plat::trace("patch list refused: unsafe name or bad size in an entry");
            return false;
        }
        // Full packages are not compared with the install folder; CheckPatchList handles them by
        // type instead.
        if (entry.type != 'f') {
            entry.needsDownload =
                !IsFileUpToDate(InstalledPath(installPath, entry), entry.size, entry.dateText);
        }
        entries.push_back(std::move(entry));
    }
    list = std::move(entries);
    return true;
}

bool LoadPatchList(const std::filesystem::path& listPath, const std::filesystem::path& installPath,
                   CPatchList& list) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(listPath, error);
    if (error) return false;
    // Tested before the file is opened, so an oversized list is not read into memory.
    if (bytes > static_cast<std::uintmax_t>(kMaxPatchListBytes)) {
        plat::trace("patch list refused: %ju bytes", bytes);
        return false;
    }
    std::ifstream file(listPath, std::ios::binary);
    if (!file) return false;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return false;
    return ReadPatchList(text, installPath, list);
}
