/*
 * Builds the game status body of a room in one zeroed buffer, at the offsets of GameStatusLayout.
 * It fills in the state with no hand running, then lets the room's table write over it.
 */
#include "devserver/lobby/game_status.h"

#include "core/net/table_records.h"
#include "devserver/lobby/lobby_player.h"

namespace {

// The record starts zeroed, so fields not set here go out as 0.
CGameUserInfo SeatUser(const RoomPlace& place) {
    CGameUserInfo user{};
    user.m_nUserNo = place.userNo;
    CopyRecordText(user.m_szID, sizeof user.m_szID, place.id.c_str());
    user.m_nGrade = place.grade;
    user.m_Money = place.chips;
    user.m_nWin = place.wins;
    user.m_nLose = place.losses;
    SetUserComment(user, place.comment);
    return user;
}

}  // namespace

std::vector<unsigned char> GameStatusBody(const Room& room) {
    std::vector<unsigned char> body(GameStatusLayout::kSize, 0);
    unsigned char* status = body.data();
    const CRoomBrief brief = room.Brief();
    std::memcpy(status + GameStatusLayout::kRoomInfo, &brief, sizeof brief);
    // Empty seats keep their zeroed user and money but still get a default play record. Money
    // takes 8 bytes a seat, so seat 3 starts 24 bytes in.
    for (int s = 0; s < kRoomSeats; ++s) {
        const RoomPlace& place = room.places[s];
        PlayStatusRecord play;
        if (!place.Empty()) {
            const CGameUserInfo user = SeatUser(place);
            std::memcpy(status + GameStatusLayout::User(s), &user, sizeof user);
            table_wire::WriteI64(status + GameStatusLayout::kSeatMoney + 8 * s, place.chips);
            play.betStatus = table_codes::kSeatOut;
        }
        play.Write(status + GameStatusLayout::Play(s));
    }
    // Observers sit behind the seats in room.places, so index k counts from kFirstObserverPlace
    // there but from 0 in the body.
    for (int k = 0; k < kRoomObserverPlaces; ++k) {
        const RoomPlace& place = room.places[kFirstObserverPlace + k];
        if (place.Empty()) continue;
        unsigned char* observer = status + GameStatusLayout::Observer(k);
        table_wire::WriteText(observer, GameStatusLayout::kObserverNameField, place.id.c_str());
        table_wire::WriteI32(observer + GameStatusLayout::kObserverUserNumber, place.userNo);
    }
    // No dealer and no blinds before the first hand.
    table_wire::WriteI8(status + GameStatusLayout::kDealer, -1);
    // Seats count from 0, so the zero already in the buffer would name the first seat.
    table_wire::WriteI8(status + GameStatusLayout::kSmallBlindSeat, -1);
    table_wire::WriteI8(status + GameStatusLayout::kBigBlindSeat, -1);
    // This has to come last, or the defaults above would erase the running hand.
    if (room.table) room.table->FillHand(room, status);
    return body;
}
