#pragma once
#include <cstdint>

// The numbered effects under ".\Sound\Effect\". Ids of one group are separate clips of the
// same file, so that the sound can overlap itself.
constexpr int kEffectCount = 123;

// The file of an effect id ("Chip_Bet_1.wav"); null outside 0 to 122.
const char* EffectFileName(int id);

// Ids that play on three slots (id, id + 1, id + 2): 53 to 110 and the first ids of the
// other groups of three.
bool IsTripleSlotEffect(int id);
