#pragma once
#include <cstdint>

// How the core's message hook, packet dispatchers and frame reach the screens and pop-ups,
// which are built on top of the core. Each screen implements its link and hands it to the
// core (CClientCore::SetLobby, SetTable, SetLoginPopUp, SetPopUps); a missing screen gets
// nothing.

// The waiting room.
class CLobbyLink {
public:
    virtual ~CLobbyLink() = default;
    // The second start-up step: the lobby's controls, then (after the sound) its images;
    // false stops the start-up.
    virtual bool Create() = 0;
    virtual bool LoadWaitingRoomImages() = 0;
    // The client is shutting down.
    virtual void DestroyControls() = 0;
    // Every packet outside the table that the core does not handle itself. `length` counts
    // the body and 8 bytes of the header.
    virtual void OnRecvClientPacket(std::uint32_t packetId, int length, const char* body) = 0;
    // Lobby packets taken at the table.
    virtual void OnRecvRoomList(const char* body, int bodyLength) = 0;
    virtual void OnRecvOtherUserInfo(const char* body) = 0;
    virtual void OnRecvGame2RespondBuyChip(const char* body) = 0;
    // Alt+F4 in the lobby.
    virtual void OnExitButton() = 0;
    // The client has switched between window mode and full screen.
    virtual void UpdateScreenModeButton() = 0;
    // The display and its text layer were made anew: the lists and the chat edit take their
    // fonts again.
    virtual void ResetFonts() = 0;
    virtual void DispatchKeyDown(int virtualKey) = 0;
    // The lobby's part of a frame: its drawing before the presentation, its tick after.
    virtual void DrawWaitingRoom() = 0;
    virtual void OnTick() = 0;
    // The player's own ID, or nullptr while the player's record is not known.
    virtual const char* GetOwnUserId() const = 0;
    // The start-up road is done: the lobby shows the main window and takes over.
    virtual void OnEnterGame() = 0;
    // The options pop-up changed whether music is wanted ("SoundMusic").
    virtual void SetMusicWanted(bool) {}
    // The game rule has entered a table (from its InitGameRule): the lobby steps aside.
    virtual void OnEnterGameRoom() = 0;
};

// The table: its screen and the game rule beside it.
class CTableLink {
public:
    virtual ~CTableLink() = default;
    // A chat record of `bodyLength` bytes (kind, sender ID, text).
    virtual void AddChatMessage(const char* body, int bodyLength, bool memo, bool own) = 0;
    // The room-owner notice named the player.
    virtual void SetRoomOwner() = 0;
    virtual void OnRecvReturnToLobby(const char* body) = 0;
    // Every other table packet, into the game rule's queue.
    virtual void PushPacket(std::uint32_t packetId, int length, const char* body) = 0;
    virtual void DispatchKeyDown(int virtualKey) = 0;
    // The client has switched between window mode and full screen.
    virtual void ResetWindowModeButton() = 0;
    // The table's frame work (the game rule's frame, then its actions), run under the fault
    // guard.
    virtual void OnFrame() = 0;

    // The passage from the lobby, in this order: the screen resets its layout
    // (CDeskTop::OnEnterRoom); the game rule takes the own user number, InitGameRule(0, 0)
    // (which switches to the table and calls CLobbyLink::OnEnterGameRoom) and NewGame; the
    // first game status (the normal or the event one) is copied whole, the part that did not
    // arrive left zero, and applied. The table's screen and its game rule each take their
    // part; a side that has no part in a step leaves it alone.
    virtual void OnEnterRoom(int /*argument*/) {}
    virtual void SetMyUserNo(int /*userNo*/) {}
    virtual void InitGameRule(int /*a*/, int /*b*/) {}
    virtual void NewGame() {}
    virtual void SetGameStatus(const char* /*body*/, int /*bodyLength*/, bool /*eventStatus*/) {}
    virtual void ApplyFirstGameStatus(bool /*eventStatus*/) {}
    // The way back: the table screen lets go (CDeskTop::OnLeaveRoom).
    virtual void OnLeaveRoom() {}
    // Empties the table screen's chat list and its second list.
    virtual void ClearChatLists() {}
    // Chips bought at the table: the game rule adds the amount to the player's seat of its
    // game status (when the player's seat index is 0 to 5) and gives the seat the grade.
    virtual void AddOwnSeatMoney(std::int64_t /*amount*/, int /*grade*/) {}
    // CDeskTop::AddNoticeMessage: a line in the table's notice list.
    virtual void AddNoticeMessage(const char* /*text*/, std::uint32_t /*color*/, int /*type*/) {}

    // The second start-up step: the table screen's controls first, later (after the sound)
    // the table's images, layouts and effects, whose result is not tested.
    virtual void CreateTableControls() {}
    virtual void LoadTableResources() {}
    // The client is shutting down.
    virtual void DestroyTableControls() {}
};

// The login pop-up while it runs.
class CLoginLink {
public:
    virtual ~CLoginLink() = default;
    virtual void OnLoginResult(int code) = 0;
};

// The skinned pop-ups the core runs itself: the start-up road's login and loading, and the
// game's message box.
class CPopUpLink {
public:
    virtual ~CPopUpLink() = default;
    // ShowGameMessage: the text in the modal message box.
    virtual void ShowGameMessage(const char* text) = 0;
    // The modal login pop-up; true when the member has logged in.
    virtual bool RunLoginPopUp() = 0;
    // The modal loading pop-up, which runs the core's second start-up step; true when it
    // succeeded.
    virtual bool RunLoadingPopUp() = 0;
};
