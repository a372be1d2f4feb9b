/*
 * Answers what a lobby mode does to one control, from a constant table with a row for each control
 * id and a column for each mode. The channel type picks the normal or the tournament half of the
 * row, and the mode number is the index into it. Nothing is stored or changed here; the caller
 * applies the answer.
 */
#include "lobby/waiting_room_modes.h"

namespace {

using enum LobbyShown;

// One row of the mode table: the channel list, the room list and the selected room, each in a
// normal and in a tournament channel.
struct ModeRow {
    int id;
    LobbyShown normal[3];
    LobbyShown tournament[3];
};

// The columns follow the mode numbers 0, 1 and 2, so renumbering the modes means reordering every
// row. For example, kBack in mode 2 is Show in a normal channel but Keep in a tournament one.
constexpr ModeRow kRows[] = {
    {lobby_id::kRoomListButton, {Show, Hide, Hide}, {Show, Hide, Hide}},
    {lobby_id::kChannelList, {Show, Hide, Hide}, {Show, Hide, Hide}},
    {lobby_id::kReport, {Show, Show, Show}, {Show, Show, Show}},
    {lobby_id::kBack, {Hide, Show, Show}, {Hide, Show, Keep}},
    {lobby_id::kEnter, {Keep, Show, Show}, {Keep, Hide, Keep}},
    {lobby_id::kQuickJoin, {Keep, Show, Show}, {Keep, Hide, Keep}},
    {lobby_id::kOptionByte2, {Hide, Hide, Keep}, {Hide, Show, Keep}},
    {lobby_id::kOptionByte1, {Hide, Hide, Keep}, {Hide, Show, Keep}},
    {lobby_id::kTournamentNotice, {Hide, Keep, Keep}, {Hide, Keep, Keep}},
    {lobby_id::kRoomList, {Hide, Show, Show}, {Hide, Show, Show}},
    {lobby_id::kChatList, {Keep, Show, Show}, {Keep, Show, Show}},
    {lobby_id::kChatEdit, {Keep, Show, Show}, {Keep, Show, Show}},
    {lobby_id::kChatTarget, {Keep, Show, Show}, {Keep, Show, Show}},
    {lobby_id::kClose, {Keep, Show, Show}, {Keep, Show, Show}},
    {lobby_id::kUserList, {Keep, Show, Hide}, {Keep, Show, Hide}},
    {lobby_id::kAllUsers, {Keep, Show, Hide}, {Keep, Show, Hide}},
    {lobby_id::kWaitingUsers, {Keep, Show, Hide}, {Keep, Show, Hide}},
    {lobby_id::kSeatList, {Hide, Hide, Show}, {Hide, Hide, Show}},
    {lobby_id::kRefresh, {Hide, Hide, Show}, {Hide, Hide, Show}},
};

}  // namespace

LobbyShown LobbyModeVisibility(int id, int mode, bool tournamentChannel) {
    // The mode indexes arrays of three, so anything outside 0 to 2 must leave here.
    if (mode < kModeChannelList || mode > kModeRoomSelected) return Keep;
    for (const ModeRow& row : kRows) {
        if (row.id == id) return tournamentChannel ? row.tournament[mode] : row.normal[mode];
    }
    return Keep;
}
