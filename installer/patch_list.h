#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One file of the server's current version, from a line of "PatchList.ini".
struct CPatchEntry {
    std::string localName;   // name under which the download is saved
    std::string listedName;  // the installed file's name
    std::string remoteName;  // name requested from the server
    std::string subfolder;   // text of the last folder line before the entry ("/..." or empty)
    std::string dateText;    // "YYYY-MM-DD-HH-MI", local time of the installed file
    std::int64_t size = 0;   // installed (unpacked) size
    std::int64_t downloadSize = 0;  // size of what is downloaded
    bool start = false;             // the program to start after the run
    char type = 'n';                // 'f' full package, 'C' 'Z' 'c' 'z' zipped, else plain
    bool needsDownload = false;     // the installed copy is missing or differs
};

using CPatchList = std::vector<CPatchEntry>;

// Far beyond any real list; a larger one is refused, read or downloaded.
constexpr std::int64_t kMaxPatchListBytes = std::int64_t{16} << 20;

// The installer's list, read for the server's version.
extern CPatchList gPatchList;

// The fields of one list line (see ParsePatchLine).
struct PatchLine {
    std::string name;
    std::int64_t size = 0;
    std::int64_t packedSize = 0;
    std::string dateText;
    char type = 'n';
    char startLetter = 0;
    bool numbersValid = true;  // false when a size does not fit 64 bits or is negative
};

bool IsBlankChar(char c);
std::string_view TrimBlanks(std::string_view text);

// Splits one line into its fields; false for a blank line.
bool ParsePatchLine(std::string_view line, PatchLine& fields);

// The name up to and including its last ".", followed by the extension; a name without "." is
// kept whole.
std::string ReplaceExtension(std::string_view name, std::string_view extension);

// Names of a zipped entry: saved as the name plus ".zip", requested as the name without its
// last character plus ".zip".
void MakeZipNames(std::string_view name, std::string& remoteName, std::string& localName);

bool IsZippedType(char type);

// The entry's folder below a base folder: its subfolder text without the leading "/".
std::string_view EntryFolder(const CPatchEntry& entry);

// One of the entry's names below a base folder: its folder and the name joined by one "/".
std::string EntryPath(const CPatchEntry& entry, std::string_view name);

// Where the entry is installed: installPath / EntryPath(listed name). An entry before any folder
// line lies directly in the install folder.
std::filesystem::path InstalledPath(const std::filesystem::path& installPath,
                                    const CPatchEntry& entry);

// True when the file exists as a regular file of exactly that size whose modification time,
// in local time to the minute, reads as the date text.
bool IsFileUpToDate(const std::filesystem::path& path, std::int64_t size,
                    std::string_view dateText);

// total + bytes of two sizes (never negative), held at the largest 64-bit size instead of
// wrapping.
std::int64_t AddSize(std::int64_t total, std::int64_t bytes);

// Installed plus downloaded bytes of every entry but the full package that needs downloading.
std::int64_t DownloadTotal(const CPatchList& list);

// Reads a list text into entries and marks those whose installed copy is missing or differs.
// False, with the list untouched, when a name, folder line or size is unsafe or malformed.
bool ReadPatchList(std::string_view text, const std::filesystem::path& installPath,
                   CPatchList& list);

// ReadPatchList on the list file; false also when it cannot be read.
bool LoadPatchList(const std::filesystem::path& listPath, const std::filesystem::path& installPath,
                   CPatchList& list);
