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
    // Every packet outside the table that the core does not handle itself.
    virtual void OnRecvClientPacket(std::uint32_t packetId, int length, const char* body) = 0;
    // Lobby packets taken at the table.
    virtual void OnRecvRoomList(const char* body, unsigned rows) = 0;
    virtual void OnRecvOtherUserInfo(const char* body) = 0;
    virtual void OnRecvGame2RespondBuyChip(const char* body) = 0;
    // Alt+F4 in the lobby.
    virtual void OnExitButton() = 0;
    // The client has switched between window mode and full screen.
    virtual void UpdateScreenModeButton() = 0;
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
};

// The table: its screen and the game rule beside it.
class CTableLink {
public:
    virtual ~CTableLink() = default;
    virtual void AddChatMessage(const char* body, bool memo, bool own) = 0;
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
