#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/net/packet.h"

// The lobby's wire records and request bodies, read and written by the client and by the
// development server alike. Every record is little-endian with no gaps; each field sits at
// its natural alignment, so the structs below have exactly the wire layout, which the
// static_asserts pin down field by field. Texts are NUL-terminated inside their fields; a
// record taken from the network is terminated with Terminate() before its texts are used.

static_assert(std::endian::native == std::endian::little, "the lobby records are little-endian");

// Copies a text into a field of `field` bytes: at most field - 1 bytes, then zeros.
inline void CopyRecordText(char* field, std::size_t fieldSize, const char* text) {
    std::size_t length = strnlen(text, fieldSize - 1);
    std::memcpy(field, text, length);
    std::memset(field + length, 0, fieldSize - length);
}

// Copies a received text field into a buffer of `outSize` bytes (at least fieldSize + 1 for
// the whole text): bounded by the field and by the buffer, always terminated.
inline void ReadRecordText(char* out, std::size_t outSize, const char* field,
                           std::size_t fieldSize) {
    std::size_t limit = fieldSize < outSize - 1 ? fieldSize : outSize - 1;
    std::size_t length = strnlen(field, limit);
    std::memcpy(out, field, length);
    out[length] = '\0';
}

// One user's record: the own record, another user's record, a seat of the game status.
struct CGameUserInfo {
    static constexpr int kSize = 160;
    static constexpr int kIdField = 33;
    static constexpr int kStyleAxes = 5;

    std::int32_t m_nUserNo;
    char m_szID[kIdField];
    std::uint8_t m_Reserved37[24];
    std::int8_t m_nGrade;
    std::int16_t m_nNationFlag;
    std::int64_t m_Money;
    std::uint8_t m_Reserved72[8];
    std::int32_t m_nWin;
    std::int32_t m_nLose;
    std::uint8_t m_Reserved88[4];
    std::int32_t m_nRank;
    std::uint8_t m_Reserved96[28];
    std::int16_t m_PlayStyle[kStyleAxes];
    std::uint8_t m_Reserved134[2];
    std::int32_t m_nWin2;
    std::int32_t m_nLose2;
    std::uint8_t m_Reserved144[2];
    std::int16_t m_nWin3;
    std::int16_t m_nLose3;
    std::int8_t m_TournamentState;
    std::int8_t m_MatchGameFlag;
    std::int64_t m_TournamentMoney;

    void Terminate() { m_szID[kIdField - 1] = '\0'; }
};
static_assert(sizeof(CGameUserInfo) == CGameUserInfo::kSize);
static_assert(offsetof(CGameUserInfo, m_szID) == 4);
static_assert(offsetof(CGameUserInfo, m_nGrade) == 61);
static_assert(offsetof(CGameUserInfo, m_nNationFlag) == 62);
static_assert(offsetof(CGameUserInfo, m_Money) == 64);
static_assert(offsetof(CGameUserInfo, m_nWin) == 80);
static_assert(offsetof(CGameUserInfo, m_nLose) == 84);
static_assert(offsetof(CGameUserInfo, m_nRank) == 92);
static_assert(offsetof(CGameUserInfo, m_PlayStyle) == 124);
static_assert(offsetof(CGameUserInfo, m_nWin2) == 136);
static_assert(offsetof(CGameUserInfo, m_nLose2) == 140);
static_assert(offsetof(CGameUserInfo, m_nWin3) == 146);
static_assert(offsetof(CGameUserInfo, m_nLose3) == 148);
static_assert(offsetof(CGameUserInfo, m_TournamentState) == 150);
static_assert(offsetof(CGameUserInfo, m_MatchGameFlag) == 151);
static_assert(offsetof(CGameUserInfo, m_TournamentMoney) == 152);

// Room option flags and status flags.
inline constexpr std::uint8_t kRoomOptionMatchGame = 0x04;
inline constexpr std::uint8_t kRoomOptionFastTurns = 0x08;
inline constexpr std::uint8_t kRoomStatusOpen = 0x01;
inline constexpr std::uint8_t kRoomStatusWaiting = 0x02;
inline constexpr std::uint8_t kRoomStatusPlaying = 0x04;

