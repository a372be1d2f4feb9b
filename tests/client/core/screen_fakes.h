/*
 * Keeps what the core hands to the lobby and the table in lists and counters, for tests to compare
 * afterwards. Lobby packets with a callback of their own join the general list under their ids, so
 * the order across callbacks is kept; room lists are noted only as row counts. The lobby also
 * changes the global gScreenState on a game status.
 */
#pragma once
// Screens that record what the core hands them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/client_core.h"
#include "core/packet_ids.h"

struct RecordingLobby : CLobbyLink {
    std::vector<std::uint32_t> packets;
    std::vector<int> keys;
    int exitButtons = 0;
    int modeButtonUpdates = 0;
    // The core compares ids in packets with this one to tell whether the player is meant.
    const char* ownId = "me";
    void OnRecvClientPacket(std::uint32_t id, int, const char*) override {
        packets.push_back(id);
        // The game status that enters a table switches the client to it.
        if (id == PID_GAME2C_PROVIDE_GAME_STATUS_HDM) gScreenState = 2;
    }
    void OnRecvRoomList(const char*, unsigned rows) override { roomListRows.push_back(rows); }
    void OnRecvOtherUserInfo(const char*) override {
        packets.push_back(PID_S2C_RESPOND_OTHER_USER_INFO);
    }
    void OnRecvGame2RespondBuyChip(const char*) override {
        packets.push_back(PID_GAME2C_RESPOND_BUY_CHIP);
    }
    void OnExitButton() override { ++exitButtons; }
    void UpdateScreenModeButton() override { ++modeButtonUpdates; }
    void DispatchKeyDown(int key) override { keys.push_back(key); }
    void DrawWaitingRoom() override {}
    void OnTick() override {}
    const char* GetOwnUserId() const override { return ownId; }
    std::vector<unsigned> roomListRows;
};

struct RecordingTable : CTableLink {
    std::vector<std::uint32_t> queued;
    std::vector<std::string> chat;
    std::vector<int> keys;
    int ownerSet = 0;
    int modeButtonUpdates = 0;
    int returns = 0;
    // The text is read as a C string from byte 34, so the body must hold a zero byte after it.
    void AddChatMessage(const char* body, bool, bool) override { chat.emplace_back(body + 34); }
    void SetRoomOwner() override { ++ownerSet; }
    void OnRecvReturnToLobby(const char*) override { ++returns; }
    void PushPacket(std::uint32_t id, int, const char*) override { queued.push_back(id); }
    void DispatchKeyDown(int key) override { keys.push_back(key); }
    void ResetWindowModeButton() override { ++modeButtonUpdates; }
    void OnFrame() override {}
};
