// Leaving a table: the seat record becomes the own record, but the lobby's fields stay.
#include "table/rule/own_record.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(OwnRecord, SeatRecordReplacesAllButTheLobbysFields) {
    std::array<unsigned char, GameUserInfoLayout::kSize> own{}, seat{};
    own.fill(0xAA);
    seat.fill(0x55);
    MergeSeatIntoOwnRecord(seat.data(), own.data());
    auto kept = [](int at) {
        return at == 61 || (at >= 64 && at <= 71) || (at >= 80 && at <= 87) ||
               (at >= 136 && at <= 143) || (at >= 146 && at <= 150) || at >= 152;
    };
    for (int at = 0; at < GameUserInfoLayout::kSize; ++at)
        EXPECT_EQ(own[at], kept(at) ? 0xAA : 0x55) << "byte " << at;
}

}  // namespace
