#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// The desktop's folder browser: `zenity --file-selection --directory`, started with an
// argument vector, never through a shell. The folder chosen, or nothing when the browser was
// cancelled, when there is no desktop, or when it cannot run. The calling thread waits for
// the answer.
std::optional<std::filesystem::path> browseForFolder();

// The same with the browser program named (tests give one of their own), whether or not
// there is a desktop.
std::optional<std::filesystem::path> runFolderBrowser(const std::string& program);

}  // namespace plat
