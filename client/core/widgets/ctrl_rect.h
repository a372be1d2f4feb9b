#pragma once
#include <cstdint>

// A screen rectangle in pixels of the 1024x768 picture, right and bottom exclusive.
struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
static_assert(sizeof(RECT) == 16);

constexpr int WAITING_ROOM_CTRL_FIRST = 15000;
constexpr int WAITING_ROOM_CTRL_COUNT = 58;
constexpr int DESKTOP_CTRL_FIRST = 16000;
constexpr int DESKTOP_CTRL_COUNT = 83;

// The fixed places of the lobby's controls (15000 to 15057) and of the table screen's
// (16000 to 16082), one entry per id.
extern const RECT g_WaitingRoomCtrlRect[WAITING_ROOM_CTRL_COUNT];
extern const RECT g_DeskTopCtrlRect[DESKTOP_CTRL_COUNT];

// The rectangle of a control id, or null for an id outside both tables.
const RECT* GetCtrlRect(int id);
