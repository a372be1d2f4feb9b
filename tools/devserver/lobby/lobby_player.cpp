/*
 * Works out what the lobby shows of a player: grade, avatar and the two records that carry them.
 * Grade and both records take their money from CurrentMoney, so a seated player's figures follow
 * the chips on the table.
 */
#include "devserver/lobby/lobby_player.h"

#include <array>

#include "devserver/lobby/lobby_room.h"

namespace {

constexpr int kAvatarCount = 16;

}  // namespace

std::int8_t GradeForMoney(std::int64_t money) {
    // The least money of grades 2 to 10.
    constexpr std::array<std::int64_t, 9> kFloors{10000,   50000,    100000,   500000,   1000000,
                                                  5000000, 10000000, 50000000, 100000000};
    std::int8_t grade = 1;
    // Counts the floors reached: 60000 passes 10000 and 50000, which gives grade 3. Zero or
    // negative money stays at 1.
    for (std::int64_t floor : kFloors) {
        if (money >= floor) ++grade;
    }
    return grade;
}

std::uint8_t AvatarForUser(std::int32_t userNo) {
    // The remainder takes the sign of userNo: -3 gives -3, which the next line turns into 13.
    const std::int32_t slot = userNo % kAvatarCount;
    return static_cast<std::uint8_t>(slot < 0 ? slot + kAvatarCount : slot);
}

std::int64_t LobbyPlayer::CurrentMoney() const {
    if (room != nullptr && place >= 0 && !room->modeChips) return room->places[place].chips;
    return money;
}

std::int8_t LobbyPlayer::Grade() const {
    return GradeForMoney(CurrentMoney());
}

CGameUserInfo LobbyPlayer::UserRecord() const {
    CGameUserInfo user{};
    user.m_nUserNo = userNo;
    CopyRecordText(user.m_szID, sizeof user.m_szID, id.c_str());
    user.m_nGrade = Grade();
    user.m_Money = CurrentMoney();
    user.m_nWin = wins;
    user.m_nLose = losses;
    return user;
}

CWaitingPlayer LobbyPlayer::WaitingRecord() const {
    CWaitingPlayer record{};
    record.m_nUserNo = userNo;
    CopyRecordText(record.m_szID, sizeof record.m_szID, id.c_str());
    record.m_nGrade = Grade();
    record.m_nAvatar = avatar;
    // 0 stands for a player in no room; room numbers start at 1.
    record.m_nRoomNo = static_cast<std::int8_t>(room != nullptr ? room->Number() : 0);
    record.m_Money = CurrentMoney();
    return record;
}
