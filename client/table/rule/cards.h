#pragma once
#include "core/net/table_records.h"

// A card from the server, or 0 (no card) for anything that is not one of the 52.
inline int CardOrNone(int card) {
    return table_codes::IsCard(card) ? card : 0;
}
