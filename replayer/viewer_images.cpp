/*
 * Builds the paths of the viewer's pictures and gives skinned buttons their faces. The other
 * functions all go through ViewerImagePath, so the folder name is set in one place.
 */
#include "replayer/viewer_images.h"

#include <string>

std::filesystem::path ViewerImagePath(const std::filesystem::path& workFolder,
                                      std::string_view file) {
    return workFolder / "Replayer_image" / file;
}

plat::Bitmap LoadViewerImage(const std::filesystem::path& workFolder, std::string_view file) {
    return plat::Bitmap::loadFile(ViewerImagePath(workFolder, file).string());
}

void LoadViewerButtonFace(CSkinButton& button, const ViewerButtonFace& face,
                          const std::filesystem::path& workFolder) {
    const std::string stem = face.stem;
    // The stem "btn_delete" with "_over.bmp" gives "Replayer_image/btn_delete_over.bmp" under the
    // work folder.
    const auto path = [&](const char* state) {
        return ViewerImagePath(workFolder, stem + state).string();
    };
    // Named strings keep the c_str() pointers valid throughout the LoadBitmaps call.
    const std::string normal = path("_nomal.bmp"), over = path("_over.bmp"),
                      down = path("_down.bmp"), disabled = path("_disable.bmp");
    // A null pointer tells of a face without a disabled picture.
    button.LoadBitmaps(normal.c_str(), over.c_str(), down.c_str(),
                       face.hasDisabled ? disabled.c_str() : nullptr);
}

bool CreateViewerButton(CSkinButton& button, plat::Window& parent, const ViewerButtonFace& face,
                        const std::filesystem::path& workFolder) {
    // The pictures are loaded only into a button that exists.
    if (!button.Create(parent, face.id, face.rect)) return false;
    LoadViewerButtonFace(button, face, workFolder);
    return true;
}
