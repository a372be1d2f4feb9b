#pragma once
#include <filesystem>

// Writes the installer's pictures (ids 128 to 144) as a C++ source of pixel tables, which the
// build compiles into the installer; false when the file could not be written.
bool WriteInstallerArtSource(const std::filesystem::path& file);
