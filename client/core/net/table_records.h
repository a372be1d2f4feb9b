#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// The table's wire records, read and written at fixed little-endian offsets by the client and
// by the development server alike. Offsets are from the start of a packet body. Each record
// names its size, the offset of every field either end uses, and decodes into a plain value
// (`Read`) or encodes one into a zero-filled body (`Write`), so both ends agree by
// construction.

namespace table_wire {

inline std::int64_t ReadI64(const unsigned char* at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
    return static_cast<std::int64_t>(v);
}
inline std::int32_t ReadI32(const unsigned char* at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
    return static_cast<std::int32_t>(v);
}
inline std::int16_t ReadI16(const unsigned char* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}
inline std::int8_t ReadI8(const unsigned char* at) {
    return static_cast<std::int8_t>(at[0]);
}

inline void WriteI64(unsigned char* at, std::int64_t value) {
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void WriteI32(unsigned char* at, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void WriteI16(unsigned char* at, std::int16_t value) {
    auto v = static_cast<std::uint16_t>(value);
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}
inline void WriteI8(unsigned char* at, std::int8_t value) {
    at[0] = static_cast<unsigned char>(value);
}

// A NUL-terminated text inside a fixed field: at most `field - 1` bytes are taken, so a field
// without its NUL never reads past itself.
inline std::size_t TextLength(const unsigned char* field, int fieldSize) {
    return strnlen(reinterpret_cast<const char*>(field), static_cast<std::size_t>(fieldSize - 1));
}
// Writes `text` into a zeroed field of `fieldSize` bytes, cut to leave room for the NUL.
inline void WriteText(unsigned char* field, int fieldSize, const char* text) {
    std::size_t n = strnlen(text, static_cast<std::size_t>(fieldSize - 1));
    std::memcpy(field, text, n);
    field[n] = 0;
}

inline constexpr int kSeats = 6;
inline constexpr int kObserverPlaces = 3;
inline constexpr int kMaxHandCards = 7;
inline constexpr int kBoardCards = 5;
inline constexpr int kSevenSetAmounts = 3;

}  // namespace table_wire

// `CRoomBrief`: the fields the table reads of the room head (also `m_RoomInfo`).
struct RoomBriefLayout {
    static constexpr int kSize = 144;
    static constexpr int kRoomNumber = 0;  // int32
    static constexpr int kGameCount = 8;   // int32 `m_nGame`
    static constexpr int kAnte = 12;       // int32
    static constexpr int kTitle = 16;      // char[33]
    static constexpr int kTitleField = 33;
    static constexpr int kName = 66;  // char[33]
    static constexpr int kNameField = 33;
    static constexpr int kOption = 99;         // int8: 0x04 match game, 0x08 20-second turns
    static constexpr int kStatus = 100;        // int8 `m_Status`: 0x04 waiting, 0x10 playing
    static constexpr int kPlayers = 101;       // int8 `m_nPlayer`
    static constexpr int kCapacity = 103;      // int8
    static constexpr int kMaxObservers = 107;  // int8
    static constexpr int kThresholds = 108;    // int8[4]: street thresholds for 2, 5, 6, 7 cards
    static constexpr int kMoneyValues = 112;   // int64[4]
    static constexpr int kLimitMoney = 120;    // int64, the second of the four

    static constexpr std::uint8_t kOptionMatchGame = 0x04;
    static constexpr std::uint8_t kOptionLongTurns = 0x08;
    static constexpr std::uint8_t kStatusWaiting = 0x04;
    static constexpr std::uint8_t kStatusPlaying = 0x10;
};
static_assert(RoomBriefLayout::kMoneyValues + 4 * 8 == RoomBriefLayout::kSize);

// `CGameUserInfo`: the fields the table reads of a seat's user record.
struct GameUserInfoLayout {
    static constexpr int kSize = 160;
    static constexpr int kUserNumber = 0;  // int32
    static constexpr int kId = 4;          // char[33]; empty: the seat is empty
    static constexpr int kIdField = 33;
    static constexpr int kGrade = 61;             // int8
    static constexpr int kMoney = 64;             // int64
    static constexpr int kMatchFlag = 151;        // int8
    static constexpr int kTournamentMoney = 152;  // int64
};
static_assert(GameUserInfoLayout::kTournamentMoney + 8 == GameUserInfoLayout::kSize);

// One seat's play record (72 bytes), inside the game status and kept by the game rule.
struct PlayStatusRecord {
    static constexpr int kSize = 72;
    static constexpr int kBetStatus = 0;
    static constexpr int kLastAction = 4;
    static constexpr int kStreetCounter = 8;
    static constexpr int kCardCount = 12;
    static constexpr int kCards = 16;  // int32[7]
    static constexpr int kPutIn = 48;  // int64
    static constexpr int kOwed = 56;   // int64

    std::int32_t betStatus = 100;
    std::int32_t lastAction = 2000;
    std::int32_t streetCounter = 0;
    std::int32_t cardCount = 0;
    std::int32_t cards[table_wire::kMaxHandCards] = {};
    std::int64_t putIn = 0;
    std::int64_t owed = 0;

    static PlayStatusRecord Read(const unsigned char* at) {
        using namespace table_wire;
        PlayStatusRecord r;
        r.betStatus = ReadI32(at + kBetStatus);
        r.lastAction = ReadI32(at + kLastAction);
        r.streetCounter = ReadI32(at + kStreetCounter);
        r.cardCount = ReadI32(at + kCardCount);
        for (int i = 0; i < kMaxHandCards; ++i) r.cards[i] = ReadI32(at + kCards + 4 * i);
        r.putIn = ReadI64(at + kPutIn);
        r.owed = ReadI64(at + kOwed);
        return r;
    }
    void Write(unsigned char* at) const {
        using namespace table_wire;
        WriteI32(at + kBetStatus, betStatus);
        WriteI32(at + kLastAction, lastAction);
        WriteI32(at + kStreetCounter, streetCounter);
        WriteI32(at + kCardCount, cardCount);
        for (int i = 0; i < kMaxHandCards; ++i) WriteI32(at + kCards + 4 * i, cards[i]);
        WriteI64(at + kPutIn, putIn);
        WriteI64(at + kOwed, owed);
    }
};
static_assert(PlayStatusRecord::kCards + 4 * table_wire::kMaxHandCards + 4 ==
              PlayStatusRecord::kPutIn);
static_assert(PlayStatusRecord::kOwed + 8 + 8 == PlayStatusRecord::kSize);

// `CGameStatusHDM`, body of PID_GAME2C_PROVIDE_GAME_STATUS_HDM and of the merged table's
// status. Read in place by offset: the game rule keeps the whole body.
struct GameStatusLayout {
    static constexpr int kSize = 1784;
    static constexpr int kRoomInfo = 0;      // `CRoomBrief`
    static constexpr int kUsers = 144;       // 6 x `CGameUserInfo`
    static constexpr int kSeatMoney = 1104;  // int64[6]
    static constexpr int kSmallBlind = 1152;
    static constexpr int kBigBlind = 1160;
    static constexpr int kObservers = 1168;  // 3 x 40
    static constexpr int kObserverSize = 40;
    static constexpr int kObserverNameField = 36;
    static constexpr int kObserverUserNumber = 36;  // int32 inside an observer place
    static constexpr int kPlayStatus = 1288;        // 6 x `PlayStatusRecord`
    static constexpr int kBettingStarted = 1720;    // int16
    static constexpr int kCardCount = 1722;         // int16
    static constexpr int kBoard = 1728;             // int32[5]
    static constexpr int kDealer = 1748;            // int8
    static constexpr int kSmallBlindSeat = 1749;    // int8
    static constexpr int kBigBlindSeat = 1750;      // int8
    static constexpr int kAllIn = 1751;             // int8
    static constexpr int kCallLevel = 1752;         // int64
    static constexpr int kPotTotal = 1760;          // int64
    static constexpr int kObserverJoinGame = 1776;  // int8
    // The part of the status the game rule keeps as its head.
    static constexpr int kHeadSize = 1776;

    static constexpr int User(int seat) { return kUsers + GameUserInfoLayout::kSize * seat; }
    static constexpr int Observer(int k) { return kObservers + kObserverSize * k; }
    static constexpr int Play(int seat) { return kPlayStatus + PlayStatusRecord::kSize * seat; }
};
static_assert(GameStatusLayout::User(table_wire::kSeats) == GameStatusLayout::kSeatMoney);
static_assert(GameStatusLayout::kSeatMoney + 8 * table_wire::kSeats ==
              GameStatusLayout::kSmallBlind);
static_assert(GameStatusLayout::Observer(table_wire::kObserverPlaces) ==
              GameStatusLayout::kPlayStatus);
static_assert(GameStatusLayout::Play(table_wire::kSeats) == GameStatusLayout::kBettingStarted);
static_assert(GameStatusLayout::kBoard + 4 * table_wire::kBoardCards == GameStatusLayout::kDealer);
static_assert(GameStatusLayout::kHeadSize + 8 == GameStatusLayout::kSize);

// PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM: stored, never applied.
inline constexpr int kEventGameStatusSize = 1856;

// `Game2CStartGamePacketDataHDM`, body of PID_GAME2C_NOTIFY_START_GAME_HDM.
struct Game2CStartGamePacketDataHDM {
    static constexpr int kSize = 72;
    static constexpr int kHoleCards = 0;  // int32[2]
    static constexpr int kSeatState = 8;  // int32[6]: 0 out, nonzero in, 2 joint blind
    static constexpr int kDealer = 32;
    static constexpr int kSmallBlind = 36;
    static constexpr int kBigBlind = 40;
    static constexpr int kSevenSet = 48;  // int64[3]

    std::int32_t holeCards[2] = {};
    std::int32_t seatState[table_wire::kSeats] = {};
    std::int32_t dealer = -1;
    std::int32_t smallBlind = -1;
    std::int32_t bigBlind = -1;
    std::int64_t sevenSet[table_wire::kSevenSetAmounts] = {};

    static Game2CStartGamePacketDataHDM Read(const unsigned char* at) {
        using namespace table_wire;
        Game2CStartGamePacketDataHDM p;
        for (int i = 0; i < 2; ++i) p.holeCards[i] = ReadI32(at + kHoleCards + 4 * i);
        for (int i = 0; i < kSeats; ++i) p.seatState[i] = ReadI32(at + kSeatState + 4 * i);
        p.dealer = ReadI32(at + kDealer);
        p.smallBlind = ReadI32(at + kSmallBlind);
        p.bigBlind = ReadI32(at + kBigBlind);
        for (int i = 0; i < kSevenSetAmounts; ++i) p.sevenSet[i] = ReadI64(at + kSevenSet + 8 * i);
        return p;
    }
    void Write(unsigned char* at) const {
        using namespace table_wire;
        std::memset(at, 0, kSize);
        for (int i = 0; i < 2; ++i) WriteI32(at + kHoleCards + 4 * i, holeCards[i]);
        for (int i = 0; i < kSeats; ++i) WriteI32(at + kSeatState + 4 * i, seatState[i]);
        WriteI32(at + kDealer, dealer);
        WriteI32(at + kSmallBlind, smallBlind);
        WriteI32(at + kBigBlind, bigBlind);
        for (int i = 0; i < kSevenSetAmounts; ++i) WriteI64(at + kSevenSet + 8 * i, sevenSet[i]);
    }
};
static_assert(Game2CStartGamePacketDataHDM::kSevenSet + 8 * table_wire::kSevenSetAmounts ==
              Game2CStartGamePacketDataHDM::kSize);

// PID_GAME2C_NOTIFY_BET_START_HDM: the small-blind seat.
inline constexpr int kBetStartSize = 4;

// `Game2CNotifyBetPacketDataHDM`, body of PID_GAME2C_NOTIFY_BET_HDM.
struct Game2CNotifyBetPacketDataHDM {
    static constexpr int kSize = 72;
    static constexpr int kActingSeat = 0;
    static constexpr int kNextSeat = 4;
    static constexpr int kCardCount = 8;
    static constexpr int kBlindNumber = 12;
    static constexpr int kCode = 16;
    static constexpr int kCallChips = 24;   // int64
    static constexpr int kRaiseChips = 32;  // int64
    static constexpr int kSevenSet = 40;    // int64[3]
    static constexpr int kTotal = 64;       // int64

    std::int32_t actingSeat = -1;
    std::int32_t nextSeat = -1;
    std::int32_t cardCount = 2;
    std::int32_t blindNumber = 0;
    std::int32_t code = 2000;
    std::int64_t callChips = 0;
    std::int64_t raiseChips = 0;
    std::int64_t sevenSet[table_wire::kSevenSetAmounts] = {};
    std::int64_t total = 0;

    static Game2CNotifyBetPacketDataHDM Read(const unsigned char* at) {
        using namespace table_wire;
        Game2CNotifyBetPacketDataHDM p;
        p.actingSeat = ReadI32(at + kActingSeat);
        p.nextSeat = ReadI32(at + kNextSeat);
        p.cardCount = ReadI32(at + kCardCount);
        p.blindNumber = ReadI32(at + kBlindNumber);
        p.code = ReadI32(at + kCode);
        p.callChips = ReadI64(at + kCallChips);
        p.raiseChips = ReadI64(at + kRaiseChips);
        for (int i = 0; i < kSevenSetAmounts; ++i) p.sevenSet[i] = ReadI64(at + kSevenSet + 8 * i);
        p.total = ReadI64(at + kTotal);
        return p;
    }
    void Write(unsigned char* at) const {
        using namespace table_wire;
        std::memset(at, 0, kSize);
        WriteI32(at + kActingSeat, actingSeat);
        WriteI32(at + kNextSeat, nextSeat);
        WriteI32(at + kCardCount, cardCount);
        WriteI32(at + kBlindNumber, blindNumber);
        WriteI32(at + kCode, code);
        WriteI64(at + kCallChips, callChips);
        WriteI64(at + kRaiseChips, raiseChips);
        for (int i = 0; i < kSevenSetAmounts; ++i) WriteI64(at + kSevenSet + 8 * i, sevenSet[i]);
        WriteI64(at + kTotal, total);
    }
};
static_assert(Game2CNotifyBetPacketDataHDM::kTotal + 8 == Game2CNotifyBetPacketDataHDM::kSize);

// `CPotStatusHDM`: the pots and who is in them.
struct CPotStatusHDM {
    static constexpr int kSize = 64;
    static constexpr int kStatus = 0;       // int64: 0 none shown, 1 main pot, 2 side pots
    static constexpr int kPlayerIndex = 8;  // int32[6]
    static constexpr int kPotMoney = 32;    // int64[3]: main, second, the rest
    static constexpr int kPots = 3;

    std::int64_t status = 0;
    std::int32_t playerIndex[table_wire::kSeats] = {};
    std::int64_t potMoney[kPots] = {};

    static CPotStatusHDM Read(const unsigned char* at) {
        using namespace table_wire;
        CPotStatusHDM p;
        p.status = ReadI64(at + kStatus);
        for (int i = 0; i < kSeats; ++i) p.playerIndex[i] = ReadI32(at + kPlayerIndex + 4 * i);
        for (int i = 0; i < kPots; ++i) p.potMoney[i] = ReadI64(at + kPotMoney + 8 * i);
        return p;
    }
    void Write(unsigned char* at) const {
        using namespace table_wire;
        std::memset(at, 0, kSize);
        WriteI64(at + kStatus, status);
        for (int i = 0; i < kSeats; ++i) WriteI32(at + kPlayerIndex + 4 * i, playerIndex[i]);
        for (int i = 0; i < kPots; ++i) WriteI64(at + kPotMoney + 8 * i, potMoney[i]);
    }
};
static_assert(CPotStatusHDM::kPlayerIndex + 4 * table_wire::kSeats == CPotStatusHDM::kPotMoney);
static_assert(CPotStatusHDM::kPotMoney + 8 * CPotStatusHDM::kPots + 8 == CPotStatusHDM::kSize);

// `Game2CPotStatusPacketDataHDM`, body of PID_GAME2C_NOTIFY_POT_STATUS_HDM.
struct Game2CPotStatusPacketDataHDM {
    static constexpr int kSize = 112;
    static constexpr int kNextSeat = 0;
    static constexpr int kBoard = 8;  // int32[3]
    static constexpr int kBoardCards = 3;
    // The raise unit is the first of the three seven-set amounts.
    static constexpr int kSevenSet = 24;  // int64[3]
    static constexpr int kPotStatus = 48;

    std::int32_t nextSeat = -1;
    std::int32_t board[kBoardCards] = {};
    std::int64_t sevenSet[table_wire::kSevenSetAmounts] = {};
    CPotStatusHDM pot;

    std::int64_t RaiseUnit() const { return sevenSet[0]; }

    static Game2CPotStatusPacketDataHDM Read(const unsigned char* at) {
        using namespace table_wire;
        Game2CPotStatusPacketDataHDM p;
        p.nextSeat = ReadI32(at + kNextSeat);
        for (int i = 0; i < kBoardCards; ++i) p.board[i] = ReadI32(at + kBoard + 4 * i);
        for (int i = 0; i < kSevenSetAmounts; ++i) p.sevenSet[i] = ReadI64(at + kSevenSet + 8 * i);
        p.pot = CPotStatusHDM::Read(at + kPotStatus);
        return p;
    }
    void Write(unsigned char* at) const {
        using namespace table_wire;
        std::memset(at, 0, kSize);
        WriteI32(at + kNextSeat, nextSeat);
        for (int i = 0; i < kBoardCards; ++i) WriteI32(at + kBoard + 4 * i, board[i]);
        for (int i = 0; i < kSevenSetAmounts; ++i) WriteI64(at + kSevenSet + 8 * i, sevenSet[i]);
        pot.Write(at + kPotStatus);
    }
};
static_assert(Game2CPotStatusPacketDataHDM::kPotStatus + CPotStatusHDM::kSize ==
              Game2CPotStatusPacketDataHDM::kSize);

// `CGameResultHDM`, body of PID_GAME2C_PROVIDE_GAME_RESULT_HDM; the all-in result
// (PID_GAME2C_PROVIDE_ALLIN_RESULT_HDM) adds the run-out state behind it.
struct CGameResultHDM {
    static constexpr int kSize = 256;
    static constexpr int kAllinSize = 260;
    static constexpr int kHoleCards = 0;       // int32[6][2]
    static constexpr int kBoard = 48;          // int32[5]
    static constexpr int kWinner = 68;         // int8[6]
    static constexpr int kGrade = 74;          // int8[6]: 1 to 10, 0 unchanged
    static constexpr int kHoldemWinner = 80;   // int8[6]
    static constexpr int kAllinShowdown = 86;  // int8
    static constexpr int kSeatMoney = 88;      // int64[6]: chips after the hand
    static constexpr int kResultMoney = 136;   // int64[6]: net change
    static constexpr int kPotStatus = 184;
    static constexpr int kMatchMoney = 248;  // int64: 0 none, 1 stands for 0
    static constexpr int kAllinState = 256;  // int32, all-in result only: 2 to 5

    std::int32_t holeCards[table_wire::kSeats][2] = {};
    std::int32_t board[table_wire::kBoardCards] = {};
    std::int8_t winner[table_wire::kSeats] = {};
    std::int8_t grade[table_wire::kSeats] = {};
    std::int8_t holdemWinner[table_wire::kSeats] = {};
    std::int8_t allinShowdown = 0;
    std::int64_t seatMoney[table_wire::kSeats] = {};
    std::int64_t resultMoney[table_wire::kSeats] = {};
    CPotStatusHDM pot;
    std::int64_t matchMoney = 0;
    std::int32_t allinState = 0;

    // `allin` reads (or writes) the run-out state of the all-in result too.
    static CGameResultHDM Read(const unsigned char* at, bool allin) {
        using namespace table_wire;
        CGameResultHDM r;
        for (int s = 0; s < kSeats; ++s) {
            for (int i = 0; i < 2; ++i)
                r.holeCards[s][i] = ReadI32(at + kHoleCards + 8 * s + 4 * i);
            r.winner[s] = ReadI8(at + kWinner + s);
            r.grade[s] = ReadI8(at + kGrade + s);
            r.holdemWinner[s] = ReadI8(at + kHoldemWinner + s);
            r.seatMoney[s] = ReadI64(at + kSeatMoney + 8 * s);
            r.resultMoney[s] = ReadI64(at + kResultMoney + 8 * s);
        }
        for (int i = 0; i < kBoardCards; ++i) r.board[i] = ReadI32(at + kBoard + 4 * i);
        r.allinShowdown = ReadI8(at + kAllinShowdown);
        r.pot = CPotStatusHDM::Read(at + kPotStatus);
        r.matchMoney = ReadI64(at + kMatchMoney);
        if (allin) r.allinState = ReadI32(at + kAllinState);
        return r;
    }
    void Write(unsigned char* at, bool allin) const {
        using namespace table_wire;
        std::memset(at, 0, allin ? kAllinSize : kSize);
        for (int s = 0; s < kSeats; ++s) {
            for (int i = 0; i < 2; ++i) WriteI32(at + kHoleCards + 8 * s + 4 * i, holeCards[s][i]);
            WriteI8(at + kWinner + s, winner[s]);
            WriteI8(at + kGrade + s, grade[s]);
            WriteI8(at + kHoldemWinner + s, holdemWinner[s]);
            WriteI64(at + kSeatMoney + 8 * s, seatMoney[s]);
            WriteI64(at + kResultMoney + 8 * s, resultMoney[s]);
        }
        for (int i = 0; i < kBoardCards; ++i) WriteI32(at + kBoard + 4 * i, board[i]);
        WriteI8(at + kAllinShowdown, allinShowdown);
        pot.Write(at + kPotStatus);
        WriteI64(at + kMatchMoney, matchMoney);
        if (allin) WriteI32(at + kAllinState, allinState);
    }
};
static_assert(CGameResultHDM::kBoard + 4 * table_wire::kBoardCards == CGameResultHDM::kWinner);
static_assert(CGameResultHDM::kResultMoney + 8 * table_wire::kSeats == CGameResultHDM::kPotStatus);
static_assert(CGameResultHDM::kPotStatus + CPotStatusHDM::kSize == CGameResultHDM::kMatchMoney);
static_assert(CGameResultHDM::kMatchMoney + 8 == CGameResultHDM::kSize);
static_assert(CGameResultHDM::kAllinState + 4 == CGameResultHDM::kAllinSize);

// Small notices: PID_GAME2C_NOTIFY_EXIT_RESERVE_HDM {user number, kind},
// PID_GAME2C_NOTIFY_DISCONNECT_HDM {user number}, PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM
// {stages still to show}, PID_GAME2C_RESPOND_OBSERVER_JOIN_GAME {signed RetCode}.
inline constexpr int kExitReserveNoticeSize = 8;
inline constexpr int kDisconnectNoticeSize = 4;
inline constexpr int kCurGameStatusSize = 4;
inline constexpr int kObserverJoinAnswerSize = 1;

// PID_GAME2C_RESPOND_EXIT_ROOM: the player's record after leaving a table.
struct ReturnToLobbyLayout {
    static constexpr int kSize = 32;
    static constexpr int kKind = 0;          // int8
    static constexpr int kDetail = 1;        // int8
    static constexpr int kValue = 2;         // int16
    static constexpr int kWins = 4;          // int16
    static constexpr int kLosses = 6;        // int16
    static constexpr int kGrade = 8;         // int8
    static constexpr int kValueA = 10;       // int16
    static constexpr int kValueB = 12;       // int16
    static constexpr int kSecondMoney = 16;  // int64
    static constexpr int kMoney = 24;        // int64
};
static_assert(ReturnToLobbyLayout::kMoney + 8 == ReturnToLobbyLayout::kSize);

// ---- Tournament, match-game and merge bodies ----

// PID_GAME2C_NOTIFY_CHOOSE_DEALER and PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER: the card each
// seat draws for the first dealer and whether the seat takes part in the draw.
struct ChooseDealerRecord {
    static constexpr int kSize = 12;
    static constexpr int kCards = 0;   // uint8[6]
    static constexpr int kActive = 6;  // uint8[6]

    std::uint8_t cards[table_wire::kSeats] = {};
    std::uint8_t active[table_wire::kSeats] = {};

    static ChooseDealerRecord Read(const unsigned char* at) {
        ChooseDealerRecord r;
        for (int s = 0; s < table_wire::kSeats; ++s) {
            r.cards[s] = at[kCards + s];
            r.active[s] = at[kActive + s];
        }
        return r;
    }
    void Write(unsigned char* at) const {
        for (int s = 0; s < table_wire::kSeats; ++s) {
            at[kCards + s] = cards[s];
            at[kActive + s] = active[s];
        }
    }
    // The seat's drawn card, 0 (no card) for anything outside 1 to 52.
    int Card(int seat) const { return cards[seat] >= 1 && cards[seat] <= 52 ? cards[seat] : 0; }
};
static_assert(ChooseDealerRecord::kActive + table_wire::kSeats == ChooseDealerRecord::kSize);

// `CChipBoardInfo`, body of PID_GAME2C_NOTIFY_CHIP_BOARD: the tournament's leaders with their
// chips, and the blind level of the next hand.
struct CChipBoardInfo {
    static constexpr int kSize = 280;
    static constexpr int kRows = 6;
    static constexpr int kNames = 0;  // char[6][33]
    static constexpr int kNameField = 33;
    static constexpr int kTypes = 198;  // uint8[6]
    static constexpr int kMoney = 208;  // int64[6]
    static constexpr int kAnte = 256;   // int64
    static constexpr int kSmallBlind = 264;
    static constexpr int kBigBlind = 272;
    // A row of this type shows its money.
    static constexpr int kTypeMoney = 2;

    char names[kRows][kNameField] = {};
    std::uint8_t types[kRows] = {};
    std::int64_t money[kRows] = {};
    std::int64_t ante = 0;
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;

    // Names are cut at their field's last byte, so each ends with a NUL.
    static CChipBoardInfo Read(const unsigned char* at) {
        using namespace table_wire;
        CChipBoardInfo r;
        for (int i = 0; i < kRows; ++i) {
            const unsigned char* field = at + kNames + kNameField * i;
            std::memcpy(r.names[i], field, TextLength(field, kNameField));
            r.types[i] = at[kTypes + i];
            r.money[i] = ReadI64(at + kMoney + 8 * i);
        }
        r.ante = ReadI64(at + kAnte);
        r.smallBlind = ReadI64(at + kSmallBlind);
        r.bigBlind = ReadI64(at + kBigBlind);
        return r;
    }
    void Write(unsigned char* at) const {
        using namespace table_wire;
        std::memset(at, 0, kSize);
        for (int i = 0; i < kRows; ++i) {
            WriteText(at + kNames + kNameField * i, kNameField, names[i]);
            at[kTypes + i] = types[i];
            WriteI64(at + kMoney + 8 * i, money[i]);
        }
        WriteI64(at + kAnte, ante);
        WriteI64(at + kSmallBlind, smallBlind);
        WriteI64(at + kBigBlind, bigBlind);
    }
};
static_assert(CChipBoardInfo::kNames + CChipBoardInfo::kRows * CChipBoardInfo::kNameField ==
              CChipBoardInfo::kTypes);
static_assert(CChipBoardInfo::kMoney + 8 * CChipBoardInfo::kRows == CChipBoardInfo::kAnte);
static_assert(CChipBoardInfo::kBigBlind + 8 == CChipBoardInfo::kSize);

// PID_GAME2C_NOTIFY_MATCH_GAME_STATUS at the table: the layout of `MatchGameStatusNotice`
// (lobby_records.h), status 1 taking entries with the minutes left, 2 started.
inline constexpr int kMatchStatusOpen = 1;
inline constexpr int kMatchStatusStarted = 2;
// PID_GAME2C_NOTIFY_MATCH_GAME_BLIND {int64 ante}; PID_GAME2C_NOTIFY_MATCH_GAME_RESULT {int64
// match money, 1 standing for 0}. The merge request and cancel, the tournament winner, the
// match exit lock and start count carry no body the table reads; the merged table's status
// is a `GameStatusLayout` body.
inline constexpr int kMatchBlindSize = 8;
inline constexpr int kMatchResultSize = 8;
inline constexpr std::int64_t kMatchMoneyOfNothing = 1;

// `C2GameRequestBetPacketDataHDM`, body of PID_C2GAME_REQUEST_BET_HDM.
struct C2GameRequestBetPacketDataHDM {
    static constexpr int kSize = 32;
    static constexpr int kIndex = 0;
    static constexpr int kCardNum = 4;
    static constexpr int kBetNumber = 8;
    static constexpr int kBet = 12;
    static constexpr int kType = 16;  // 1 twelve-button set, 0 seven-button set, 2 money bet
    static constexpr int kFreeBetIndex = 20;
    static constexpr int kMoney = 24;  // int64

    static constexpr std::int32_t kTypeSevenButtons = 0;
    static constexpr std::int32_t kTypeTwelveButtons = 1;
    static constexpr std::int32_t kTypeMoney = 2;

    std::int32_t index = 0;
    std::int32_t cardNum = 0;
    std::int32_t betNumber = 0;
    std::int32_t bet = 0;
    std::int32_t type = 0;
    std::int32_t freeBetIndex = 0;
    std::int64_t money = 0;

    static C2GameRequestBetPacketDataHDM Read(const unsigned char* at) {
        using namespace table_wire;
        C2GameRequestBetPacketDataHDM p;
        p.index = ReadI32(at + kIndex);
        p.cardNum = ReadI32(at + kCardNum);
        p.betNumber = ReadI32(at + kBetNumber);
        p.bet = ReadI32(at + kBet);
        p.type = ReadI32(at + kType);
        p.freeBetIndex = ReadI32(at + kFreeBetIndex);
        p.money = ReadI64(at + kMoney);
        return p;
    }
    void Write(unsigned char* at) const {
        using namespace table_wire;
        WriteI32(at + kIndex, index);
        WriteI32(at + kCardNum, cardNum);
        WriteI32(at + kBetNumber, betNumber);
        WriteI32(at + kBet, bet);
        WriteI32(at + kType, type);
        WriteI32(at + kFreeBetIndex, freeBetIndex);
        WriteI64(at + kMoney, money);
    }
};
static_assert(C2GameRequestBetPacketDataHDM::kMoney + 8 == C2GameRequestBetPacketDataHDM::kSize);

// Request bodies of one or two int32: PID_C2GAME_REQUEST_BET_END_HDM {`m_nTableCardNum`},
// PID_C2GAME_NOTIFY_STREET_HDM {street: 4 after pre-flop, 3 after the flop, 2 after the
// turn}, PID_C2GAME_REQUEST_EXIT_RESERVE_HDM {1 reserve or 0 cancel, 0}. Every other table
// request has no body.
inline constexpr int kBetEndRequestSize = 4;
inline constexpr int kStreetNoticeSize = 4;
inline constexpr int kExitReserveRequestSize = 8;

// Table values both ends share.
namespace table_codes {
// `m_BetStatus` of a seat.
inline constexpr int kSeatEmpty = 100;
inline constexpr int kSeatOut = 101;
inline constexpr int kSeatFolded = 102;
inline constexpr int kSeatPlaying = 103;
inline constexpr int kSeatToAct = 104;

// Bet codes.
inline constexpr int kBetNone = 2000;
inline constexpr int kBetSmallBlind = 2001;
inline constexpr int kBetRaise = 2002;
inline constexpr int kBetBigBlind = 2003;
inline constexpr int kBetCall = 2004;
inline constexpr int kBetCheck = 2005;
inline constexpr int kBetDie = 2006;
inline constexpr int kBetAllIn = 2007;
inline constexpr int kBetMoney = 2008;
inline constexpr int kBetAllInCheck = 2009;
inline constexpr int kBetAllInCall = 2010;
inline constexpr int kBetFirstOfStreet = 2011;

// Cards: 1 to 52 a card, 54 the face-down back (display only), 0 none.
inline constexpr int kFaceDownCard = 54;
inline constexpr bool IsCard(int card) {
    return card >= 1 && card <= 52;
}
}  // namespace table_codes
