/*
 * Numbers the table screen's controls so that code can find, show and hide them by id and tell
 * their clicks apart. The ids lie between 16000 and 16082 with gaps. The kFirst constants open
 * runs of consecutive ids, so a new id must stay clear of the whole run and not just of its first
 * number.
 */
#pragma once

// The table screen's control ids.
namespace desk_id {
inline constexpr int kMenu = 16000;
inline constexpr int kRoomKind = 16002;
inline constexpr int kRoomInfo = 16003;
inline constexpr int kExit = 16005;
inline constexpr int kChatReport = 16006;
inline constexpr int kMinimize = 16007;
inline constexpr int kScreenMode = 16008;
inline constexpr int kClose = 16009;
inline constexpr int kSoundOption = 16015;
inline constexpr int kCapture = 16016;
inline constexpr int kExitPlace = 16025;  // the exit button's place at a table
inline constexpr int kChatList = 16028;
inline constexpr int kUserList = 16029;
inline constexpr int kChatEdit = 16030;
inline constexpr int kChatEditPlace = 16031;  // the chat edit's place at a table
inline constexpr int kWinnerPanel = 16033;
inline constexpr int kChipBoard = 16034;
inline constexpr int kSoundOptionPanel = 16035;
inline constexpr int kGameInfoPanel = 16036;
// A panel's id is this plus its screen position: position 5 gives 16037 + 5 = 16042.
inline constexpr int kFirstSeatPanel = 16037;  // to 16042, screen positions 0 to 5
// Twelve ids end at 16047 + 11 = 16058, right before the seven-button run.
inline constexpr int kFirstTwelveBet = 16047;  // to 16058
inline constexpr int kFirstSevenBet = 16059;   // to 16065
inline constexpr int kPreFoldOff = 16066;
inline constexpr int kPreFoldOn = 16067;
inline constexpr int kQuickChatList = 16068;
inline constexpr int kQuickChat = 16069;
inline constexpr int kGeneralChatBlock = 16070;
inline constexpr int kObserverChatBlock = 16071;
inline constexpr int kObserverJoin = 16072;
inline constexpr int kMatchConfirmToggle = 16073;
inline constexpr int kLeave = 16074;
inline constexpr int kAway = 16075;
// The exit button shows this and kLeaveNo as a pair, and either click hides both.
inline constexpr int kLeaveYes = 16076;
inline constexpr int kLeaveNo = 16077;
inline constexpr int kMatchConfirmPanel = 16079;
inline constexpr int kReplayPrompt = 16080;
inline constexpr int kMatchNotice = 16082;
}  // namespace desk_id
