#pragma once
#include <filesystem>
#include <string_view>

#include "assets/writers/canvas.h"

// A button of the viewer's: "<stem>_nomal.bmp", "_over.bmp", "_down.bmp" and, when it has a
// disabled look, "_disable.bmp", labelled or with a drawn mark; the pressed face sits a pixel
// lower. False when a file could not be written.
bool WriteViewerButton(const std::filesystem::path& folder, std::string_view stem, int width,
                       int height, std::string_view text, bool disabled = false,
                       void (*mark)(AssetCanvas&, int) = nullptr);
