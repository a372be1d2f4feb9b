#pragma once
#include <cstdint>

#include "core/net/table_records.h"

class HoldemTable;

// What a tournament or a match adds to a table: it hears the hands and the freed places. A
// table with a mode seats and dismisses no bots of its own and plays on with no player in it.
class TableMode {
public:
    virtual ~TableMode() = default;
    // The hand start has gone out to the table.
    virtual void OnHandStarted(HoldemTable& /*table*/) {}
    // The result is about to go out: the mode may complete it (the match money).
    virtual void OnResultReady(HoldemTable& /*table*/, CGameResultHDM& /*result*/) {}
    // The result has gone out and the chips are settled.
    virtual void OnHandFinished(HoldemTable& /*table*/, const CGameResultHDM& /*result*/) {}
    // The lobby frees `place` (a leave or a closed connection); it took `chips` along.
    virtual void OnPlaceLeft(HoldemTable& /*table*/, int /*place*/, std::int64_t /*chips*/) {}
};
