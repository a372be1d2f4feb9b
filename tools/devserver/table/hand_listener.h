#pragma once
#include <cstdint>

#include "core/net/table_records.h"
#include "devserver/table/hand_cards.h"

// What a table tells about its hands, in the order it happens. The bodies are the client's
// wire records; the hand start carries no hole cards, which `cards` holds for the packet side
// to give each seat its own.
class HandListener {
public:
    virtual ~HandListener() = default;

    virtual void OnHandStart(const Game2CStartGamePacketDataHDM& start, const HandCards& cards) = 0;
    virtual void OnBetStart(int smallBlindSeat) = 0;
    virtual void OnBet(const Game2CNotifyBetPacketDataHDM& notice) = 0;
    virtual void OnPotStatus(const Game2CPotStatusPacketDataHDM& pot) = 0;
    virtual void OnResult(const CGameResultHDM& result) = 0;
    // A seat in the hand left or dropped and was folded.
    virtual void OnSeatDropped(int seat, std::int32_t userNumber) = 0;
    // A request that the table did not take, and why: one trace line.
    virtual void OnRefused(int seat, const char* why) = 0;
    // A bot that went broke bought in again after the result.
    virtual void OnBoughtIn(int /*seat*/) {}
};
