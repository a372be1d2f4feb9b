#pragma once
#include <cstdint>

// Effect records the rule starts itself (the bet notice, the pre-fold toggle); the table's
// painters draw and advance them.

// A bet label effect at a seat: its frames, then the glint over the amount.
struct CBetEffect {
    bool active = false;
    int seat = -1;
    int step = 0;
    std::int64_t amount = 0;
    std::uint32_t lastStep = 0;  // system clock
    // The bet opened the street (its label is the street-opening one).
    bool flag = false;

    void Start(int atSeat, std::int64_t betAmount, bool opening, std::uint32_t now) {
        *this = {true, atSeat, 0, betAmount, now, opening};
    }
    void Clear() { *this = {}; }
};

// The blink of the pre-fold option: it fades in while the option is on and out otherwise.
struct CPreFoldBlink {
    bool on = false;
    int alpha = 0;               // 0 to 255
    int frame = 0;               // 0 to 9
    std::uint32_t lastStep = 0;  // system clock

    // The option was switched: a fade in starts at alpha 1, a fade out at 255.
    void Start(bool optionOn) {
        on = optionOn;
        alpha = optionOn ? 1 : 255;
    }
};

// The tournament's ready panel (`m_ReadyPopUp`): mode 1 waiting for a merge, 2 and 3 the
// semi-final and final cut-offs, 4 the merged table's ready animation, which ends its row.
struct CReadyPopUp {
    static constexpr int kWaitingForMerge = 1;
    static constexpr int kSemiFinalCutOff = 2;
    static constexpr int kFinalCutOff = 3;
    static constexpr int kMergedTable = 4;

    bool active = false;
    int mode = 0;
    int step = 0;
    std::uint32_t lastStep = 0;  // system clock

    void Start(int startMode, std::uint32_t now) { *this = {true, startMode, 0, now}; }
    void Clear() { *this = {}; }
};

// The tournament winner's effect (`m_TournamentWinnerEffect`): while it runs no hand starts.
struct CTournamentWinnerEffect {
    bool active = false;
    std::uint32_t start = 0;  // frame time

    void Start(std::uint32_t now) { *this = {true, now}; }
    void Clear() { *this = {}; }
};
