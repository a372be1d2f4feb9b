/*
 * Turns the table's calls into calls on the waiting room, largely one for one, converting types
 * where the two sides differ. The room holds the player's figures twice, in its user record and
 * its panel copy, so SetOwnResult and SetOwnGrade write both to keep them equal.
 * TakeOwnRecordFromSeat instead merges a raw seat record into the user record.
 */
#include "lobby/table_lobby_link.h"

#include <cstring>

#include "lobby/waiting_room.h"
#include "table/rule/own_record.h"

namespace {

// The own record takes the table's figures; the lobby's panel copy follows.
void TakeResult(CGameUserInfo& info, std::int64_t money, int wins, int losses,
                std::int64_t secondMoney, int grade, int valueA, int valueB) {
    info.m_Money = money;
    info.m_nWin = wins;
    info.m_nLose = losses;
    info.m_TournamentMoney = secondMoney;
    // The grade has to fit -128 to 127, and valueA and valueB -32768 to 32767, since the casts
    // keep only the low bits: a grade of 200 would become -56.
    info.m_nGrade = static_cast<std::int8_t>(grade);
    info.m_nWin3 = static_cast<std::int16_t>(valueA);
    info.m_nLose3 = static_cast<std::int16_t>(valueB);
}

}  // namespace

bool CWaitingRoomTableLink::IsTournamentChannel() const {
    return m_Room.IsTournamentChannel();
}

int CWaitingRoomTableLink::GetTournamentStatus() const {
    return m_Room.GetTournamentStatus();
}

std::int64_t CWaitingRoomTableLink::GetHoldemMinMoney() const {
    return m_Room.GetHoldemMinMoney();
}

void CWaitingRoomTableLink::SetRoomStakes(const std::int64_t stakes[4]) {
    m_Room.SetStakes(stakes);
}

std::int64_t CWaitingRoomTableLink::GetRoomStake(int i) const {
    // Index 3 is the last stake; -1 or 4 gives 0 instead of reading outside the four values.
    return i >= 0 && i < 4 ? m_Room.GetStakes()[i] : 0;
}

const char* CWaitingRoomTableLink::GetChannelName() const {
    return m_Room.GetChannelName();
}

int CWaitingRoomTableLink::GetChannelId() const {
    return m_Room.GetChannelID();
}

int CWaitingRoomTableLink::GetRoomNumber() const {
    return m_Room.GetLastRoomNo();
}

bool CWaitingRoomTableLink::IsMusicOff() const {
    // The two sides ask opposite questions, hence the negation: music wanted means not off.
    return !m_Room.IsMusicWanted();
}

void CWaitingRoomTableLink::OnEnterGameRoom() {
    m_Room.OnEnterGameRoom();
}

void CWaitingRoomTableLink::SetRoomNumber(int roomNumber) {
    m_Room.SetLastRoomNo(roomNumber);
}

// Both an idle leave and a ban reserved by the server end in the "banned due to time delay"
// notice on the way back.
void CWaitingRoomTableLink::NoteBanReservation() {
    m_Room.SetBannedForTimeDelay(true);
}

void CWaitingRoomTableLink::NoteIdleLeave() {
    m_Room.SetBannedForTimeDelay(true);
}

void CWaitingRoomTableLink::SetReturnPending(int pending) {
    // Any non-zero number, a negative one included, counts as pending.
    m_Room.SetReturnPending(pending != 0);
}

void CWaitingRoomTableLink::SetLastGameResult(int kind, int detail, int value) {
    // The result is filled completely before the room gets it in one call. Its fields are narrowed
    // to 16 bits, and the table's detail goes into reason.
    CLastGameResult result;
    result.kind = static_cast<std::int16_t>(kind);
    result.reason = static_cast<std::int16_t>(detail);
    result.value = static_cast<std::int16_t>(value);
    m_Room.SetLastGameResult(result);
}

void CWaitingRoomTableLink::SetOwnResult(std::int64_t money, int wins, int losses,
                                         std::int64_t secondMoney, int grade, int valueA,
                                         int valueB) {
    TakeResult(m_Room.GetUserInfo(), money, wins, losses, secondMoney, grade, valueA, valueB);
    TakeResult(m_Room.GetPanelInfo(), money, wins, losses, secondMoney, grade, valueA, valueB);
}

void CWaitingRoomTableLink::SetOwnGrade(int grade) {
    m_Room.GetUserInfo().m_nGrade = static_cast<std::int8_t>(grade);
    m_Room.GetPanelInfo().m_nGrade = static_cast<std::int8_t>(grade);
}

bool CWaitingRoomTableLink::GetOwnMatchFlag() const {
    return m_Room.GetUserInfo().m_MatchGameFlag != 0;
}

void CWaitingRoomTableLink::SetMatchGameStatus(int status, std::int64_t fee) {
    m_Room.SetMatchGameStatus(status, fee);
}

bool CWaitingRoomTableLink::IsWhisperReceptionOn() const {
    return m_Room.IsWhisperOn();
}

int CWaitingRoomTableLink::FindUserNo(const char* id) const {
    // An empty ID has to be refused here: strncmp would find it equal to an entry whose ID is
    // empty and return that entry's number.
    if (id == nullptr || *id == '\0') return -1;
    for (int i = 0; i < m_Room.GetUserCount(); ++i) {
        const CWaitingPlayer& user = m_Room.GetUser(i);
        // The comparison respects letter case and ends at the NUL or after kIdField bytes. The
        // first match wins, and -1 means that no listed user has the ID.
        if (std::strncmp(user.m_szID, id, CWaitingPlayer::kIdField) == 0) return user.m_nUserNo;
    }
    return -1;
}

void CWaitingRoomTableLink::SetGameRoomRegions(bool chatShown) {
    m_Room.SetGameRoomRegions(chatShown);
}

void CWaitingRoomTableLink::OnMinimizeButton() {
    m_Room.OnMinimizeButton();
}

void CWaitingRoomTableLink::OnScreenModeButton() {
    m_Room.OnScreenModeButton();
}

void CWaitingRoomTableLink::SaveScreenshot() {
    m_Room.SaveScreenshot();
}

void CWaitingRoomTableLink::TakeOwnRecordFromSeat(const unsigned char* seatRecord) {
    CGameUserInfo& own = m_Room.GetUserInfo();
    unsigned char bytes[CGameUserInfo::kSize];
    // The merge works on plain bytes, so the record is copied out and back. Starting from the
    // present record means that whatever the merge leaves alone survives.
    std::memcpy(bytes, &own, sizeof bytes);
    MergeSeatIntoOwnRecord(seatRecord, bytes);
    std::memcpy(&own, bytes, sizeof bytes);
    // This has to come last: done before the copy back, its effect would be overwritten by the
    // merged bytes.
    own.Terminate();
}
