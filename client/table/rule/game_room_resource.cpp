/*
 * Loads the pictures and interface files of the game room in one fixed sequence and stops at the
 * first failure. LoadGameRoomResource sets the order and works through the loader interface;
 * CImageManagerResourceLoader carries the calls out on the image manager, and on a callback for
 * the card effects.
 */
#include "table/rule/game_room_resource.h"

#include <cstdio>

#include "core/display/image_manager.h"
#include "core/display/interface_file.h"
#include "platform/message_box.h"

namespace {

struct ImageBank {
    int bank;   // the file number's hundreds
    int count;  // pictures in the bank
};

// Interleaves the banks: bank 4, picture 2 is "0402.bmp" at index 4 + 9 * 2 = 22. A bank must stay
// below 9, or its indexes would run into another bank's.
bool LoadBmpBank(CGameRoomResourceLoader& loader, int bank) {
    for (int i = 0; i < 16; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, ".\\c_image\\BMPImage\\%02d%02d.bmp", bank, i);
        if (!loader.LoadTexture(bank + 9 * i, path, false)) return false;
    }
    return true;
}

// Same scheme with a step of 6, so banks stay below 6: bank 1, picture 2 is "TGA0102.tga" at index
// 13. BMP bank 4 uses 13 as well; the last argument tells the two apart.
bool LoadTgaBank(CGameRoomResourceLoader& loader, ImageBank b) {
    for (int i = 0; i < b.count; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, ".\\c_image\\TGAImage\\TGA%02d%02d.tga", b.bank, i);
        if (!loader.LoadTexture(b.bank + 6 * i, path, true)) return false;
    }
    return true;
}

// Failures of interface files show a message; a failed picture just returns false.
bool LoadTil(CGameRoomResourceLoader& loader, const char* path, bool extended) {
    if (loader.LoadInterfaceFile(path, extended)) return true;
    loader.ShowErrorMessage("###ERROR### interface");
    return false;
}

}  // namespace

// `&&` runs the steps from left to right and skips the rest after a failure; what was loaded
// before is not undone here. The last TGA bank has 4 pictures instead of 16 and no interface file
// after it.
bool LoadGameRoomResource(CGameRoomResourceLoader& loader) {
    return LoadBmpBank(loader, 0) && LoadTil(loader, "./c_interface/00.til", false) &&
           LoadBmpBank(loader, 4) && LoadTil(loader, "./c_interface/02.til", false) &&
           LoadBmpBank(loader, 3) && loader.LoadCardEffects() &&
           LoadTil(loader, "./c_interface/03.til", false) &&
           LoadTil(loader, "./c_interface/08.til", false) && LoadBmpBank(loader, 6) &&
           LoadTil(loader, "./c_interface/06.til", false) && LoadTgaBank(loader, {0, 16}) &&
           LoadTil(loader, "./c_interface/Tga.til", true) && LoadTgaBank(loader, {1, 16}) &&
           LoadTil(loader, "./c_interface/Tga01.til", true) && LoadTgaBank(loader, {2, 16}) &&
           LoadTil(loader, "./c_interface/Tga02.til", true) && LoadTgaBank(loader, {3, 16}) &&
           LoadTil(loader, "./c_interface/Tga03.til", true) && LoadTgaBank(loader, {4, 4});
}

CImageManagerResourceLoader::CImageManagerResourceLoader(
    CImageManager& images, std::function<void(const InterfaceWindowLine&)> window,
    std::function<bool()> loadEffects)
    : m_Images(images), m_Window(std::move(window)), m_LoadEffects(std::move(loadEffects)) {}

bool CImageManagerResourceLoader::LoadTexture(int index, const char* path, bool tga) {
    return m_Images.LoadTexture(index, path, tga);
}

bool CImageManagerResourceLoader::LoadInterfaceFile(const char* path, bool extended) {
    // The `::` is needed: without it the name would mean this member function. Any non-zero result
    // counts as success.
    return (extended ? LoadInterfaceFileEx(m_Images, m_Window, path)
                     : ::LoadInterfaceFile(m_Images, m_Window, path)) != 0;
}

bool CImageManagerResourceLoader::LoadCardEffects() {
    // Without a callback the step succeeds, so the remaining files still load.
    return !m_LoadEffects || m_LoadEffects();
}

void CImageManagerResourceLoader::ShowErrorMessage(const char* text) {
    plat::showMessageBox(text);
}
