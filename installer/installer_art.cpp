#include "installer/installer_art.h"

#include <cstddef>
#include <span>
#include <vector>

#include "platform/window_icon.h"

// The tables the build draws (corvantile-assets --installer-art).
extern const InstallerPicture kInstallerPictures[];
extern const std::size_t kInstallerPictureCount;

const InstallerPicture* FindInstallerPicture(int id) {
    for (const InstallerPicture& picture : std::span(kInstallerPictures, kInstallerPictureCount)) {
        if (picture.id == id) return &picture;
    }
    return nullptr;
}

plat::Bitmap LoadInstallerBitmap(int id) {
    const InstallerPicture* picture = FindInstallerPicture(id);
    if (picture == nullptr) return {};
    return plat::Bitmap::fromPixels(
        picture->width, picture->height,
        std::span(picture->pixels, static_cast<std::size_t>(picture->width * picture->height)));
}

bool SetInstallerIcon(plat::Window& topLevel) {
    const InstallerPicture* icon = FindInstallerPicture(IDI_INSTALLER);
    if (icon == nullptr) return false;
    const std::vector<std::uint32_t> pixels(icon->pixels,
                                            icon->pixels + icon->width * icon->height);
    return plat::setWindowIcon(topLevel, icon->width, icon->height, pixels);
}
