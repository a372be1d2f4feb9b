// The screen's layout when a table is entered and when the player leaves it.
#include "core/widgets/ctrl_rect.h"
#include "core/widgets/ui_edit.h"
#include "desk_fixture.h"

namespace {

class DeskEnter : public DeskFixture {
protected:
    // Converts the table's RECT to plat::Rect so a control's position can be compared in one step.
    plat::Rect RectOf(int id) const {
        const RECT& r = *GetCtrlRect(id);
        return {r.left, r.top, r.right, r.bottom};
    }
};

TEST_F(DeskEnter, EnteringATableResetsTheLayout) {
    // Dirties the layout first, with text in the edit and four panels open, so the checks below
    // cannot pass just because nothing was touched.
    desk.GetChatEdit()->SetText("left over");
    desk.ShowControl(desk_id::kGameInfoPanel, true);
    desk.ShowControl(desk_id::kWinnerPanel, true);
    desk.ShowControl(desk_id::kChipBoard, true);
    desk.ShowControl(desk_id::kSoundOptionPanel, true);
    desk.OnEnterRoom(1);

    EXPECT_FALSE(Shown(desk_id::kUserList));
    EXPECT_TRUE(Shown(desk_id::kRoomKind));
    EXPECT_FALSE(Shown(desk_id::kRoomInfo));
    EXPECT_FALSE(Shown(desk_id::kMenu));
    EXPECT_TRUE(Shown(desk_id::kChatList));
    CUIEdit* edit = desk.GetChatEdit();
    EXPECT_FALSE(edit->IsVisible());
    // Starts as "x" so that a GetText that writes nothing fails the comparison with the empty
    // string.
    char text[8] = "x";
    edit->GetText(text, sizeof text);
    EXPECT_STREQ(text, "");
    // The edit keeps its id but moves to the rectangle listed under another one, kChatEditPlace;
    // the exit button moves to kExitPlace in the same way.
    EXPECT_EQ(edit->Rect(), RectOf(desk_id::kChatEditPlace));
    EXPECT_EQ(desk.FindControl(desk_id::kExit)->Rect(), RectOf(desk_id::kExitPlace));
    for (int id : {desk_id::kGameInfoPanel, desk_id::kWinnerPanel, desk_id::kChipBoard,
                   desk_id::kSoundOptionPanel}) {
        EXPECT_FALSE(Shown(id)) << id;
    }
}

TEST_F(DeskEnter, ArgumentZeroChangesNothing) {
    desk.OnEnterRoom(0);
    EXPECT_TRUE(Shown(desk_id::kUserList));
    EXPECT_TRUE(Shown(desk_id::kMenu));
    // Still at its own rectangle, not at kExitPlace where entering with 1 would have moved it.
    EXPECT_EQ(desk.FindControl(desk_id::kExit)->Rect(), RectOf(desk_id::kExit));
}

TEST_F(DeskEnter, RoomKindButtonIsHiddenInATournamentChannelAndAMatchRoom) {
    struct Case {
        bool tournament;
        bool matchRoom;
        bool shown;
    };
    // All cases run on the same screen, with the shown one first, so the button really has to go
    // from shown to hidden. Each case sets both conditions anew, so in the last one the match room
    // alone hides it.
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        lobby.tournament = c.tournament;
        rule.m_GameStatusHDM.roomInfo[RoomBriefLayout::kOption] =
            c.matchRoom ? RoomBriefLayout::kOptionMatchGame : 0;
        desk.OnEnterRoom(1);
        EXPECT_EQ(Shown(desk_id::kRoomKind), c.shown) << c.tournament << c.matchRoom;
    }
}

TEST_F(DeskEnter, LeavingHidesTheChatEditAndLeavesTheRule) {
    // The player's own number is 11, which is "me" in seat 2; the other player is there to prove
    // that the right seat's record is taken.
    Enter({{2, 11, "me", 5000}, {4, 12, "bot", 5000}}, 11);
    desk.GetChatEdit()->Show(true);
    desk.OnLeaveRoom();
    EXPECT_FALSE(desk.GetChatEdit()->IsVisible());
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_NONE);
    // The size is asserted before the name is read at offset 4 of the record, since that read
    // would run outside an empty vector.
    ASSERT_EQ(lobby.ownRecordFromSeat.size(), 160u);
    EXPECT_STREQ(reinterpret_cast<const char*>(lobby.ownRecordFromSeat.data() + 4), "me");
}

TEST_F(DeskEnter, LeavingStoresAutoMaxInTheSettings) {
    Enter({{0, 11, "me", 5000}}, 11);
    rule.SetAutoMax(7);
    desk.OnLeaveRoom();
    EXPECT_EQ(settings.findDword("AutoMax"), 7u);
}

// Same seat and number as a player's, but an observer's leaving must not overwrite the lobby's own
// record; the rule is reset all the same.
TEST_F(DeskEnter, AnObserverLeavingKeepsTheOwnRecord) {
    Enter({{2, 11, "me", 5000}}, 11);
    rule.m_bObserver = true;
    desk.OnLeaveRoom();
    EXPECT_TRUE(lobby.ownRecordFromSeat.empty());
    EXPECT_EQ(rule.m_PokerStatus, POKER_STATUS_NONE);
}

TEST_F(DeskEnter, LeavingStopsTheVoiceUnlessTheWinnersVoicePlays) {
    for (int voice : {36, 214}) {
        // The table is entered again on each pass because leaving resets the rule's status.
        Enter({{0, 11, "me", 5000}}, 11);
        gScreenState = 2;
        // Added after entering, so it is the latest voice when the player leaves. 214 is the
        // winner's voice and may play on; 36 stands for the others and is stopped once.
        sound.voices.push_back(voice);
        // Cleared just before leaving so that only stops made by OnLeaveRoom are counted.
        sound.stops = 0;
        desk.OnLeaveRoom();
        EXPECT_EQ(sound.stops, voice == 214 ? 0 : 1) << voice;
    }
}

}  // namespace
