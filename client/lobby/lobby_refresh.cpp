#include "lobby/lobby_refresh.h"

#include <cstdint>

PeriodicRequest DuePeriodicRequest(int mode, int now, int last) {
    const std::uint32_t passed = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(last);
    switch (mode) {
        case 0:  // the channel list
        case 1:  // the room list
            return passed > kRoomInfoInterval ? PeriodicRequest::RoomInfo : PeriodicRequest::None;
        case 2:  // a room selected
            return passed > kAliveInterval ? PeriodicRequest::Alive : PeriodicRequest::None;
        default:
            return PeriodicRequest::None;
    }
}
