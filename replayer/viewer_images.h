#pragma once
#include <filesystem>
#include <string_view>

#include "platform/painter.h"
#include "skin/skin_button.h"

// The viewer's pictures lie in "Replayer_image" of its working folder; paths are built from
// that folder, never from the current one.
std::filesystem::path ViewerImagePath(const std::filesystem::path& workFolder,
                                      std::string_view file);
plat::Bitmap LoadViewerImage(const std::filesystem::path& workFolder, std::string_view file);

// A skinned button whose pictures are "<stem>_nomal.bmp", "<stem>_over.bmp" and
// "<stem>_down.bmp", and "<stem>_disable.bmp" when it has a disabled look.
struct ViewerButtonFace {
    int id;
    plat::Rect rect;
    const char* stem;
    bool hasDisabled = false;
};

// Gives the button the face's pictures, its disabled one too when it has one.
void LoadViewerButtonFace(CSkinButton& button, const ViewerButtonFace& face,
                          const std::filesystem::path& workFolder);
// False when the button cannot be made.
bool CreateViewerButton(CSkinButton& button, plat::Window& parent, const ViewerButtonFace& face,
                        const std::filesystem::path& workFolder);
