/*
 * Pins the byte layout of the lobby's records, answers and requests. For records, the Put helpers
 * place values at literal offsets in a zeroed buffer, and ReadRecord must then find each one in
 * the right field, so a member that is moved or resized fails here. Requests go the other way:
 * Encode is compared with bytes written out by hand, and Decode must recover the values. The last
 * tests cover sizes: how many records fit in a length, and where texts are cut.
 */
#include "core/net/lobby_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Bytes written by hand at the offsets of the layouts, apart from the structs.
void PutI16(std::vector<char>& b, int at, std::int16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PutI32(std::vector<char>& b, int at, std::int32_t v) {
    // The lowest byte goes first whatever the machine's own order, so 5005 is stored as 0x8D,
    // 0x13, 0, 0.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutI64(std::vector<char>& b, int at, std::int64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutText(std::vector<char>& b, int at, const char* text) {
    // The ending zero is not copied; the text is terminated only because the buffer was filled
    // with zeros.
    std::memcpy(b.data() + at, text, std::strlen(text));
}

TEST(LobbyRecords, UserInfoFieldsSitAtTheirOffsets) {
    std::vector<char> b(160, 0);
    PutI32(b, 0, 77);
    PutText(b, 4, "alice");
    b[61] = 7;
    PutI16(b, 62, 31);
    PutI64(b, 64, 123456789012LL);
    PutI32(b, 80, 11);
    PutI32(b, 84, 12);
    PutI32(b, 92, 3);
    // Five 16-bit values fill bytes 124 to 133, and the next field starts at 136.
    for (int axis = 0; axis < 5; ++axis) PutI16(b, 124 + 2 * axis, static_cast<short>(axis + 1));
    PutI32(b, 136, 21);
    PutI32(b, 140, 22);
    PutI16(b, 146, 31);
    PutI16(b, 148, 32);
    b[150] = 4;
    b[151] = 1;
    PutI64(b, 152, -9);

    auto r = ReadRecord<CGameUserInfo>(b.data());
    EXPECT_EQ(r.m_nUserNo, 77);
    EXPECT_STREQ(r.m_szID, "alice");
    EXPECT_EQ(r.m_nGrade, 7);
    EXPECT_EQ(r.m_nNationFlag, 31);
    EXPECT_EQ(r.m_Money, 123456789012LL);
    EXPECT_EQ(r.m_nWin, 11);
    EXPECT_EQ(r.m_nLose, 12);
    EXPECT_EQ(r.m_nRank, 3);
    for (int axis = 0; axis < 5; ++axis) EXPECT_EQ(r.m_PlayStyle[axis], axis + 1);
    EXPECT_EQ(r.m_nWin2, 21);
    EXPECT_EQ(r.m_nLose2, 22);
    EXPECT_EQ(r.m_nWin3, 31);
    EXPECT_EQ(r.m_nLose3, 32);
    EXPECT_EQ(r.m_TournamentState, 4);
    EXPECT_EQ(r.m_MatchGameFlag, 1);
    EXPECT_EQ(r.m_TournamentMoney, -9);

    std::vector<char> back(160, 0);
    WriteRecord(back.data(), r);
    // Comparing all 160 bytes also covers the gaps between fields, which have to stay zero when
    // the record is written.
    EXPECT_EQ(back, b);
}

TEST(LobbyRecords, RoomListRowFieldsSitAtTheirOffsets) {
    std::vector<char> b(576, 0);
    PutI32(b, 0, 5);
    PutI32(b, 4, 5005);
    PutI32(b, 8, 42);
    PutI32(b, 12, 4999);
    PutText(b, 16, "Friday night");
    b[49] = 1;
    PutText(b, 66, "owner");
    b[99] = 0x0C;
    b[100] = 0x03;
    b[101] = 2;
    b[102] = 1;
    b[103] = 6;
    b[107] = 4;
    PutI64(b, 112, 100);
    PutI64(b, 120, 200);
    PutI64(b, 128, 300);
    PutI64(b, 136, 400);
    // The room part takes 144 bytes and each of the six seats 72, so the last seat starts at 504
    // and ends at 576, the size of the row.
    int seat5 = 144 + 72 * 5;
    PutI32(b, seat5, 9);
    PutText(b, seat5 + 4, "bob");
    b[seat5 + 37] = 2;
    b[seat5 + 38] = static_cast<char>(200);
    // The value 200 does not fit a signed byte and must read back as 200, while the next byte is
    // signed and must read back as -1.
    b[seat5 + 39] = -1;
    PutI64(b, seat5 + 40, 7000000000LL);

    auto r = ReadRecord<CRoomListInfo>(b.data());
    EXPECT_EQ(r.m_Room.m_nRoomNo, 5);
    EXPECT_EQ(r.m_Room.m_nRoomID, 5005);
    EXPECT_EQ(r.m_Room.m_nGame, 42);
    EXPECT_EQ(r.m_Room.m_nBaseStake, 4999);
    EXPECT_STREQ(r.m_Room.m_szTitle, "Friday night");
    EXPECT_EQ(r.m_Room.m_NoQuickJoin, 1);
    EXPECT_STREQ(r.m_Room.m_szOwnerID, "owner");
    EXPECT_EQ(r.m_Room.m_Option, 0x0C);
    EXPECT_EQ(r.m_Room.m_Status, 0x03);
    EXPECT_EQ(r.m_Room.m_nPlayer, 2);
    EXPECT_EQ(r.m_Room.m_nObserver, 1);
    EXPECT_EQ(r.m_Room.m_nSeat, 6);
    EXPECT_EQ(r.m_Room.m_nMaxObserver, 4);
    EXPECT_EQ(r.m_Room.m_BetMoney, 100);
    EXPECT_EQ(r.m_Room.m_RoomMoney, 200);
    EXPECT_EQ(r.m_Room.m_MinMoney, 300);
    EXPECT_EQ(r.m_Room.m_WinMoney, 400);
    EXPECT_EQ(r.m_Seats[5].m_nUserNo, 9);
    EXPECT_STREQ(r.m_Seats[5].m_szID, "bob");
    EXPECT_EQ(r.m_Seats[5].m_nGrade, 2);
    EXPECT_EQ(r.m_Seats[5].m_nAvatar, 200);
    EXPECT_EQ(r.m_Seats[5].m_nRoomNo, -1);
    EXPECT_EQ(r.m_Seats[5].m_Money, 7000000000LL);
    EXPECT_EQ(r.m_Seats[0].m_szID[0], '\0');
}

TEST(LobbyRecords, ChannelFieldsSitAtTheirOffsets) {
    std::vector<char> b(68, 0);
    PutI32(b, 0, 1);
    PutI32(b, 4, 3);
    PutI32(b, 8, 300);
    PutI32(b, 12, 150);
    PutText(b, 16, "Free");
    b[49] = 1;
    b[50] = 1;
    // The description starts at 52 in a record of 68 bytes, so it has 16 bytes including its
    // ending zero.
    PutText(b, 52, "for all");

    auto r = ReadRecord<CChannelInfo>(b.data());
    EXPECT_EQ(r.m_nServerID, 1);
    EXPECT_EQ(r.m_nChannelID, 3);
    EXPECT_EQ(r.m_nUserLimit, 300);
    EXPECT_EQ(r.m_nUsers, 150);
    EXPECT_STREQ(r.m_szName, "Free");
    EXPECT_EQ(r.m_Tournament, 1);
    EXPECT_EQ(r.m_Highlighted, 1);
    EXPECT_STREQ(r.m_szDescription, "for all");
}

TEST(LobbyRecords, UnterminatedTextsAreCutInsideTheirFields) {
    // No zero occurs anywhere in this buffer, so the reader must end each text itself. The name
    // field has 33 bytes and keeps 32 characters, and the description has 16 and keeps 15.
    std::vector<char> b(68, 'x');
    auto channel = ReadRecord<CChannelInfo>(b.data());
    EXPECT_EQ(std::string(channel.m_szName), std::string(32, 'x'));
    EXPECT_EQ(std::string(channel.m_szDescription), std::string(15, 'x'));

    std::vector<char> row(576, 'y');
    auto room = ReadRecord<CRoomListInfo>(row.data());
    EXPECT_EQ(std::strlen(room.m_Room.m_szTitle), 32u);
    for (const CWaitingPlayer& seat : room.m_Seats) EXPECT_EQ(std::strlen(seat.m_szID), 32u);

    char out[8];
    // The smaller size wins: 32 bytes are offered, but the output holds seven characters and the
    // ending zero.
    ReadRecordText(out, sizeof(out), b.data(), 32);
    EXPECT_STREQ(out, "xxxxxxx");
}

TEST(LobbyRecords, TournamentBlockSitsInTheJoinAnswer) {
    std::vector<char> b(JoinChannelAnswer::kSize, 0);
    PutI64(b, 80 + 448, 5000);
    PutI64(b, 80 + 472, 700);
    // These two offsets count from the start of the answer, while the two above are written as 80
    // plus the place in the block. With the block at 80, byte 561 is its byte 481.
    b[561] = 6;
    b[562] = 2;
    auto block = ReadRecord<CTournamentBlock>(b.data() + JoinChannelAnswer::kTournamentOffset);
    EXPECT_EQ(block.m_EntryFee, 5000);
    EXPECT_EQ(block.m_MatchGameFee, 700);
    EXPECT_EQ(block.m_TournamentStatus, 6);
    EXPECT_EQ(block.m_MatchGameKind, 2);
}

struct RequestCase {
    const char* name;
    std::vector<char> encoded;
    std::vector<char> expected;
};

std::vector<char> Bytes(std::initializer_list<int> values) {
    std::vector<char> out;
    // Taking int and casting lets the tables use values such as 0xFE, which a braced list of char
    // would reject where char is signed.
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Requests of fixed size encode to an array, while a chat request varies with its text and gives a
// vector. This turns the arrays into vectors so that one table can hold both.
template <std::size_t N>
std::vector<char> Vec(const std::array<char, N>& a) {
    return {a.begin(), a.end()};
}

TEST(LobbyRecords, RequestsEncodeToTheirGoldenBytes) {
    std::vector<char> joinRoom(24, 0);
    joinRoom[0] = 0x2A;
    // The room number takes the first four bytes, 42 being 0x2A, and the invitation flag sits at
    // byte 21 of 24.
    joinRoom[21] = 1;
    // Numbers go out lowest byte first: 0x0103 becomes 3, 1, and -500, which is 0xFFFFFE0C,
    // becomes 0x0C, 0xFE, 0xFF, 0xFF. A chat request is four bytes of number, the text and its
    // ending zero.
    const RequestCase cases[] = {
        {"automatic channel join", Vec(JoinChannelRequest{0, 0, 1}.Encode()),
         Bytes({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0})},
        {"chosen channel join", Vec(JoinChannelRequest{2, 0x0103, 0}.Encode()),
         Bytes({2, 0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0})},
        {"invited room join", Vec(JoinRoomRequest{42, true}.Encode()), joinRoom},
        {"public chat", ChatRequest{0}.Encode("hi"), Bytes({0, 0, 0, 0, 'h', 'i', 0})},
        {"whisper", ChatRequest{0x01020304}.Encode("yo"), Bytes({4, 3, 2, 1, 'y', 'o', 0})},
        {"whisper refusal", Vec(RelayRequest{6100005, -500, 9, 0}.Encode()),
         Bytes({0x25, 0x14, 0x5D, 0, 0x0C, 0xFE, 0xFF, 0xFF, 9, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encoded, c.expected);
    }
}

TEST(LobbyRecords, RequestsDecodeWhatTheyEncode) {
    // The encoded array is a temporary that lives until the end of this statement, so data() is
    // valid for the whole Decode call.
    auto join = JoinChannelRequest::Decode(JoinChannelRequest{4, 5, 1}.Encode().data());
    EXPECT_EQ(join.serverId, 4);
    EXPECT_EQ(join.channelId, 5);
    EXPECT_EQ(join.automatic, 1);
    auto room = JoinRoomRequest::Decode(JoinRoomRequest{-3, false}.Encode().data());
    EXPECT_EQ(room.roomNo, -3);
    EXPECT_FALSE(room.invited);
    auto relay = RelayRequest::Decode(RelayRequest{1, -2, 3, 4}.Encode().data());
    EXPECT_EQ(relay.code, -2);
    EXPECT_EQ(relay.extra, 4);
}

TEST(LobbyRecords, ChatRequestIsTheTextLengthPlusFiveAndCutAt256) {
    EXPECT_EQ(ChatRequest{0}.Encode("").size(), 5u);
    std::string longText(300, 'a');
    // The text is cut to 256 characters, and the four-byte number and the ending zero are added
    // after that, which makes 261.
    EXPECT_EQ(ChatRequest{0}.Encode(longText.c_str()).size(), 256u + 5u);
}

TEST(LobbyRecords, CountsDropRemaindersAndShortHeads) {
    // The channel list has a 40-byte head before its 68-byte records, so 39 bytes cannot hold even
    // the head. In the next line, the 67 bytes left over are one short of a third record.
    EXPECT_EQ(ChannelListAnswer::RecordCount(39), 0);
    EXPECT_EQ(ChannelListAnswer::RecordCount(40 + 68 * 2 + 67), 2);
    // The four bytes after the three rows are too few for another row and are not counted.
    EXPECT_EQ(RoomListAnswer::RecordCount(576 * 3 + 4), 3);
    // A negative length must give zero players, not a negative count.
    EXPECT_EQ(WaitingPlayerCount(-8), 0);
    EXPECT_EQ(WaitingPlayerCount(72 * 2 + 71), 2);
}

TEST(LobbyRecords, RoomListServerTimeIsReadOnlyWhenPresent) {
    std::vector<char> b(576 + 4, 0);
    PutI32(b, 576, 1234);
    // The time follows the last row, so with one row it takes bytes 576 to 579 and needs a length
    // of 580. One byte less counts as no time at all and gives 0.
    EXPECT_EQ(RoomListAnswer::ServerTime(b.data(), 580, 1), 1234);
    EXPECT_EQ(RoomListAnswer::ServerTime(b.data(), 579, 1), 0);
    EXPECT_EQ(RoomListAnswer::ServerTime(b.data(), 576, 1), 0);
}

}  // namespace
