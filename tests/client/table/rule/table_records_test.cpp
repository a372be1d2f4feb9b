// The shared table records write what the layouts say, byte for byte.
#include "core/net/table_records.h"

#include "rule_fixture.h"

namespace {

// Compares the packet records with byte bodies built independently by the golden helpers or field
// by field at fixed offsets. Writing goes from a filled record into a raw buffer that must equal
// the expected body; reading goes from a body to a record whose fields are checked one at a time.
// An expected offset here is part of the wire layout, so a record may not shift a field without
// failing. The last test covers text fields that lack a terminator.
template <typename Record>
std::vector<unsigned char> Written(const Record& r, int size) {
    // The 0xEE fill exposes gaps: a byte that Write leaves alone, padding included, stays 0xEE and
    // breaks the comparison.
    std::vector<unsigned char> bytes(size, 0xEE);
    r.Write(bytes.data());
    return bytes;
}

TEST(TableRecords, BetNoticeAndHandStartWriteTheirLayouts) {
    Game2CNotifyBetPacketDataHDM bet;
    bet.actingSeat = 2;
    bet.nextSeat = 3;
    bet.cardCount = 5;
    bet.blindNumber = 0;
    bet.code = 2008;
    bet.callChips = 400;
    bet.raiseChips = 200;
    bet.sevenSet[0] = 400;
    bet.sevenSet[1] = 800;
    bet.sevenSet[2] = 1200;
    bet.total = 1000;
    EXPECT_EQ(Written(bet, 72), golden::BetNotice({2, 3, 5, 0, 2008, 400, 200, 1000}).vec());
    // A next seat of -1 has to survive the read with its sign.
    EXPECT_EQ(
        Game2CNotifyBetPacketDataHDM::Read(golden::BetNotice({1, -1, 7, 2, 2007, 9, 8, 7}).bytes())
            .nextSeat,
        -1);

    Game2CStartGamePacketDataHDM start;
    start.holeCards[0] = 1;
    start.holeCards[1] = 14;
    // These flags are the seat list {1, 2, 3} given to the builder below.
    start.seatState[1] = start.seatState[2] = start.seatState[3] = 1;
    start.dealer = 1;
    start.smallBlind = 2;
    start.bigBlind = 3;
    start.sevenSet[0] = 400;
    start.sevenSet[1] = 800;
    start.sevenSet[2] = 1200;
    EXPECT_EQ(Written(start, 72), golden::Start(1, 14, {1, 2, 3}, 1, 2, 3).vec());
}

TEST(TableRecords, PotStatusAndResultWriteTheirLayouts) {
    Game2CPotStatusPacketDataHDM pot;
    pot.nextSeat = 2;
    pot.board[0] = 5;
    pot.board[1] = 18;
    pot.board[2] = 31;
    pot.sevenSet[0] = 400;
    pot.sevenSet[1] = 800;
    pot.sevenSet[2] = 1200;
    pot.pot.status = 1;
    pot.pot.potMoney[0] = 1200;
    EXPECT_EQ(Written(pot, 112), golden::Pot(2, {5, 18, 31}, 400, 1, 1200).vec());
    EXPECT_EQ(pot.RaiseUnit(), 400);

    CGameResultHDM result;
    result.holeCards[1][0] = 1;
    result.holeCards[1][1] = 2;
    result.holeCards[3][0] = 27;
    result.holeCards[3][1] = 28;
    const int board[5] = {40, 41, 42, 5, 6};
    for (int i = 0; i < 5; ++i) result.board[i] = board[i];
    result.winner[3] = 1;
    result.allinShowdown = 1;
    result.allinState = 4;
    Body expected = golden::Result({{}, {1, 2}, {}, {27, 28}}, {40, 41, 42, 5, 6}, {3}, true, 260);
    // The builder call is not given the all-in state, so it is patched in. It takes bytes 256 to
    // 259, which exist in the 260-byte form written with true; the 256-byte form read with false
    // below ends before them.
    expected.I32(256, 4);
    std::vector<unsigned char> bytes(260, 0xEE);
    result.Write(bytes.data(), true);
    EXPECT_EQ(bytes, expected.vec());
    Body money(256);
    // Index 5 is the last seat of each money array and so tests its end: seat money runs from 88
    // to 88 + 6 * 8 = 136, where the result money starts, and that ends at 184, where the pot
    // starts.
    money.I64(88 + 8 * 5, 12345).I64(136 + 8 * 5, -678).I8(80 + 2, 1).I8(74, 9).I64(248, 1);
    // Offsets inside the pot count from 184: player indexes from 8 in steps of 4, pot money from
    // 32 in steps of 8, so potMoney[2] is at 184 + 32 + 16 = 232.
    money.I64(184, 2).I32(184 + 8 + 4 * 5, 1).I64(184 + 32 + 16, 99);
    const CGameResultHDM read = CGameResultHDM::Read(money.bytes(), false);
    EXPECT_EQ(read.seatMoney[5], 12345);
    EXPECT_EQ(read.resultMoney[5], -678);
    EXPECT_EQ(read.holdemWinner[2], 1);
    EXPECT_EQ(read.grade[0], 9);
    EXPECT_EQ(read.matchMoney, 1);
    EXPECT_EQ(read.pot.status, 2);
    EXPECT_EQ(read.pot.playerIndex[5], 1);
    EXPECT_EQ(read.pot.potMoney[2], 99);
}

TEST(TableRecords, BetRequestAndPlayRecordWriteTheirLayouts) {
    C2GameRequestBetPacketDataHDM bet;
    bet.index = 3;
    bet.cardNum = 6;
    bet.betNumber = 9;
    bet.bet = 2008;
    bet.type = 2;
    bet.freeBetIndex = 0;
    bet.money = -2;
    // The eight-byte money sits at 24, and bytes 20 to 23 must be written as zero here.
    EXPECT_EQ(Written(bet, 32),
              Body(32).I32(0, 3).I32(4, 6).I32(8, 9).I32(12, 2008).I32(16, 2).I64(24, -2).vec());

    PlayStatusRecord play;
    play.betStatus = 104;
    play.lastAction = 2005;
    play.streetCounter = 2;
    play.cardCount = 2;
    play.cards[0] = 54;
    play.cards[6] = 7;
    play.putIn = 600;
    play.owed = 200;
    // This buffer starts as zeros, not 0xEE, so bytes 44 to 47, between the seventh card and putIn
    // at 48, match even if Write does not touch them.
    std::vector<unsigned char> bytes(72, 0);
    play.Write(bytes.data());
    EXPECT_EQ(bytes, Body(72)
                         .I32(0, 104)
                         .I32(4, 2005)
                         .I32(8, 2)
                         .I32(12, 2)
                         .I32(16, 54)
                         .I32(40, 7)
                         .I64(48, 600)
                         .I64(56, 200)
                         .vec());
}

TEST(TableRecords, GameStatusHeadReadsTheStatusLayout) {
    Body status =
        golden::Observer(golden::Status({{4, 44, "four", 777, 103}}, 0x14, 4), 2, "eye", 9);
    // Board cards are four bytes each from 1728, so + 8 is board[2].
    status.I64(1152, 200).I64(1160, 400).I16(1720, 1).I16(1722, 5).I32(1728 + 8, 33);
    // Play records are 72 bytes each from 1288, with their cards from 16: card 1 of seat 4 is at
    // 1288 + 288 + 20 = 1596.
    status.I8(1749, 5).I8(1750, 0).I64(1752, 400).I64(1760, 1500).I32(1288 + 72 * 4 + 16 + 4, 13);
    const GameStatusHead h = GameStatusHead::Read(status.bytes());
    EXPECT_EQ(h.SeatId(4), "four");
    EXPECT_EQ(h.SeatUserNumber(4), 44);
    EXPECT_EQ(h.seatMoney[4], 777);
    EXPECT_EQ(h.smallBlindMoney, 200);
    EXPECT_EQ(h.bigBlindMoney, 400);
    EXPECT_EQ(h.ObserverName(2), "eye");
    EXPECT_EQ(h.observers[2].userNumber, 9);
    EXPECT_EQ(h.play[4].betStatus, 103);
    EXPECT_EQ(h.play[4].cards[1], 13);
    EXPECT_EQ(h.bettingStarted, 1);
    EXPECT_EQ(h.cardCount, 5);
    EXPECT_EQ(h.board[2], 33);
    EXPECT_EQ(h.dealer, 4);
    EXPECT_EQ(h.smallBlindSeat, 5);
    EXPECT_EQ(h.bigBlindSeat, 0);
    EXPECT_EQ(h.callLevel, 400);
    EXPECT_EQ(h.potTotal, 1500);
    EXPECT_EQ(h.Ante(), 100);
    EXPECT_EQ(h.Status(), 0x14);
    // Capacity, threshold, stake and the room texts are not set in this test. They come from
    // golden::Status, so a change to its defaults has to be repeated here.
    EXPECT_EQ(h.Capacity(), 6);
    EXPECT_EQ(h.Threshold(3), 3);
    EXPECT_EQ(h.RoomStake(1), 100000);
    EXPECT_EQ(h.RoomTitle(), "table");
    EXPECT_EQ(h.RoomName(), "owner");
}

TEST(TableRecords, TextsWithoutTheirNulStayInsideTheirFields) {
    Body status = golden::Status({});
    // Both fields are filled to their last byte, 33 and 36 bytes, so a reader that searched for
    // the NUL would run into the next field. The texts keep one byte less than the field.
    for (int i = 0; i < 33; ++i) status.I8(144 + 4 + i, 'x');
    for (int i = 0; i < 36; ++i) status.I8(1168 + i, 'y');
    const GameStatusHead h = GameStatusHead::Read(status.bytes());
    EXPECT_EQ(h.SeatId(0).size(), 32u);
    EXPECT_EQ(h.ObserverName(0).size(), 35u);
}

}  // namespace
