#pragma once

// The sounds of a hand's end: what the result plays for its winners, and the voice of a
// seat's reveal. -1 stands for none.
struct ResultSound {
    int effect = -1;
    int voice = -1;
};

// By the number of winners, the seats still in the hand and the winner's hand category
// (score / 2^24).
constexpr ResultSound ResultSoundOf(int winners, int playingSeats, int category) {
    if (winners <= 0) return {};
    if (winners > 1) return {-1, 129};
    if (playingSeats == 1) return {13, 130};
    const int c = category < 0 ? 0 : (category > 9 ? 9 : category);
    return {c >= 7 ? 14 : 13, 119 + c};
}

// The hand voice of a showdown reveal; the last seat's is one higher.
constexpr int RevealVoiceOf(int category, bool lastSeat) {
    const int c = category < 0 ? 0 : (category > 9 ? 9 : category);
    return 95 + 2 * c + (lastSeat ? 1 : 0);
}
