/*
 * Decodes a table status body into one value object and gives typed access to the parts left as
 * bytes. Read copies the room block and each seat's user record whole and turns the other fields
 * into numbers. The accessors then read or write those byte blocks at their layout offsets, so a
 * setter's change is seen by anyone who reads the same bytes later. Text comes back as views into
 * the object, which must outlive them.
 */
#include "table/rule/game_status_head.h"

#include <cstring>

using namespace table_wire;

namespace {
// The view covers the text up to the length TextLength finds and carries no promise of a
// terminator after it, so don't pass its data() to a C string function.
std::string_view FieldText(const unsigned char* field, int size) {
    return {reinterpret_cast<const char*>(field), TextLength(field, size)};
}
}  // namespace

// Reads at fixed offsets with no length argument, so the caller must have the full body in memory
// before calling.
GameStatusHead GameStatusHead::Read(const unsigned char* body) {
    using L = GameStatusLayout;
    GameStatusHead h;
    std::memcpy(h.roomInfo, body + L::kRoomInfo, sizeof h.roomInfo);
    for (int s = 0; s < kSeats; ++s) {
        std::memcpy(h.users[s], body + L::User(s), GameUserInfoLayout::kSize);
        h.seatMoney[s] = ReadI64(body + L::kSeatMoney + 8 * s);
        h.play[s] = PlayStatusRecord::Read(body + L::Play(s));
    }
    h.smallBlindMoney = ReadI64(body + L::kSmallBlind);
    h.bigBlindMoney = ReadI64(body + L::kBigBlind);
    for (int k = 0; k < kObserverPlaces; ++k) {
        const unsigned char* at = body + L::Observer(k);
        std::size_t n = TextLength(at, L::kObserverNameField);
        std::memcpy(h.observers[k].name, at, n);
        // ObserverName builds its view from a plain char pointer, which needs this terminator to
        // find the end.
        h.observers[k].name[n] = 0;
        h.observers[k].userNumber = ReadI32(at + L::kObserverUserNumber);
    }
    h.bettingStarted = ReadI16(body + L::kBettingStarted);
    h.cardCount = ReadI16(body + L::kCardCount);
    for (int i = 0; i < kBoardCards; ++i) h.board[i] = ReadI32(body + L::kBoard + 4 * i);
    h.dealer = ReadI8(body + L::kDealer);
    h.smallBlindSeat = ReadI8(body + L::kSmallBlindSeat);
    h.bigBlindSeat = ReadI8(body + L::kBigBlindSeat);
    h.allIn = ReadI8(body + L::kAllIn);
    h.callLevel = ReadI64(body + L::kCallLevel);
    h.potTotal = ReadI64(body + L::kPotTotal);
    return h;
}

std::int32_t GameStatusHead::RoomNumber() const {
    return ReadI32(roomInfo + RoomBriefLayout::kRoomNumber);
}
std::int32_t GameStatusHead::GameCount() const {
    return ReadI32(roomInfo + RoomBriefLayout::kGameCount);
}
void GameStatusHead::SetGameCount(std::int32_t games) {
    WriteI32(roomInfo + RoomBriefLayout::kGameCount, games);
}
std::int32_t GameStatusHead::Ante() const {
    return ReadI32(roomInfo + RoomBriefLayout::kAnte);
}
void GameStatusHead::SetAnte(std::int32_t ante) {
    WriteI32(roomInfo + RoomBriefLayout::kAnte, ante);
}
int GameStatusHead::Players() const {
    return ReadI8(roomInfo + RoomBriefLayout::kPlayers);
}
int GameStatusHead::Capacity() const {
    return ReadI8(roomInfo + RoomBriefLayout::kCapacity);
}
int GameStatusHead::MaxObservers() const {
    return ReadI8(roomInfo + RoomBriefLayout::kMaxObservers);
}
// Thresholds are single bytes, one for each street index 0 to 3; another index gives 0.
int GameStatusHead::Threshold(int streetIndex) const {
    if (streetIndex < 0 || streetIndex > 3) return 0;
    return ReadI8(roomInfo + RoomBriefLayout::kThresholds + streetIndex);
}
std::int64_t GameStatusHead::RoomStake(int k) const {
    return ReadI64(roomInfo + RoomBriefLayout::kMoneyValues + 8 * k);
}
std::string_view GameStatusHead::RoomTitle() const {
    return FieldText(roomInfo + RoomBriefLayout::kTitle, RoomBriefLayout::kTitleField);
}
std::string_view GameStatusHead::RoomName() const {
    return FieldText(roomInfo + RoomBriefLayout::kName, RoomBriefLayout::kNameField);
}

// A seat out of range gives the same empty view as an empty seat, so callers can't tell the two
// apart.
std::string_view GameStatusHead::SeatId(int seat) const {
    if (seat < 0 || seat >= kSeats) return {};
    return FieldText(users[seat] + GameUserInfoLayout::kId, GameUserInfoLayout::kIdField);
}
std::int32_t GameStatusHead::SeatUserNumber(int seat) const {
    if (seat < 0 || seat >= kSeats) return 0;
    return ReadI32(users[seat] + GameUserInfoLayout::kUserNumber);
}
bool GameStatusHead::GetSeatMatchFlag(int seat) const {
    if (seat < 0 || seat >= kSeats) return false;
    // A byte value of 1 counts as set; other non-zero values read as false.
    return users[seat][GameUserInfoLayout::kMatchFlag] == 1;
}
void GameStatusHead::SetSeatGrade(int seat, int grade) {
    if (seat < 0 || seat >= kSeats) return;
    // The record holds the grade in one signed byte, so it must fit -128 to 127.
    WriteI8(users[seat] + GameUserInfoLayout::kGrade, static_cast<std::int8_t>(grade));
}
std::int64_t GameStatusHead::SeatUserMoney(int seat) const {
    if (seat < 0 || seat >= kSeats) return 0;
    return ReadI64(users[seat] + GameUserInfoLayout::kMoney);
}
// Changes the money inside the user record. The seatMoney array was decoded from another place in
// the body and keeps its value, so code that needs both in step must set both.
void GameStatusHead::SetSeatUserMoney(int seat, std::int64_t money) {
    if (seat < 0 || seat >= kSeats) return;
    WriteI64(users[seat] + GameUserInfoLayout::kMoney, money);
}
std::string_view GameStatusHead::ObserverName(int k) const {
    if (k < 0 || k >= kObserverPlaces) return {};
    return observers[k].name;
}
