#pragma once
#include <cstdint>

// Outside the table: the start-up packets here, everything else to the lobby.
void ClientReceivePakcetFunc(std::uint32_t packetId, int length, const char* body);
// At the table: a few lobby packets, table chat and the leave answer at once, the rest into
// the game rule's queue.
void GameRoomReceivePacketFunc(std::uint32_t packetId, int length, const char* body);

// Reads what one socket notice allows: at the table one packet, elsewhere every complete
// packet until none is left or one has switched the client to the table. A packet shorter
// than its handler reads is dropped with a trace line.
void ReceiveAndDispatchPackets();
