#pragma once
#include <cstdint>

// The throw of a chip move: the street's first move lands in a line (an all-in bursts); later
// moves scatter unless the amount is big against the limit money (half of it, a third for
// an all-in), which bursts. An all-in's burst and every big burst play the burst sound.
struct ChipThrowKind {
    int kind = 1;
    bool burstSound = false;
};

constexpr ChipThrowKind ChipThrowKindOf(bool firstMove, bool allIn, std::int64_t amount,
                                        std::int64_t limitMoney) {
    if (firstMove) return allIn ? ChipThrowKind{4, true} : ChipThrowKind{3, false};
    const std::int64_t big = allIn ? limitMoney / 3 : limitMoney / 2;
    return amount <= big ? ChipThrowKind{1, false} : ChipThrowKind{4, true};
}
