#pragma once
#include <vector>

#include "devserver/lobby/lobby_room.h"

// The game status (PID_GAME2C_PROVIDE_GAME_STATUS_HDM) of a room: the room, the users of its
// seats with their chips, the observers and, with no hand running, every seat out of a hand.
// The room's table, when it has one, writes its running hand over that.
std::vector<unsigned char> GameStatusBody(const Room& room);
