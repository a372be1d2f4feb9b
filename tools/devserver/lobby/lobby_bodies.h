#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/lobby_records.h"

class Room;
struct LobbyChannel;
struct LobbyPlayer;

// The bodies of the lobby's answers and notices, laid out as the records' header says.
using Body = std::vector<char>;

Body ChannelListBody(const std::string& serverName, const std::vector<LobbyChannel>& channels);
// PID_GAME2C_RESPOND_JOIN: the code and the channel it names (none: zero ids, no names).
Body JoinChannelBody(std::int32_t code, const LobbyChannel* channel, const std::string& serverName);
// PID_GAME2C_RESPOND_ROOM_LIST: the channel's rooms (none: no records), then the time.
Body RoomListBody(const LobbyChannel* channel, std::int32_t serverTime);
// PID_GAME2C_RESPOND_WAITING_PLAYER: the channel's players.
Body WaitingPlayersBody(const LobbyChannel* channel);
Body UserInfoBody(const CGameUserInfo& record);
Body OtherUserInfoBody(const LobbyPlayer* found);
Body ImpossibleBody(std::uint32_t request, std::int32_t code, std::int32_t userNo);
Body ChatNoticeBody(std::int8_t type, const std::string& sender, const std::string& text);
Body InviteAcceptBody(std::int32_t flags, std::int32_t roomNo, const std::string& serverName,
                      const std::string& channelName);
// PID_GAME2C_RESPOND_EXIT_ROOM: no result to tell, and the player's record after the table.
Body ExitRoomBody(const LobbyPlayer& player);

// A channel or a room the request names does not exist (the client shows nothing for it).
inline constexpr std::int32_t kJoinChannelUnknown = -1;
inline constexpr std::int32_t kRefusedUnknownRoom = -1;

// Invitation answer flags.
inline constexpr std::int32_t kInviteGradeRefused = 0x00;
inline constexpr std::int32_t kInviteAccepted = 0x01;
inline constexpr std::int32_t kInviteChannelFull = 0x04;
inline constexpr std::int32_t kInviteeLoggedOut = 0x10;
inline constexpr std::int32_t kInviteeInSameRoom = 0x20;
inline constexpr std::int32_t kInviteeCannotMove = 0x40;
