/*
 * Keeps short packets away from handlers that read at fixed offsets. ReceiveOne in
 * packet_dispatch.cpp asks HasMinimumBody about each packet it reads and, on a refusal, uses
 * MinimumBodySize again for the trace line. Both answers come from one constant table, so a new
 * handler that reads fixed fields needs a row there, or its packets pass at any length.
 */
#include "core/net/packet_sizes.h"

#include <array>
#include <utility>

#include "core/net/packet_ids.h"

namespace {

// Sizes count the body alone, without the 16 header bytes. They are written out as numbers and
// must follow the handlers by hand: 24 for the server address equals ServerAddressAnswer::kSize,
// and 67 for 6100018 is the name's offset 66 plus one byte. If a handler reads further than its
// row says, a short body is let through and the missing field reads as zeros.
struct MinimumSize {
    std::uint32_t id;
    int bytes;
};

// Bodies the client reads: records and fields up to the last one its handler reads.
constexpr std::array kMinimumSizes{
    MinimumSize{PID_S2C_RESPOND_LOGIN, 8},
    MinimumSize{PID_S2C_RESPOND_USER_INFO, 160},
    MinimumSize{PID_S2C_RESPOND_CHANNEL_LIST, 40},
    MinimumSize{PID_S2C_RESPOND_OTHER_USER_INFO, 168},
    MinimumSize{PID_S2C_RESPOND_INVITE_ACCEPT, 76},
    MinimumSize{PID_S2C_NOTIFY_TOURNAMENT_ADVANCE, 257},
    MinimumSize{PID_S2C_NOTIFY_TOURNAMENT_RESULT, 744},
    MinimumSize{PID_S2C_NOTIFY_VERSION_CHECK, 1},
    MinimumSize{PID_S2C_RESPOND_SERVER_ADDRESS, 24},
    MinimumSize{PID_GAME2C_NOTIFY_IMPOSSIBLE, 8},
    MinimumSize{PID_GAME2C_RESPOND_JOIN, 632},
    MinimumSize{PID_GAME2C_RESPOND_ROOM_LIST, 4},
    MinimumSize{PID_GAME2C_NOTIFY_CHAT, 35},
    MinimumSize{PID_GAME2C_RESPOND_EXIT_ROOM, 32},
    MinimumSize{PID_GAME2C_RESPOND_REFILL, 16},
    MinimumSize{PID_GAME2C_UNNAMED_6100018, 67},
    MinimumSize{PID_GAME2C_PROVIDE_GAME_STATUS_HDM, 1784},
    MinimumSize{PID_GAME2C_NOTIFY_START_GAME_HDM, 72},
    MinimumSize{PID_GAME2C_NOTIFY_BET_START_HDM, 4},
    MinimumSize{PID_GAME2C_NOTIFY_POT_STATUS_HDM, 112},
    MinimumSize{PID_GAME2C_NOTIFY_BET_HDM, 72},
    MinimumSize{PID_GAME2C_PROVIDE_GAME_RESULT_HDM, 256},
    MinimumSize{PID_GAME2C_NOTIFY_EXIT_RESERVE_HDM, 8},
    MinimumSize{PID_GAME2C_NOTIFY_DISCONNECT_HDM, 4},
    MinimumSize{PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM, 4},
    MinimumSize{PID_GAME2C_PROVIDE_ALLIN_RESULT_HDM, 260},
    MinimumSize{PID_GAME2C_RESPOND_OBSERVER_JOIN_GAME, 1},
    MinimumSize{PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM, 1856},
    MinimumSize{PID_GAME2C_RESPOND_TOURNAMENT_JOIN, 48},
    MinimumSize{PID_GAME2C_NOTIFY_CHOOSE_DEALER, 12},
    MinimumSize{PID_GAME2C_NOTIFY_CHIP_BOARD, 280},
    MinimumSize{PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT, 1784},
    MinimumSize{PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE, 12},
    MinimumSize{PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, 9},
    MinimumSize{PID_GAME2C_NOTIFY_MATCH_GAME_STATUS, 16},
    MinimumSize{PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER, 12},
    MinimumSize{PID_GAME2C_NOTIFY_MATCH_GAME_BLIND, 8},
    MinimumSize{PID_GAME2C_NOTIFY_MATCH_GAME_RESULT, 8},
    MinimumSize{PID_GAME2C_RESPOND_RANKING, 528},
    MinimumSize{PID_GAME2C_RESPOND_BUY_CHIP, 24},
};

}  // namespace

int MinimumBodySize(std::uint32_t packetId) {
    for (const MinimumSize& m : kMinimumSizes) {
        // The first row with the id wins, so a second row for the same id would have no effect.
        if (m.id == packetId) return m.bytes;
    }
    // With 0 as the answer, HasMinimumBody accepts an unlisted id even with an empty body.
    return 0;
}

bool HasMinimumBody(std::uint32_t packetId, int bodyLength) {
    // A body of exactly the minimum passes: a login answer is taken at 8 bytes and refused at 7.
    return bodyLength >= MinimumBodySize(packetId);
}