// One room: the head of a room-list row and the table's room record.
struct CRoomBrief {
    static constexpr int kSize = 144;
    static constexpr int kTitleField = 33;

    std::int32_t m_nRoomNo;
    std::int32_t m_nRoomID;
    std::int32_t m_nGame;
    std::int32_t m_nBaseStake;
    char m_szTitle[kTitleField];
    std::int8_t m_NoQuickJoin;
    std::uint8_t m_Reserved50[16];
    char m_szOwnerID[33];
    std::uint8_t m_Option;
    std::uint8_t m_Status;
    std::int8_t m_nPlayer;
    std::int8_t m_nObserver;
    std::int8_t m_nSeat;
    std::uint8_t m_Reserved104[3];
    std::int8_t m_nMaxObserver;
    std::uint8_t m_Reserved108[4];
    std::int64_t m_BetMoney;
    std::int64_t m_RoomMoney;
    std::int64_t m_MinMoney;
    std::int64_t m_WinMoney;

    void Terminate() {
        m_szTitle[kTitleField - 1] = '\0';
        m_szOwnerID[sizeof(m_szOwnerID) - 1] = '\0';
    }
};
static_assert(sizeof(CRoomBrief) == CRoomBrief::kSize);
static_assert(offsetof(CRoomBrief, m_nRoomID) == 4);
static_assert(offsetof(CRoomBrief, m_nGame) == 8);
static_assert(offsetof(CRoomBrief, m_nBaseStake) == 12);
static_assert(offsetof(CRoomBrief, m_szTitle) == 16);
static_assert(offsetof(CRoomBrief, m_NoQuickJoin) == 49);
static_assert(offsetof(CRoomBrief, m_szOwnerID) == 66);
static_assert(offsetof(CRoomBrief, m_Option) == 99);
static_assert(offsetof(CRoomBrief, m_Status) == 100);
static_assert(offsetof(CRoomBrief, m_nPlayer) == 101);
static_assert(offsetof(CRoomBrief, m_nObserver) == 102);
static_assert(offsetof(CRoomBrief, m_nSeat) == 103);
static_assert(offsetof(CRoomBrief, m_nMaxObserver) == 107);
static_assert(offsetof(CRoomBrief, m_BetMoney) == 112);
static_assert(offsetof(CRoomBrief, m_RoomMoney) == 120);
static_assert(offsetof(CRoomBrief, m_MinMoney) == 128);
static_assert(offsetof(CRoomBrief, m_WinMoney) == 136);

// One user of the channel's user list, or one seat of a room-list row (empty ID: empty seat).
struct CWaitingPlayer {
    static constexpr int kSize = 72;
    static constexpr int kIdField = 33;

    std::int32_t m_nUserNo;
    char m_szID[kIdField];
    std::int8_t m_nGrade;
    std::uint8_t m_nAvatar;
    std::int8_t m_nRoomNo;
    std::int64_t m_Money;
    std::uint8_t m_Reserved48[24];

    void Terminate() { m_szID[kIdField - 1] = '\0'; }
};
static_assert(sizeof(CWaitingPlayer) == CWaitingPlayer::kSize);
static_assert(offsetof(CWaitingPlayer, m_szID) == 4);
static_assert(offsetof(CWaitingPlayer, m_nGrade) == 37);
static_assert(offsetof(CWaitingPlayer, m_nAvatar) == 38);
static_assert(offsetof(CWaitingPlayer, m_nRoomNo) == 39);
static_assert(offsetof(CWaitingPlayer, m_Money) == 40);

// One room-list row: the room and its six seats.
struct CRoomListInfo {
    static constexpr int kSize = 576;
    static constexpr int kSeats = 6;

    CRoomBrief m_Room;
    CWaitingPlayer m_Seats[kSeats];

    void Terminate() {
        m_Room.Terminate();
        for (CWaitingPlayer& seat : m_Seats) seat.Terminate();
    }
};
static_assert(sizeof(CRoomListInfo) == CRoomListInfo::kSize);
static_assert(offsetof(CRoomListInfo, m_Seats) == 144);

