#pragma once
#include <cstdint>
#include <string>

// The figures of the lobby's list rows, apart from the lists.

// The channel gauge in percent: users of the limit, truncated; 0 without a limit, and at
// least 1 while the channel has users.
int ChannelGauge(int users, int limit);

// A room's stakes "$a-b": twice and four times the base stake, with commas below 10,000 and
// in Korean units from there.
std::string FormatStakes(std::int32_t baseStake);

// The room-state tile of the room list for the room's status flags.
int RoomStateTile(std::uint8_t status);

// "$" and the money with commas; "$ " with a blank when `spaced`.
std::string DollarText(std::int64_t money, bool spaced);
