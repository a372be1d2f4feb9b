#pragma once
#include <cstdint>

#include "platform/message_queue.h"

// Messages between the installer's workers and its dialogs. Texts travel as tickets of
// PostTextMessage (installer/posted_text.h).

// wParam the sending worker, lParam the ticket of a status text.
inline constexpr std::uint32_t WM_DOWNLOAD_STATUS = plat::WM_USER + 130;
// wParam the sending worker, lParam kDownloadSucceeded or 0.
inline constexpr std::uint32_t WM_DOWNLOAD_DONE = plat::WM_USER + 131;
// Advances a dialog's step machine; wParam and lParam 0.
inline constexpr std::uint32_t WM_NEXT_STEP = plat::WM_USER + 132;
// wParam the sending worker, lParam the percentage 0 to 100 in the low word, 1 in the high word.
inline constexpr std::uint32_t WM_DOWNLOAD_PROGRESS = plat::WM_USER + 133;
// wParam the extractor, lParam the ticket of the entry's name.
inline constexpr std::uint32_t WM_UNZIP_ENTRY = plat::WM_USER + 140;

inline constexpr std::intptr_t kDownloadSucceeded = 0x10000;