// One channel of the channel list.
struct CChannelInfo {
    static constexpr int kSize = 68;
    static constexpr int kNameField = 33;
    static constexpr int kDescriptionField = 16;

    std::int32_t m_nServerID;
    std::int32_t m_nChannelID;
    std::int32_t m_nUserLimit;
    std::int32_t m_nUsers;
    char m_szName[kNameField];
    std::int8_t m_Tournament;
    std::int8_t m_Highlighted;
    std::uint8_t m_Reserved51;
    char m_szDescription[kDescriptionField];

    void Terminate() {
        m_szName[kNameField - 1] = '\0';
        m_szDescription[kDescriptionField - 1] = '\0';
    }
};
static_assert(sizeof(CChannelInfo) == CChannelInfo::kSize);
static_assert(offsetof(CChannelInfo, m_nUserLimit) == 8);
static_assert(offsetof(CChannelInfo, m_nUsers) == 12);
static_assert(offsetof(CChannelInfo, m_szName) == 16);
static_assert(offsetof(CChannelInfo, m_Tournament) == 49);
static_assert(offsetof(CChannelInfo, m_Highlighted) == 50);
static_assert(offsetof(CChannelInfo, m_szDescription) == 52);

// The tournament block of the channel join answer, kept whole by the lobby.
struct CTournamentBlock {
    static constexpr int kSize = 552;

    char m_szResultText[64];
    char m_szEntranceText[64];
    char m_szMessageText[128];
    char m_szNoticeTexts[3][64];
    std::int64_t m_EntryFee;
    std::int64_t m_EntranceAmount;
    std::int64_t m_MessageAmount;
    std::int64_t m_MatchGameFee;
    std::uint8_t m_Reserved480;
    std::int8_t m_TournamentStatus;
    std::int8_t m_MatchGameKind;
    std::int8_t m_MatchGameStatus;
    std::uint8_t m_Reserved484[68];
};
static_assert(sizeof(CTournamentBlock) == CTournamentBlock::kSize);
static_assert(offsetof(CTournamentBlock, m_szMessageText) == 128);
static_assert(offsetof(CTournamentBlock, m_szNoticeTexts) == 256);
static_assert(offsetof(CTournamentBlock, m_EntryFee) == 448);
static_assert(offsetof(CTournamentBlock, m_MatchGameFee) == 472);
static_assert(offsetof(CTournamentBlock, m_TournamentStatus) == 481);
static_assert(offsetof(CTournamentBlock, m_MatchGameKind) == 482);
static_assert(offsetof(CTournamentBlock, m_MatchGameStatus) == 483);

// A record read from a received body of at least T::kSize bytes at `at`.
template <typename T>
T ReadRecord(const char* at) {
    T record;
    std::memcpy(&record, at, sizeof(T));
    if constexpr (requires { record.Terminate(); }) record.Terminate();
    return record;
}

// A record written into a body.
template <typename T>
void WriteRecord(char* at, const T& record) {
    std::memcpy(at, &record, sizeof(T));
}

inline std::int16_t ReadPacketI16(const void* at) {
    const auto* b = static_cast<const unsigned char*>(at);
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}
inline std::int64_t ReadPacketI64(const void* at) {
    std::int64_t value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}
inline void WritePacketI16(void* at, std::int16_t value) {
    std::memcpy(at, &value, sizeof(value));
}
inline void WritePacketI64(void* at, std::int64_t value) {
    std::memcpy(at, &value, sizeof(value));
}

// ---- Answers and notices from the server ----

// PID_S2C_RESPOND_CHANNEL_LIST: a head, then CChannelInfo records to the end.
struct ChannelListAnswer {
    static constexpr int kHeadSize = 40;
    static constexpr int kServerNameField = 32;
    static constexpr int kRecordsOffset = 40;
    // Whole records in a body; a remainder is dropped.
    static int RecordCount(int bodyLength) {
        return bodyLength < kHeadSize ? 0 : (bodyLength - kHeadSize) / CChannelInfo::kSize;
    }
};

