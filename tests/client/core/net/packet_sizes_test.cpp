/*
 * Checks the client's minimum body sizes against a second list written out here. Each row is tried
 * at its exact size and at one byte less, and ids with no fixed reads must ask for nothing. A size
 * changed on purpose in the client has to be changed in this list too.
 */
#include "core/net/packet_sizes.h"

#include <gtest/gtest.h>

#include "core/net/packet_ids.h"

namespace {

// A packet id and the fewest body bytes its handler can be given.
struct Expected {
    std::uint32_t id;
    int bytes;
};

// Kept apart from the client's table, so that a changed row shows: the bytes up to the last
// field each handler reads at a fixed offset.
constexpr Expected kExpected[] = {
    {PID_S2C_RESPOND_LOGIN, 8},
    {PID_S2C_RESPOND_USER_INFO, 160},
    {PID_S2C_RESPOND_CHANNEL_LIST, 40},
    {PID_S2C_RESPOND_OTHER_USER_INFO, 168},
    {PID_S2C_RESPOND_INVITE_ACCEPT, 76},
    {PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, 257},
    {PID_S2C_NOTIFY_TOURNAMENT_RESULT, 744},
    {PID_S2C_NOTIFY_VERSION_CHECK, 1},
    {PID_S2C_RESPOND_SERVER_ADDRESS, 24},
    {PID_GAME2C_NOTIFY_IMPOSSIBLE, 8},
    {PID_GAME2C_RESPOND_JOIN, 632},
    {PID_GAME2C_RESPOND_ROOM_LIST, 4},
    {PID_GAME2C_NOTIFY_CHAT, 35},
    {PID_GAME2C_RESPOND_EXIT_ROOM, 32},
    {PID_GAME2C_RESPOND_REFILL, 16},
    {PID_GAME2C_UNNAMED_6100018, 67},
    {PID_GAME2C_PROVIDE_GAME_STATUS_HDM, 1784},
    {PID_GAME2C_NOTIFY_START_GAME_HDM, 72},
    {PID_GAME2C_NOTIFY_BET_START_HDM, 4},
    {PID_GAME2C_NOTIFY_POT_STATUS_HDM, 112},
    {PID_GAME2C_NOTIFY_BET_HDM, 72},
    {PID_GAME2C_PROVIDE_GAME_RESULT_HDM, 256},
    {PID_GAME2C_NOTIFY_EXIT_RESERVE_HDM, 8},
    {PID_GAME2C_NOTIFY_DISCONNECT_HDM, 4},
    {PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM, 4},
    {PID_GAME2C_PROVIDE_ALLIN_RESULT_HDM, 260},
    {PID_GAME2C_RESPOND_OBSERVER_JOIN_GAME, 1},
    {PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM, 1856},
    {PID_GAME2C_RESPOND_TOURNAMENT_JOIN, 48},
    {PID_GAME2C_NOTIFY_CHOOSE_DEALER, 12},
    {PID_GAME2C_NOTIFY_CHIP_BOARD, 280},
    {PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT, 1784},
    {PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE, 12},
    {PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, 9},
    {PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, 16},
    {PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER, 12},
    {PID_GAME2C_NOTIFY_MATCH_GAME_BLIND, 8},
    {PID_GAME2C_NOTIFY_MATCH_GAME_RESULT, 8},
    {PID_GAME2C_RESPOND_RANKING, 528},
    {PID_GAME2C_RESPOND_BUY_CHIP, 24},
};

TEST(PacketSizes, EveryReadPacketNeedsItsWholeRecordAndNoMore) {
    for (const Expected& row : kExpected) {
        SCOPED_TRACE(testing::Message() << "packet " << row.id);
        // For chat, with its text at byte 34, the size is 35: a body of 34 is refused and one of
        // 35 passes. For a row of 1 the refused body is the empty one.
        EXPECT_EQ(MinimumBodySize(row.id), row.bytes);
        EXPECT_FALSE(HasMinimumBody(row.id, row.bytes - 1));
        EXPECT_TRUE(HasMinimumBody(row.id, row.bytes));
    }
}

TEST(PacketSizes, PacketsWhoseHandlersReadNothingFixedTakeAnyLength) {
    // 0 and 0xFFFFFFFF, the two ends of the id range, have no row above. An id without a row
    // yields 0, so even an empty body passes.
    for (std::uint32_t id :
         {PID_GAME2C_RESPOND_WAITING_PLAYER, PID_C2S_NOTIFY_ALIVE, 0u, 0xFFFFFFFFu}) {
        EXPECT_EQ(MinimumBodySize(id), 0) << id;
        EXPECT_TRUE(HasMinimumBody(id, 0)) << id;
    }
}

}  // namespace
