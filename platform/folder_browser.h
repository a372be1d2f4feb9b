#pragma once
#include <filesystem>
#include <optional>

namespace plat {

// The desktop's folder browser: `zenity --file-selection --directory`, started with an
// argument vector, never through a shell. The folder chosen, or nothing when the browser was
// cancelled, when there is no desktop, or when it cannot run. The calling thread waits for
// the answer.
std::optional<std::filesystem::path> browseForFolder();

}  // namespace plat
