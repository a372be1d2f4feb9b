/*
 * Picks the request that is due from the mode and the time passed; it keeps no state, so the
 * caller must remember the time of the last request.
 */
#include "lobby/lobby_refresh.h"

#include <cstdint>

#include "lobby/waiting_room_modes.h"

PeriodicRequest DuePeriodicRequest(int mode, int now, int last) {
    // Unsigned subtraction survives the clock's wrap: from 2147483647 to -2147483648 it gives 1,
    // where a signed one would overflow.
    const std::uint32_t passed = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(last);
    switch (mode) {
        case kModeChannelList:
        case kModeRoomList:
            return passed > kRoomInfoInterval ? PeriodicRequest::RoomInfo : PeriodicRequest::None;
        case kModeRoomSelected:
            return passed > kAliveInterval ? PeriodicRequest::Alive : PeriodicRequest::None;
        default:
            return PeriodicRequest::None;
    }
}
