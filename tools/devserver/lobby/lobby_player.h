#pragma once
#include <cstdint>
#include <string>

#include "core/net/lobby_records.h"

class Room;
class Session;
struct LobbyChannel;

// A logged-in player as the lobby knows them: the record the client shows, and where they
// are.
struct LobbyPlayer {
    Session* session = nullptr;
    std::string id;
    std::int32_t userNo = 0;
    // Money away from a table; while seated, the place's chips count instead.
    std::int64_t money = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::uint8_t avatar = 0;
    // Refills given so far.
    int refills = 0;
    // The comment of the player's record (CP949, at most kUserCommentField bytes).
    std::string comment;

    LobbyChannel* channel = nullptr;
    Room* room = nullptr;
    int place = -1;

    // The money the player has now, at a table or not.
    std::int64_t CurrentMoney() const;
    std::int8_t Grade() const;
    CGameUserInfo UserRecord() const;
    CWaitingPlayer WaitingRecord() const;
};

// A user record's comment: the 24 free bytes at offset 37, NUL-ended unless it fills them.
inline constexpr std::size_t kUserCommentOffset = 37;
inline constexpr std::size_t kUserCommentField = 24;
void SetUserComment(CGameUserInfo& user, const std::string& comment);

// Grades 1 to 10 by money: the client has art for no others.
std::int8_t GradeForMoney(std::int64_t money);
// One of the client's avatars, fixed by the user number.
std::uint8_t AvatarForUser(std::int32_t userNo);
