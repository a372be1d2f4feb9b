#pragma once
#include <cstdint>

#include "core/net/lobby_records.h"

class Room;
struct LobbyChannel;
struct LobbyPlayer;

// What the tournament and the match games add to the lobby's answers. The lobby asks every
// mode it was given; a mode changes only what is its own.
class LobbyModes {
public:
    virtual ~LobbyModes() = default;
    // The channel join answer (code 1), body of PID_GAME2C_RESPOND_JOIN: the tournament block
    // and the phase.
    virtual void FillJoinAnswer(const LobbyChannel& /*channel*/, char* /*body*/) const {}
    // The player's own record: the tournament state and money, the match-game flag.
    virtual void FillUserRecord(const LobbyPlayer& /*player*/, CGameUserInfo& /*record*/) const {}
    // A room join: 0 lets it go on, else the refusal code.
    virtual int AdmitRoomJoin(const LobbyPlayer& /*player*/, const Room& /*room*/) const {
        return 0;
    }
    // The leave answer, body of PID_GAME2C_RESPOND_EXIT_ROOM, before it goes out.
    virtual void FillExitAnswer(const LobbyPlayer& /*player*/, const Room& /*room*/,
                                unsigned char* /*body*/) const {}
    // After the leave answer and the lobby's lists have gone out.
    virtual void AfterExit(LobbyPlayer& /*player*/) {}
};
