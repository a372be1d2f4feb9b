#pragma once

// Server seats 0 to 5 against screen positions: the player's own seat is drawn at position 0
// and the others follow in seat order. Anything outside 0 to 5 maps to -1.
inline constexpr bool IsSeatIndex(int seat) {
    return seat >= 0 && seat <= 5;
}

inline constexpr int ScreenPosOf(int myIndex, int seat) {
    if (!IsSeatIndex(myIndex) || !IsSeatIndex(seat)) return -1;
    const int pos = seat - myIndex;
    return pos < 0 ? pos + 6 : pos;
}

inline constexpr int ServerSeatOf(int myIndex, int pos) {
    if (!IsSeatIndex(myIndex) || !IsSeatIndex(pos)) return -1;
    const int seat = pos + myIndex;
    return seat >= 6 ? seat - 6 : seat;
}
