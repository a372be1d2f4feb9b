/*
 * Names the numbers that stand at byte 4 of a packet header, where CPacket::Build writes them and
 * CPacket::Parse reads them. For a received packet the number first selects a minimum body length
 * in packet_sizes.cpp, then a handler in packet_dispatch.cpp; ids without a case there go to the
 * lobby or into the table's queue. The ranges keep the directions apart: 61, 6302, 6402 and 6502
 * come from the game server, while 60, 6301, 6401, 6500 and 6501 go to it. A number must stay
 * unique, or one packet would be taken for another.
 */
#pragma once
// Every packet id of the game-server protocol, shared by the client and the development server.
#include <cstdint>

// Ids with the numbers the game servers use.
inline constexpr std::uint32_t PID_S2C_RESPOND_LOGIN = 1000000;
inline constexpr std::uint32_t PID_S2C_RESPOND_USER_INFO = 1000002;
inline constexpr std::uint32_t PID_S2C_RESPOND_CHANNEL_LIST = 1000004;
// Handled on both routes: at the table it goes straight to the lobby's OnRecvOtherUserInfo,
// elsewhere through OnRecvClientPacket like other lobby packets.
inline constexpr std::uint32_t PID_S2C_RESPOND_OTHER_USER_INFO = 1000005;
inline constexpr std::uint32_t PID_S2C_RESPOND_INVITE_ACCEPT = 1000006;
inline constexpr std::uint32_t PID_S2C_NOTIFY_TOURNAMENT_ADVANCE = 1000007;
inline constexpr std::uint32_t PID_S2C_NOTIFY_TOURNAMENT_RESULT = 1000008;
inline constexpr std::uint32_t PID_S2C_NOTIFY_VERSION_CHECK = 1000009;
inline constexpr std::uint32_t PID_C2S_REQUEST_LOGIN = 1100000;
inline constexpr std::uint32_t PID_C2S_REQUEST_EXIT = 1100003;
inline constexpr std::uint32_t PID_C2S_REQUEST_OTHER_USER_INFO = 1100005;
inline constexpr std::uint32_t PID_C2S_NOTIFY_ALIVE = 1100100;
// The HDM ids form two blocks, 60100xx to the server and 61100xx from it, but the last digits do
// not pair up: the bet request is 6010002, while the bet notice is 6110004.
inline constexpr std::uint32_t PID_C2GAME_REQUEST_START_HDM = 6010000;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_DEAL_END_HDM = 6010001;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_BET_HDM = 6010002;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_BET_END_HDM = 6010003;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_GAME_RESULT_HDM = 6010004;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_EXIT_RESERVE_HDM = 6010005;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_STREET_HDM = 6010006;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_ALLIN_STATUS_HDM = 6010007;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_IMPOSSIBLE = 6100000;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_JOIN = 6100001;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_EXIT_CH = 6100002;
// Has no row in the size table, so even an empty body reaches the lobby, which must go by the
// length it is given.
inline constexpr std::uint32_t PID_GAME2C_RESPOND_WAITING_PLAYER = 6100003;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_ROOM_LIST = 6100004;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_CHAT = 6100005;
// At the table this one skips the queue and goes to OnRecvReturnToLobby at once, ahead of packets
// still queued there.
inline constexpr std::uint32_t PID_GAME2C_RESPOND_EXIT_ROOM = 6100006;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_REFILL = 6100011;
inline constexpr std::uint32_t PID_GAME2C_PROVIDE_GAME_STATUS_HDM = 6110000;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_START_GAME_HDM = 6110001;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_BET_START_HDM = 6110002;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_POT_STATUS_HDM = 6110003;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_BET_HDM = 6110004;
inline constexpr std::uint32_t PID_GAME2C_PROVIDE_GAME_RESULT_HDM = 6110005;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_EXIT_RESERVE_HDM = 6110006;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_DISCONNECT_HDM = 6110007;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM = 6110008;
inline constexpr std::uint32_t PID_GAME2C_PROVIDE_ALLIN_RESULT_HDM = 6110009;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_OBSERVER_JOIN_GAME = 6110015;
// Needs 1,856 bytes, 72 more than the 1,784 of 6110000, so a body that is long enough for the
// plain status can still be dropped under this id.
inline constexpr std::uint32_t PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM = 6110016;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_CHOOSE_DEALER = 6301001;
inline constexpr std::uint32_t PID_C2GAME_RESPOND_SUM_ROOM = 6301003;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_READY = 6301006;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_CLIENT_ERROR = 6301007;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_TOURNAMENT_JOIN = 6302000;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_CHOOSE_DEALER = 6302002;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_CHIP_BOARD = 6302003;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT = 6302005;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE = 6302006;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_TOURNAMENT_STATUS = 6302007;
// Here the server asks and the client answers, with 6301003. Like the two ids after it, this one
// has no minimum body size.
inline constexpr std::uint32_t PID_GAME2C_REQUEST_SUM_ROOM = 6302008;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_SUM_ROOM_CANCEL = 6302009;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_TOURNAMENT_WINNER = 6302010;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_MATCH_GAME_STATUS = 6402000;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER = 6402001;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_MATCH_GAME_BLIND = 6402002;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_MATCH_GAME_RESULT = 6402003;
// This id and the next have no row in the size table, unlike the four match ids before them, so
// their bodies arrive unchecked for length.
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_MATCH_EXIT_LOCK = 6402004;
inline constexpr std::uint32_t PID_GAME2C_NOTIFY_MATCH_START_COUNT = 6402005;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_REPORT = 6501001;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_RANKING = 6502000;
inline constexpr std::uint32_t PID_GAME2C_RESPOND_BUY_CHIP = 6502001;
inline constexpr std::uint32_t PID_C2S_REQUEST_SERVER_ADDRESS = 9000005;
// Needs 24 bytes, 20 of address and 4 of port. Outside the table it makes the client reconnect to
// that address.
inline constexpr std::uint32_t PID_S2C_RESPOND_SERVER_ADDRESS = 9000007;

