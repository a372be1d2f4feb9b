#pragma once
#include <cstdint>
#include <memory>

#include "table/rule/table_layout.h"
#include "table/rule/table_links.h"

// What the table's drawn pieces (card sprites, pot chips, chip board, chip throws) reach in
// the game rule and around it. The client wires the rule; tests record.
class CTablePartsLink {
public:
    virtual ~CTablePartsLink() = default;
    // The client shows the table (`gScreenState` 2).
    virtual bool IsTableState() const = 0;
    // -1 for a seat outside 0 to 5 or while the player has no seat.
    virtual int GetScreenPos(int seat) const = 0;
    virtual LayoutPoint GetDeckPoint() const = 0;
    // An arrived card sprite goes to its seat (`AddCard`) or, for target 8, to the board
    // (`OnEffectMsgBoardCard`); the receiver owns it from now on, refused or not.
    virtual void HandOverCard(std::unique_ptr<CArrivedCard> sprite) = 0;
    virtual void OnActionEnd() = 0;
    virtual void AddMoneyAction(std::int64_t amount) = 0;
    // The pot total of the table's game status.
    virtual std::int64_t GetPotTotal() const = 0;
    // The chip board's end clears the rule's `m_bChipBoard`.
    virtual void ClearChipBoardFlag() = 0;
    virtual void PlayEffect(int id) = 0;
    virtual void Trace(const char* text) = 0;
    // `GetFrameTime` and `timeGetTime`; differences are taken wrap-safe as u32.
    virtual std::uint32_t FrameTime() const = 0;
    virtual std::uint32_t SystemTime() const = 0;
    // A pseudo-random integer 0 to n - 1 (`rand() % n`); 0 for n of 0 or less.
    virtual int Random(int n) = 0;
};
