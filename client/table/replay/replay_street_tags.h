#pragma once

// The element of a replay street: 0 pre-flop, 1 flop, 2 turn, 3 river; null for any other.
inline const char* ReplayStreetTag(int street) {
    static const char* const kTags[4] = {"preflop", "flop", "turn", "river"};
    return street >= 0 && street <= 3 ? kTags[street] : nullptr;
}