// Ids the servers send that have no name of their own.
inline constexpr std::uint32_t PID_GAME2C_UNNAMED_6100013 = 6100013;
// Names a room's owner by ID at body offset 66.
inline constexpr std::uint32_t PID_GAME2C_UNNAMED_6100018 = 6100018;
// These three and 6302004 have no minimum size either. At the table they are queued whatever their
// length, so code that takes them from the queue has to check it.
inline constexpr std::uint32_t PID_GAME2C_UNNAMED_6110012 = 6110012;
inline constexpr std::uint32_t PID_GAME2C_UNNAMED_6110013 = 6110013;
inline constexpr std::uint32_t PID_GAME2C_UNNAMED_6110014 = 6110014;
inline constexpr std::uint32_t PID_GAME2C_UNNAMED_6302004 = 6302004;

// Numbers chosen by this project, for requests whose number the servers' documentation does
// not give. A refusal notice names the refused request by its id, and names quick join
// 6000005, room join 6000006 and chat 6000008: those three follow it. The rest keep to the
// ranges of their direction and subsystem; the development server uses the same values.
inline constexpr std::uint32_t PID_C2S_REQUEST_OPTION_BYTE = 1100001;
// This request and the channel list request end in the same digits as their answers: 1100002 goes
// with 1000002, and 1100004 with 1000004.
inline constexpr std::uint32_t PID_C2S_REQUEST_USER_INFO = 1100002;
inline constexpr std::uint32_t PID_C2S_REQUEST_CHANNEL_LIST = 1100004;
inline constexpr std::uint32_t PID_C2S_NOTIFY_GAME_END_ACK = 1100006;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_JOIN = 6000001;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_ROOM_INFO = 6000002;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_ENTER_WAITING_ROOM = 6000003;
// The answer is 6100006; 6100004 is the room list. An answer's id therefore cannot be worked out
// by adding 100000 to the request's.
inline constexpr std::uint32_t PID_C2GAME_REQUEST_EXIT_ROOM = 6000004;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_QUICK_JOIN = 6000005;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_JOIN_ROOM = 6000006;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_OBSERVER_JOIN_GAME = 6000007;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_CHAT = 6000008;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_RELAY = 6000009;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_TOURNAMENT_JOIN = 6301000;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_TOURNAMENT_ENTER = 6301002;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_TOURNAMENT_END_ACK = 6301004;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_POPUP_CONFIRM = 6301005;
inline constexpr std::uint32_t PID_C2GAME_REQUEST_MATCH_GAME_JOIN = 6401000;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_MATCH_CONFIRM = 6401001;
inline constexpr std::uint32_t PID_C2GAME_NOTIFY_MATCH_START_COUNT_END = 6401002;
// Its answer is 6502000, as the 6501 block also belongs to the direction towards the server.
inline constexpr std::uint32_t PID_C2GAME_REQUEST_RANKING = 6500000;
