#pragma once
#include <cstdint>

// The lobby's three modes and what each shows.
inline constexpr int kModeChannelList = 0;
inline constexpr int kModeRoomList = 1;
inline constexpr int kModeRoomSelected = 2;

// What a mode change does to a control: show it, hide it, or leave it as it was.
enum class LobbyShown : std::int8_t { Keep, Show, Hide };

// The control ids of the lobby; the chat row of the mode table is the chat list, the chat edit
// and the whisper target chooser (placed at 15044's rectangle).
namespace lobby_id {
inline constexpr int kScreenshot = 15000;
inline constexpr int kOptions = 15001;
inline constexpr int kMinimize = 15003;
inline constexpr int kScreenMode = 15004;
inline constexpr int kExit = 15005;
inline constexpr int kClose = 15010;
inline constexpr int kHomePage = 15012;
inline constexpr int kRanking = 15013;
inline constexpr int kRecharge = 15014;
inline constexpr int kRoomListButton = 15019;
inline constexpr int kChannelList = 15020;
inline constexpr int kReport = 15027;
inline constexpr int kBack = 15028;
inline constexpr int kEnter = 15029;
inline constexpr int kQuickJoin = 15030;
inline constexpr int kRefresh = 15034;
inline constexpr int kAllUsers = 15035;
inline constexpr int kWaitingUsers = 15036;
inline constexpr int kRoomList = 15037;
inline constexpr int kChatList = 15038;
inline constexpr int kUserList = 15039;
inline constexpr int kSeatList = 15040;
inline constexpr int kChatEdit = 15041;
inline constexpr int kChatTarget = 15044;
inline constexpr int kAvatar = 15045;
inline constexpr int kOptionByte2 = 15050;
inline constexpr int kOptionByte1 = 15051;
inline constexpr int kChannelListButton = 15052;
inline constexpr int kTournamentNotice = 15053;
inline constexpr int kReplayer = 15055;
}  // namespace lobby_id

// The controls a mode change sets, in the order of the mode table.
inline constexpr int kModeControls[] = {
    lobby_id::kRoomListButton, lobby_id::kChannelList,  lobby_id::kReport,
    lobby_id::kBack,           lobby_id::kEnter,        lobby_id::kQuickJoin,
    lobby_id::kOptionByte2,    lobby_id::kOptionByte1,  lobby_id::kTournamentNotice,
    lobby_id::kRoomList,       lobby_id::kChatList,     lobby_id::kChatEdit,
    lobby_id::kChatTarget,     lobby_id::kClose,        lobby_id::kUserList,
    lobby_id::kAllUsers,       lobby_id::kWaitingUsers, lobby_id::kSeatList,
    lobby_id::kRefresh,
};

// What entering `mode` does to the control `id` in a normal or a tournament channel; Keep for
// a control the mode table does not name.
LobbyShown LobbyModeVisibility(int id, int mode, bool tournamentChannel);
