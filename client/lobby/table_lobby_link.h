/*
 * Lets table code reach the waiting room through the CTableLobbyLink interface without knowing
 * CWaitingRoom itself. The link passes its calls on to the room given at construction; only the
 * table money is held in the link.
 */
#pragma once
#include "table/rule/table_links.h"

// A forward declaration is enough because only a reference is kept here; the source file that
// calls the room includes its full definition.
class CWaitingRoom;

// The waiting room as the table sees it: its channel, the joined room's stakes, the player's
// own record and the way back.
class CWaitingRoomTableLink : public CTableLobbyLink {
public:
    // The room is referenced, not owned, so it must outlive the link.
    explicit CWaitingRoomTableLink(CWaitingRoom& room) : m_Room(room) {}

    bool IsTournamentChannel() const override;
    int GetTournamentStatus() const override;
    std::int64_t GetHoldemMinMoney() const override;
    void SetRoomStakes(const std::int64_t stakes[4]) override;
    std::int64_t GetRoomStake(int i) const override;
    const char* GetChannelName() const override;
    int GetChannelId() const override;
    int GetRoomNumber() const override;
    // Gives back what SetTableMoney stored last, or 0 before its first call. The room is not
    // asked, so the amount stays unchanged until the table sets it again.
    std::int64_t GetTableMoneyAtEntry() const override { return m_TableMoney; }
    void SetTableMoney(std::int64_t money) override { m_TableMoney = money; }
    bool IsMusicOff() const override;
    void OnEnterGameRoom() override;
    void SetRoomNumber(int roomNumber) override;
    void NoteBanReservation() override;
    void NoteIdleLeave() override;
    void SetReturnPending(int pending) override;
    void SetLastGameResult(int kind, int detail, int value) override;
    void SetOwnResult(std::int64_t money, int wins, int losses, std::int64_t secondMoney, int grade,
                      int valueA, int valueB) override;
    void SetOwnGrade(int grade) override;
    bool GetOwnMatchFlag() const override;
    void SetMatchGameStatus(int status, std::int64_t fee) override;
    bool IsWhisperReceptionOn() const override;
    int FindUserNo(const char* id) const override;
    void SetGameRoomRegions(bool chatShown) override;
    void OnMinimizeButton() override;
    void OnScreenModeButton() override;
    void SaveScreenshot() override;
    void TakeOwnRecordFromSeat(const unsigned char* seatRecord) override;

private:
    CWaitingRoom& m_Room;
    // The player's table money in a tournament channel, kept from the table's entry.
    std::int64_t m_TableMoney = 0;
};
