/*
 * Answers questions about one room by scanning its fixed array of places, and builds the records
 * of the room list from it. Counts and free places are worked out at each call, so code that
 * changes a place has no counter to keep up. A place is taken when it has an id, but packets go by
 * its session: a bot therefore counts as a player and is sent nothing.
 */
#include "devserver/lobby/lobby_room.h"

#include "devserver/session.h"

RoomStakes RoomStakes::ForBase(std::int32_t base) {
    // Widened before multiplying: base 100000000 gives a room figure of 40000000000, which does
    // not fit 32 bits. Base 100 gives a big stake of 400, a figure of 40000 and 4000 to join.
    const std::int64_t big = 4 * static_cast<std::int64_t>(base);
    // One big stake keeps a seat, ten let a player in, a hundred is the room's figure.
    return {base, big, 100 * big, 10 * big, 0};
}

int Room::Players() const {
    int n = 0;
    for (int p = 0; p < kRoomSeats; ++p) n += places[p].Empty() ? 0 : 1;
    return n;
}

int Room::Observers() const {
    int n = 0;
    for (int p = kFirstObserverPlace; p < kRoomPlaces; ++p) n += places[p].Empty() ? 0 : 1;
    return n;
}

int Room::FreeSeat() const {
    for (int p = 0; p < seatCount && p < kRoomSeats; ++p) {
        if (places[p].Empty()) return p;
    }
    return -1;
}

int Room::FreeObserverPlace() const {
    for (int k = 0; k < maxObservers && k < kRoomObserverPlaces; ++k) {
        // Returns an index into places, not a count among observers: the first observer place is
        // 6.
        if (places[kFirstObserverPlace + k].Empty()) return kFirstObserverPlace + k;
    }
    return -1;
}

int Room::PlaceOf(const Session& session) const {
    for (int p = 0; p < kRoomPlaces; ++p) {
        if (places[p].session == &session) return p;
    }
    return -1;
}

int Room::PlaceOfUser(std::int32_t userNo) const {
    for (int p = 0; p < kRoomPlaces; ++p) {
        // Free places carry userNo 0, so without the Empty() test a search for 0 would find one of
        // them.
        if (!places[p].Empty() && places[p].userNo == userNo) return p;
    }
    return -1;
}

bool Room::HasSessions() const {
    for (const RoomPlace& place : places) {
        if (place.session != nullptr) return true;
    }
    return false;
}

std::vector<Session*> Room::Sessions() const {
    std::vector<Session*> sessions;
    for (const RoomPlace& place : places) {
        if (place.session != nullptr) sessions.push_back(place.session);
    }
    return sessions;
}

void Room::SendToAll(std::uint32_t id, const void* body, std::size_t size,
                     const Session* except) const {
    // Sessions() returns its own list, so the loop does not walk the places while sending.
    for (Session* session : Sessions()) {
        if (session != except) session->Send(id, body, size);
    }
}

CRoomBrief Room::Brief() const {
    CRoomBrief brief{};
    brief.m_nRoomNo = m_number;
    brief.m_nRoomID = m_id;
    brief.m_nGame = games;
    brief.m_nBaseStake = stakes.base;
    CopyRecordText(brief.m_szTitle, sizeof brief.m_szTitle, title.c_str());
    brief.m_NoQuickJoin = noQuickJoin ? 1 : 0;
    CopyRecordText(brief.m_szOwnerID, sizeof brief.m_szOwnerID, owner.c_str());
    brief.m_Option = option;
    brief.m_Status = status;
    brief.m_nPlayer = static_cast<std::int8_t>(Players());
    brief.m_nObserver = static_cast<std::int8_t>(Observers());
    brief.m_nSeat = static_cast<std::int8_t>(seatCount);
    brief.m_nMaxObserver = static_cast<std::int8_t>(maxObservers);
    for (std::size_t i = 0; i < streetThresholds.size(); ++i) {
        brief.m_Reserved108[i] = static_cast<std::uint8_t>(streetThresholds[i]);
    }
    brief.m_BetMoney = stakes.betMoney;
    brief.m_RoomMoney = stakes.limitMoney;
    brief.m_MinMoney = stakes.joinMoney;
    brief.m_WinMoney = stakes.winMoney;
    return brief;
}

CRoomListInfo Room::ListInfo() const {
    CRoomListInfo info{};
    info.m_Room = Brief();
    for (int s = 0; s < kRoomSeats; ++s) {
        const RoomPlace& place = places[s];
        // A free seat leaves its entry zeroed instead of closing the gap, so the index in m_Seats
        // remains the seat number. Observers are not listed.
        if (place.Empty()) continue;
        CWaitingPlayer& seat = info.m_Seats[s];
        seat.m_nUserNo = place.userNo;
        CopyRecordText(seat.m_szID, sizeof seat.m_szID, place.id.c_str());
        seat.m_nGrade = place.grade;
        seat.m_nAvatar = place.avatar;
        seat.m_nRoomNo = static_cast<std::int8_t>(m_number);
        seat.m_Money = place.chips;
    }
    return info;
}
