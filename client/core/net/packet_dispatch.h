#pragma once
#include <cstdint>

// Outside the table: the start-up packets here, everything else to the lobby.
void ClientReceivePakcetFunc(std::uint32_t packetId, int length, const char* body);
// At the table: a few lobby packets, table chat and the leave answer at once, the rest into
// the game rule's queue.
void GameRoomReceivePacketFunc(std::uint32_t packetId, int length, const char* body);

// The most packets one socket notice reads outside the table.
inline constexpr int kPacketsPerNotice = 64;

// Reads what one socket notice allows: at the table one packet, elsewhere every complete
// packet until none is left, one has switched the client to the table or kPacketsPerNotice
// are handled; then the rest is announced again once the message loop has had its turn. A
// packet shorter than its handler reads is dropped with a trace line.
void ReceiveAndDispatchPackets();
