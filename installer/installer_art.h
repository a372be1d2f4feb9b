#pragma once
#include <cstdint>

#include "platform/painter.h"
#include "platform/rect.h"
#include "platform/ui_window.h"
#include "skin/skin_button.h"

// The installer's pictures are compiled into the program (the build draws them with
// corvantile-assets), so that it runs from any folder before anything is installed. Ids:
inline constexpr int IDI_INSTALLER = 128;        // the program's icon, 32 x 32
inline constexpr int IDB_PATCHER_BACK = 129;     // 260 x 56
inline constexpr int IDB_PATCHER_BLINK_B = 130;  // 247 x 15
inline constexpr int IDB_PATCHER_BLINK_A = 131;  // 247 x 15
inline constexpr int IDB_PROGRESS_BACK = 132;    // 390 x 157
inline constexpr int IDB_CANCEL_NORMAL = 134;    // 19 x 19
inline constexpr int IDB_CANCEL_OVER = 135;
inline constexpr int IDB_CANCEL_DOWN = 136;
inline constexpr int IDB_FOLDER_BACK = 137;  // 390 x 134, with its labels
inline constexpr int IDB_BROWSE_OVER = 139;  // 79 x 22
inline constexpr int IDB_BROWSE_DOWN = 140;
inline constexpr int IDB_BROWSE_NORMAL = 141;
inline constexpr int IDB_SETUP_OVER = 142;  // 79 x 22
inline constexpr int IDB_SETUP_DOWN = 143;
inline constexpr int IDB_SETUP_NORMAL = 144;

// One compiled-in picture: 0x00RRGGBB pixels, rows top-down, pure blue transparent.
struct InstallerPicture {
    int id;
    int width;
    int height;
    const std::uint32_t* pixels;
};

// The picture of an id, or nullptr when no picture has it.
const InstallerPicture* FindInstallerPicture(int id);

// The picture of an id as a bitmap; empty when no picture has it.
plat::Bitmap LoadInstallerBitmap(int id);

// Gives a top-level window the program's icon (IDI_INSTALLER); false when it cannot be set.
bool SetInstallerIcon(plat::Window& topLevel);

// Creates a skinned button of an installer dialog at its normal picture's size, with its
// pictures; like every installer button it leaves the cursor alone. False when the button
// could not be created.
bool CreateInstallerButton(CSkinButton& button, plat::Window& parent, int controlId, plat::Point at,
                           int normal, int over, int down);
