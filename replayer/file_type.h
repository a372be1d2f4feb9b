#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The desktop's file type for replays: a desktop entry that opens them with this program and a
// shared-mime-info package for their extension, in the user's data folder.
inline constexpr std::string_view kReplayMimeType = "application/x-corvantile-replay";
inline constexpr std::string_view kReplayDesktopFile = "corvantile-replayer.desktop";
inline constexpr std::string_view kReplayMimePackage = "corvantile-replay.xml";

// Starts a helper program with an argument vector; what it does is not looked at.
using CommandRunner =
    std::function<void(const std::string& program, const std::vector<std::string>& arguments)>;

struct FileTypePlaces {
    std::filesystem::path dataHome;       // $XDG_DATA_HOME, or ~/.local/share
    std::filesystem::path program;        // absolute
    std::filesystem::path programFolder;  // the working folder the viewer runs in
    std::filesystem::path icon;
};

// One argument of a desktop entry's Exec key, quoted and escaped as the entry's rules ask.
std::string QuoteExecArgument(std::string_view argument);
std::string DesktopEntryText(const FileTypePlaces& places);
std::string MimePackageText(std::string_view extension, std::string_view description);

// $XDG_DATA_HOME, or ~/.local/share; empty when neither is known.
std::filesystem::path UserDataHome();

// Writes both files and tells the desktop's databases; false when a file could not be written
// or a place holds a character the desktop entry cannot carry.
bool WriteFileType(std::string_view extension, std::string_view description,
                   const FileTypePlaces& places, const CommandRunner& run);