// PID_GAME2C_RESPOND_JOIN.
struct JoinChannelAnswer {
    static constexpr int kSize = 632;
    static constexpr int kCodeOffset = 0;
    static constexpr int kServerIdOffset = 4;     // int16
    static constexpr int kChannelIdOffset = 6;    // int16
    static constexpr int kChannelNameOffset = 8;  // char[32]
    static constexpr int kServerNameOffset = 40;  // char[32]
    static constexpr int kNameField = 32;
    static constexpr int kMoneyLimitOffset = 72;  // int64, code -5
    static constexpr int kTournamentOffset = 80;  // CTournamentBlock
    // Inside the tournament block (block byte 481).
    static constexpr int kTournamentStatusOffset = 561;
};
static_assert(JoinChannelAnswer::kTournamentOffset + CTournamentBlock::kSize ==
              JoinChannelAnswer::kSize);
static_assert(JoinChannelAnswer::kTournamentOffset +
                  offsetof(CTournamentBlock, m_TournamentStatus) ==
              JoinChannelAnswer::kTournamentStatusOffset);

// Channel join codes.
inline constexpr int kJoinChannelJoined = 1;
inline constexpr int kJoinChannelLobbyEntered = 2;
inline constexpr int kJoinChannelLobbyLeft = 3;
inline constexpr int kJoinChannelFull = -3;
inline constexpr int kJoinChannelNetwork = -4;
inline constexpr int kJoinChannelMoneyLimit = -5;

// PID_GAME2C_RESPOND_WAITING_PLAYER: CWaitingPlayer records to the end.
inline int WaitingPlayerCount(int bodyLength) {
    return bodyLength < 0 ? 0 : bodyLength / CWaitingPlayer::kSize;
}

// PID_GAME2C_RESPOND_ROOM_LIST: CRoomListInfo records, then the server time when present.
struct RoomListAnswer {
    static constexpr int kServerTimeSize = 4;
    static int RecordCount(int bodyLength) {
        return bodyLength < 0 ? 0 : bodyLength / CRoomListInfo::kSize;
    }
    // The server time after `records` records, or 0 when the body ends before it.
    static std::int32_t ServerTime(const char* body, int bodyLength, int records) {
        int at = records * CRoomListInfo::kSize;
        return bodyLength - at >= kServerTimeSize ? ReadPacketI32(body + at) : 0;
    }
};

// PID_S2C_RESPOND_OTHER_USER_INFO: found flag, an unread int, the record.
struct OtherUserInfoAnswer {
    static constexpr int kSize = 168;
    static constexpr int kFoundOffset = 0;
    static constexpr int kRecordOffset = 8;
};

// PID_GAME2C_NOTIFY_IMPOSSIBLE: the refused request, the code, and for chat the user.
struct ImpossibleNotice {
    static constexpr int kSize = 12;
    static constexpr int kHeadSize = 8;
    static constexpr int kRequestOffset = 0;
    static constexpr int kCodeOffset = 4;
    static constexpr int kUserNoOffset = 8;
};

// Refusal codes of the room join, quick join and chat.
inline constexpr int kRefusedNoRoom = -33;
inline constexpr int kRefusedRoomFull = -42;
inline constexpr int kRefusedMoney = -45;
inline constexpr int kRefusedMatchGame = -48;
inline constexpr int kRefusedMoneyOld = -102;
inline constexpr int kRefusedOffline = -70;
inline constexpr int kRefusedReceipt = -71;

// PID_GAME2C_NOTIFY_CHAT: type, sender, text to the end of the body.
struct ChatNotice {
    static constexpr int kHeadSize = 34;
    static constexpr int kTypeOffset = 0;
    static constexpr int kSenderOffset = 1;
    static constexpr int kSenderField = 33;
    static constexpr int kTextOffset = 34;
};
inline constexpr std::int8_t kChatPublic = 0;
inline constexpr std::int8_t kChatWhisper = 1;
// At a table: a line from one of the room's observers.
inline constexpr std::int8_t kChatObserver = 0x0B;

