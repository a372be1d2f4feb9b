#pragma once
#include "core/net/table_records.h"

// Leaving a table: the seat's user record becomes the player's own, except the fields the
// lobby keeps (the grade, the money, the win and loss counts, the tournament state and money).
void MergeSeatIntoOwnRecord(const unsigned char* seat, unsigned char* own);
