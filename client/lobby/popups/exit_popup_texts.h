#pragma once
#include <cstdint>
#include <string>

// The texts every face of the exit and result pop-up draws.

// "$" and the amount with commas, without a sign.
std::string ExitDollarText(std::int64_t money);
// The change in brackets, with "+" before a gain: "(+1,500)", "(-1,500)".
std::string ExitMoneyChangeText(std::int64_t change);
// "%d won %d lose (%d%%)": the percentage is wins x 100 / (wins + losses) in 64 bits, so that
// large counters neither overflow nor turn negative; without a game it is the wins themselves.
std::string ExitRecordText(std::int32_t wins, std::int32_t losses);

// Whether the confirm button tells the server the pop-up was confirmed: after an end by reason
// 2 or 3, unless the player's tournament state is 5.
bool ExitConfirmNotifies(int endReason, int tournamentState);