// PID_GAME2C_RESPOND_BUY_CHIP.
struct BuyChipAnswer {
    static constexpr int kSize = 24;
    static constexpr int kGradeOffset = 0;
    static constexpr int kAmountOffset = 16;
};

// PID_GAME2C_RESPOND_REFILL.
struct RefillAnswer {
    static constexpr int kSize = 16;
    static constexpr int kCountOffset = 0;  // int16; -2: ignored
    static constexpr int kValueOffset = 2;  // int16
    static constexpr int kGradeOffset = 4;
    static constexpr int kAmountOffset = 8;
    static constexpr std::int16_t kIgnoredCount = -2;
};

// ---- Ranking and report ----

// PID_GAME2C_RESPOND_RANKING: the top players and, as the eleventh row, the asker. An empty
// ID marks an empty row.
struct CRankingData {
    static constexpr int kSize = 528;
    static constexpr int kRows = 11;
    static constexpr int kIdField = 33;

    char m_szID[kRows][kIdField];
    std::uint8_t m_Grade[kRows];
    std::int16_t m_Flag[kRows];
    std::int32_t m_Rank[kRows];
    std::int64_t m_Money[kRows];

    void Terminate() {
        for (auto& id : m_szID) id[kIdField - 1] = '\0';
    }
};
static_assert(sizeof(CRankingData) == CRankingData::kSize);
static_assert(offsetof(CRankingData, m_Grade) == 363);
static_assert(offsetof(CRankingData, m_Flag) == 374);
static_assert(offsetof(CRankingData, m_Rank) == 396);
static_assert(offsetof(CRankingData, m_Money) == 440);

// PID_C2GAME_REQUEST_REPORT: the description (all zero unless the player attaches it), the
// last chat lines and the reported ID, each NUL-terminated inside its field.
struct CReportData {
    static constexpr int kSize = 1572;
    static constexpr int kDescriptionField = 512;
    static constexpr int kChatLogField = 1024;
    static constexpr int kIdField = 33;

    char m_szDescription[kDescriptionField];
    char m_szChatLog[kChatLogField];
    char m_szID[kIdField];
    std::uint8_t m_Reserved[3];
};
static_assert(sizeof(CReportData) == CReportData::kSize);
static_assert(offsetof(CReportData, m_szChatLog) == 512);
static_assert(offsetof(CReportData, m_szID) == 1536);

// PID_S2C_RESPOND_INVITE_ACCEPT.
struct InviteAcceptAnswer {
    static constexpr int kSize = 76;
    static constexpr int kFlagsOffset = 0;
    static constexpr int kRoomNoOffset = 4;
    static constexpr int kServerNameOffset = 8;
    static constexpr int kChannelNameOffset = 41;
    static constexpr int kNameField = 33;
    static constexpr int kServerIdOffset = 74;  // int16
};

// PID_GAME2C_RESPOND_TOURNAMENT_JOIN.
struct TournamentJoinAnswer {
    static constexpr int kSize = 48;
    static constexpr int kResultOffset = 0;
    static constexpr int kServerIdOffset = 4;   // int16
    static constexpr int kChannelIdOffset = 6;  // int16
    static constexpr int kChannelNameOffset = 8;
    static constexpr int kNameField = 32;
    static constexpr int kMoneyOffset = 40;
};

// PID_GAME2C_NOTIFY_TOURNAMENT_STATUS.
struct TournamentStatusNotice {
    static constexpr int kSize = 9;
    static constexpr int kEntryFeeOffset = 0;
    static constexpr int kStateOffset = 8;
};

// PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE.
struct TournamentPrizeNotice {
    static constexpr int kSize = 12;
    static constexpr int kPrizeOffset = 0;
    static constexpr int kPlaceOffset = 8;
};

// PID_GAME2C_NOTIFY_MATCH_GAME_STATUS.
struct MatchGameStatusNotice {
    static constexpr int kSize = 16;
    static constexpr int kStatusOffset = 0;
    static constexpr int kMinutesOffset = 4;
    static constexpr int kFeeOffset = 8;
};

// ---- Requests from the client ----

