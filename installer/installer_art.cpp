/*
 * Looks up the compiled-in pictures by id and turns them into bitmaps, the window icon and skinned
 * buttons. Each use goes through FindInstallerPicture, a linear search in which the first match
 * wins.
 */
#include "installer/installer_art.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/window_icon.h"

// The tables the build draws (corvantile-assets --installer-art).
extern const InstallerPicture kInstallerPictures[];
// The array is declared without a bound, so its length has to come from this separate constant; if
// the two disagreed, the search would run past the table.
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

bool CreateInstallerButton(CSkinButton& button, plat::Window& parent, int controlId, plat::Point at,
                           int normal, int over, int down) {
    plat::Bitmap picture = LoadInstallerBitmap(normal);
    // Measured before the picture is moved into the button below. A 19 x 19 picture at (10, 5)
    // gives the rectangle (10, 5, 29, 24).
    const plat::Rect rect{at.x, at.y, at.x + picture.width(), at.y + picture.height()};
    if (!button.Create(parent, controlId, rect)) return false;
    button.SetsCursor(false);
    button.LoadBitmapResources(std::move(picture), LoadInstallerBitmap(over),
                               LoadInstallerBitmap(down));
    return true;
}
