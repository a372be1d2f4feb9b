#pragma once

// What the lobby asks of the server on its own, every lobby frame.
enum class PeriodicRequest { None, RoomInfo, Alive };

inline constexpr int kRoomInfoInterval = 8000;
inline constexpr int kAliveInterval = 12000;

// The request due in a mode at frame time `now` since the last periodic request at `last`:
// the room list in the channel and room lists once more than 8,000 ms have passed, the
// keep-alive with a room selected once more than 12,000 ms have. Times are milliseconds of
// the frame clock, compared by wrap-safe difference.
PeriodicRequest DuePeriodicRequest(int mode, int now, int last);