// PID_C2GAME_REQUEST_JOIN: a chosen channel {server, channel, 0} or the automatic pick
// {0, 0, 1}.
struct JoinChannelRequest {
    static constexpr int kSize = 12;
    std::int32_t serverId = 0;
    std::int32_t channelId = 0;
    std::int32_t automatic = 0;

    std::array<char, kSize> Encode() const {
        std::array<char, kSize> body{};
        WritePacketU32(body.data(), static_cast<std::uint32_t>(serverId));
        WritePacketU32(body.data() + 4, static_cast<std::uint32_t>(channelId));
        WritePacketU32(body.data() + 8, static_cast<std::uint32_t>(automatic));
        return body;
    }
    static JoinChannelRequest Decode(const char* body) {
        return {ReadPacketI32(body), ReadPacketI32(body + 4), ReadPacketI32(body + 8)};
    }
};

// PID_C2GAME_REQUEST_JOIN_ROOM: the room number, an empty text, and the invitation byte.
struct JoinRoomRequest {
    static constexpr int kSize = 24;
    static constexpr int kInvitedOffset = 21;
    std::int32_t roomNo = 0;
    bool invited = false;

    std::array<char, kSize> Encode() const {
        std::array<char, kSize> body{};
        WritePacketU32(body.data(), static_cast<std::uint32_t>(roomNo));
        body[kInvitedOffset] = invited ? 1 : 0;
        return body;
    }
    static JoinRoomRequest Decode(const char* body) {
        return {ReadPacketI32(body), body[kInvitedOffset] != 0};
    }
};

// PID_C2GAME_REQUEST_QUICK_JOIN: zeros; the server chooses the room.
inline constexpr int kQuickJoinRequestSize = 56;

// PID_C2S_REQUEST_CHANNEL_LIST: the server id.
inline constexpr int kChannelListRequestSize = 4;
// PID_C2S_REQUEST_USER_INFO: an int 0.
inline constexpr int kUserInfoRequestSize = 4;
// PID_C2S_REQUEST_OPTION_BYTE: one byte.
inline constexpr int kOptionByteRequestSize = 1;
// PID_C2S_REQUEST_OTHER_USER_INFO: the ID in a 32-byte field.
inline constexpr int kOtherUserInfoRequestSize = 32;

// PID_C2GAME_REQUEST_CHAT: the addressee (0: everyone), the text and its NUL.
struct ChatRequest {
    static constexpr int kHeadSize = 4;
    // The chat edit gives at most this many bytes.
    static constexpr int kMaxText = 256;
    std::int32_t target = 0;

    // The body for `text` (cut to kMaxText bytes): length of the text + 5.
    std::vector<char> Encode(const char* text) const {
        std::size_t length = strnlen(text, kMaxText);
        std::vector<char> body(kHeadSize + length + 1, '\0');
        WritePacketU32(body.data(), static_cast<std::uint32_t>(target));
        std::memcpy(body.data() + kHeadSize, text, length);
        return body;
    }
};

// PID_C2GAME_REQUEST_RELAY: a notice the server passes on; the lobby sends only the
// automatic refusal of a whisper {6100005, -500, sender, 0}.
struct RelayRequest {
    static constexpr int kSize = 16;
    static constexpr std::int32_t kWhisperRefused = -500;
    std::int32_t packetId = 0;
    std::int32_t code = 0;
    std::int32_t userNo = 0;
    std::int32_t extra = 0;

    std::array<char, kSize> Encode() const {
        std::array<char, kSize> body{};
        WritePacketU32(body.data(), static_cast<std::uint32_t>(packetId));
        WritePacketU32(body.data() + 4, static_cast<std::uint32_t>(code));
        WritePacketU32(body.data() + 8, static_cast<std::uint32_t>(userNo));
        WritePacketU32(body.data() + 12, static_cast<std::uint32_t>(extra));
        return body;
    }
    static RelayRequest Decode(const char* body) {
        return {ReadPacketI32(body), ReadPacketI32(body + 4), ReadPacketI32(body + 8),
                ReadPacketI32(body + 12)};
    }
};
