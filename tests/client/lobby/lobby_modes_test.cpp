/*
 * Checks which lobby controls are visible in each mode, first by asking the pure visibility
 * function for every cell of a table, then by changing the mode of a real lobby and reading its
 * controls back. Both tests share the one table, so a changed rule is edited once. The other tests
 * cover the hit areas of the top buttons and the visibility the controls have before any mode
 * change. Each fixture test gets a fresh lobby, so none depends on what another left behind.
 */
#include <gtest/gtest.h>

#include "lobby_fixture.h"

namespace {

using enum LobbyShown;
using lobby_test::LobbyFixture;
namespace id = lobby_id;

// The mode table written out again: channel list, room list, room selected.
struct ModeCase {
    int control;
    // The index is the mode number itself, so the entries must stay in the order of the mode
    // constants 0, 1 and 2.
    LobbyShown normal[3];
    LobbyShown tournament[3];
};

// Keep means the mode leaves the control as it found it. The back button, for example, is hidden
// with the channel list and shown with the room list, but selecting a room shows it again only in
// a normal channel; in a tournament channel it stays as it was.
const ModeCase kModeCases[] = {
    {id::kRoomListButton, {Show, Hide, Hide}, {Show, Hide, Hide}},
    {id::kChannelList, {Show, Hide, Hide}, {Show, Hide, Hide}},
    {id::kReport, {Show, Show, Show}, {Show, Show, Show}},
    {id::kBack, {Hide, Show, Show}, {Hide, Show, Keep}},
    {id::kEnter, {Keep, Show, Show}, {Keep, Hide, Keep}},
    {id::kQuickJoin, {Keep, Show, Show}, {Keep, Hide, Keep}},
    {id::kOptionByte2, {Hide, Hide, Keep}, {Hide, Show, Keep}},
    {id::kOptionByte1, {Hide, Hide, Keep}, {Hide, Show, Keep}},
    {id::kTournamentNotice, {Hide, Keep, Keep}, {Hide, Keep, Keep}},
    {id::kRoomList, {Hide, Show, Show}, {Hide, Show, Show}},
    {id::kChatList, {Keep, Show, Show}, {Keep, Show, Show}},
    {id::kChatEdit, {Keep, Show, Show}, {Keep, Show, Show}},
    {id::kChatTarget, {Keep, Show, Show}, {Keep, Show, Show}},
    {id::kClose, {Keep, Show, Show}, {Keep, Show, Show}},
    {id::kUserList, {Keep, Show, Hide}, {Keep, Show, Hide}},
    {id::kAllUsers, {Keep, Show, Hide}, {Keep, Show, Hide}},
    {id::kWaitingUsers, {Keep, Show, Hide}, {Keep, Show, Hide}},
    {id::kSeatList, {Hide, Hide, Show}, {Hide, Hide, Show}},
    {id::kRefresh, {Hide, Hide, Show}, {Hide, Hide, Show}},
    // Controls the modes never touch.
    {id::kHomePage, {Keep, Keep, Keep}, {Keep, Keep, Keep}},
    {id::kReplayer, {Keep, Keep, Keep}, {Keep, Keep, Keep}},
};

TEST(LobbyModes, EveryModeAndChannelKindSetsTheControlsOfTheTable) {
    for (const ModeCase& c : kModeCases) {
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(testing::Message() << "control " << c.control << " mode " << mode);
            EXPECT_EQ(LobbyModeVisibility(c.control, mode, false), c.normal[mode]);
            EXPECT_EQ(LobbyModeVisibility(c.control, mode, true), c.tournament[mode]);
        }
    }
    // Modes outside the table must change nothing. The back button suits this check because
    // clamping the mode would be noticed: 3 would read Show and -1 would read Hide.
    EXPECT_EQ(LobbyModeVisibility(id::kBack, 3, false), Keep);
    EXPECT_EQ(LobbyModeVisibility(id::kBack, -1, true), Keep);
}

TEST_F(LobbyFixture, AModeChangeShowsHidesAndLeavesTheControlsAsItsRowSays) {
    for (int mode : {kModeChannelList, kModeRoomList, kModeRoomSelected}) {
        // Each control starts the other way round from what the mode asks; kept ones start
        // shown in one mode and hidden in the next.
        auto before = [mode](const ModeCase& c) {
            // A control that must be hidden starts shown and the reverse, so one the mode change
            // forgot fails the check. The result depends on the row and mode alone, which lets the
            // final loop call it again instead of storing the start values.
            return c.normal[mode] == Keep ? mode % 2 == 0 : c.normal[mode] == Hide;
        };
        for (const ModeCase& c : kModeCases) {
            if (CUIWindow* control = lobby.GetControl(c.control)) control->SetVisible(before(c));
        }
        if (mode == kModeChannelList) lobby.ShowChannelList();
        if (mode == kModeRoomList) lobby.ShowRoomList(false);
        if (mode == kModeRoomSelected) lobby.ShowRoomSelected();
        EXPECT_EQ(lobby.GetMode(), mode);
        for (const ModeCase& c : kModeCases) {
            // The chat target is left out here; its row is checked through the visibility function
            // in the test above.
            if (c.control == id::kChatTarget) continue;
            SCOPED_TRACE(testing::Message() << "control " << c.control << " mode " << mode);
            const bool expected = c.normal[mode] == Keep ? before(c) : c.normal[mode] == Show;
            EXPECT_EQ(lobby.IsControlShown(c.control), expected);
        }
    }
}

struct TopButtonPoint {
    int x;
    int y;
    bool onButton;
};

TEST_F(LobbyFixture, TopButtonsCoverTheirLeftAndTopEdgesButNotTheirRightAndBottom) {
    // The points pin the last pixel inside and the first outside. Button 15000 holds (900, 34),
    // but x 901 and y 35 are off it; 15005 ends higher, with y 29 inside and y 30 outside.
    const TopButtonPoint kPoints[] = {
        {815, 8, true},   {900, 34, true},  {901, 8, false},  {815, 35, false},  // 15000
        {735, 8, true},   {811, 8, false},  {735, 7, false},                     // 15001
        {927, 8, true},   {953, 8, false},  {926, 20, false},                    // 15003
        {957, 8, true},   {983, 34, false}, {982, 34, true},                     // 15004
        {987, 8, true},   {1012, 29, true}, {1013, 8, false}, {987, 30, false},  // 15005
        {700, 10, false}, {920, 20, false},                                      // between
    };
    for (const TopButtonPoint& p : kPoints) {
        EXPECT_EQ(lobby.IsOnTopButton(p.x, p.y), p.onButton) << p.x << "," << p.y;
    }
}

TEST_F(LobbyFixture, ControlsStartAsTheControlTableSays) {
    for (int shown : {15001, 15000, 15003, 15004, 15005, 15010, 15052, 15055, 15045}) {
        EXPECT_TRUE(lobby.IsControlShown(shown)) << shown;
    }
    for (int hidden : {15012, 15013, 15014, 15050, 15051, 15053, 15028, 15029, 15030, 15027,
                       15037, 15038, 15041, 15019, 15020, 15035, 15036, 15039, 15034, 15040}) {
        EXPECT_FALSE(lobby.IsControlShown(hidden)) << hidden;
    }
    // The global must point at the lobby's own record, not at a copy, so that readers see what
    // later packets write there.
    EXPECT_EQ(g_pUserInfo, &lobby.GetUserInfo());
}

}  // namespace
