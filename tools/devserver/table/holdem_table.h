#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lobby/lobby_room.h"
#include "devserver/table/hand_engine.h"
#include "devserver/table/table_mode.h"

class Lobby;
class Session;
class TableHall;

// The hold'em table of one room: the hand engine over the room's six seats, the bots it seats,
// and the table packets of the players in the room. Seat s of the engine is place s of the
// room; hole cards go to their owner only.
class HoldemTable : public RoomTable, private HandListener {
public:
    HoldemTable(Room& room, TableHall& hall, Lobby& lobby);
    ~HoldemTable() override;

    Room& TableRoom() { return m_room; }

    // RoomTable
    void OnSeated(Room& room, int place) override;
    void OnLeaving(Room& room, int place) override;
    void FillHand(const Room& room, unsigned char* status) const override;

    // The table requests of the player at `place` (a seat 0 to 5 or an observer place).
    void OnStartRequest(int place);
    void OnDealEnd(int place);
    void OnBet(int place, const C2GameRequestBetPacketDataHDM& request);
    void OnBetEnd(int place, int cardCount);
    void OnResultRequest(int place);
    void OnExitReserve(int place, bool reserve);
    void OnAllInStatusRequest(Session& session);
    void OnObserverJoinRequest(Session& session, int place);

    void Tick(TableTime now);
    std::optional<TableTime> NextDeadline() const;
    const HandEngine& Engine() const { return m_engine; }

    // ---- Tournaments and match games ----
    // The table plays in a mode from now on: fixed chips, no bots of its own.
    void SetMode(TableMode* mode);
    TableMode* Mode() const { return m_mode; }
    // The engine's hooks.
    HandEngine& ModeEngine() { return m_engine; }
    // Seats the bot or player that the room already has at `place` in the engine, with the
    // place's chips.
    void SeatEntrant(int place);
    void SendToTable(std::uint32_t id, const void* body, std::size_t size) const;

private:
    // HandListener
    void OnHandStart(const Game2CStartGamePacketDataHDM& start, const HandCards& cards) override;
    void OnBetStart(int smallBlindSeat) override;
    void OnBet(const Game2CNotifyBetPacketDataHDM& notice) override;
    void OnPotStatus(const Game2CPotStatusPacketDataHDM& pot) override;
    void OnResult(const CGameResultHDM& result) override;
    void OnSeatDropped(int seat, std::int32_t userNumber) override;
    void OnRefused(int seat, const char* why) override;
    void OnBoughtIn(int seat) override;

    bool IsSeat(int place) const { return place >= 0 && place < kRoomSeats; }
    void SendToAll(std::uint32_t id, const unsigned char* body, std::size_t size,
                   const Session* except = nullptr) const;
    void SeatBots(TableTime now);
    void DismissBots(TableTime now);
    void SeatWaitingObservers(TableTime now);
    void SyncChips();
    // A bot that bought in again sits down as a new bot: the clients take a seat's money from
    // the status only when its user changed.
    void RenameBoughtIn();
    void TraceState(const char* event, const std::string& detail) const;

    Room& m_room;
    TableHall& m_hall;
    Lobby& m_lobby;
    HandEngine m_engine;
    // Observers whose seat request was granted, seated once no hand runs.
    std::vector<Session*> m_joining;
    bool m_boughtIn[kRoomSeats] = {};
    int m_botsSeated = 0;
    bool m_seatBots = false;
    bool m_checkPlayers = false;
    TableMode* m_mode = nullptr;
};
