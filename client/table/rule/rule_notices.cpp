// The small table notices: leave reservations, disconnects, the observer's seat request and
// the return to the lobby.
#include <cstdio>
#include <string>

#include "core/net/packet_ids.h"
#include "table/rule/game_rule_hdm.h"

using namespace table_codes;

namespace {
constexpr std::uint32_t kNoticeColor = 0xFFCCCCCC;
}  // namespace

// Seats without an id are skipped, so a number left in an empty seat does not match. Gives -1 when
// the user is not seated, which callers must test before indexing.
int CGameRuleHDM::FindSeatOfUser(int userNumber) const {
    for (int s = 0; s < 6; ++s) {
        if (!m_GameStatusHDM.SeatId(s).empty() && m_GameStatusHDM.SeatUserNumber(s) == userNumber)
            return s;
    }
    return -1;
}

// The format must hold exactly one %s, for the name. The view is copied into a string because it
// need not end in a zero, and text beyond 255 characters is cut.
void CGameRuleHDM::ShowNotice(const char* format, std::string_view name, int kind) {
    char text[256];
    std::snprintf(text, sizeof text, format, std::string(name).c_str());
    m_Links.screen->AddNoticeMessage(text, kNoticeColor, kind);
}

// The sign of the second field picks the case: negative for a ban, positive for a leave
// reservation, zero for its cancel.
void CGameRuleHDM::OnRecvExitReserve(const unsigned char* body) {
    const int userNumber = table_wire::ReadI32(body);
    const int kind = table_wire::ReadI32(body + 4);
    const int seat = FindSeatOfUser(userNumber);
    const bool own = userNumber == m_MyUserNo;
    // Handled before the seat test, so the own ban counts even when the user is on no seat. If an
    // exit was already pending, the room is left at once.
    if (kind < 0 && own) {
        m_Links.lobby->NoteBanReservation();
        if (m_bPendingExit) m_Links.screen->ExitRoom(0, m_bExitFlag);
        m_bBanned = true;
        return;
    }
    if (seat < 0) return;
    const std::string_view id = m_GameStatusHDM.SeatId(seat);
    m_Links.sound->PlayEffect(5);
    if (kind < 0) {
        ShowNotice("%s has made reservation to be banned.", id, 0);
    } else if (kind > 0) {
        m_bExitReserve[seat] = true;
        ShowNotice("%s has made reservation to leave.", id, 3);
    } else {
        m_bExitReserve[seat] = false;
        ShowNotice("%s has canceled leaving reservation.", id, 3);
    }
}

bool CGameRuleHDM::OnRecvDisconnect(const unsigned char* body) {
    const int seat = FindSeatOfUser(table_wire::ReadI32(body));
    if (seat < 0) return false;
    m_Links.recorder->Disconnect(seat);
    ShowNotice("%s has disconnected.", m_GameStatusHDM.SeatId(seat), 0);
    // Set before the count below, so that the lost seat is already empty there. With two players
    // in the hand, one loss leaves one, and a client that is not observing asks for the result.
    // The seat's id stays until a later status replaces it.
    m_GameStatusHDM.play[seat].betStatus = kSeatEmpty;
    if (GetPlayingCount() <= 1 && !m_bObserver) Send(PID_C2GAME_REQUEST_GAME_RESULT_HDM);
    AddActionWait(12);
    return true;
}

void CGameRuleHDM::OnRecvGame2CRespondObserverJoinGame(const unsigned char* body) {
    const int retCode = table_wire::ReadI8(body);
    // The code is kept because OnRecvGameStatusHDM reads it: a negative one lets the join button
    // be offered again, while zero or more keeps the user an observer until a status confirms the
    // seat.
    m_ObserverRequest = retCode;
    Trace("OnRecvGame2CRespondObserverJoinGame: RetCode:%d", retCode);
    if (retCode < 0) {
        m_nObserverJoinNotice = 2;
    } else {
        m_Links.screen->ShowControl(16072, false);
    }
}

void CGameRuleHDM::OnRecvReturnToLobby(const char* body, int bodyLength) {
    // The length is checked here because the fields below are read at fixed offsets up to kSize.
    if (body == nullptr || bodyLength < ReturnToLobbyLayout::kSize) {
        Drop("return to lobby dropped: body of %d bytes", bodyLength);
        return;
    }
    using L = ReturnToLobbyLayout;
    using namespace table_wire;
    const auto* b = reinterpret_cast<const unsigned char*>(body);
    m_Links.lobby->SetLastGameResult(ReadI8(b + L::kKind), ReadI8(b + L::kDetail),
                                     ReadI16(b + L::kValue));
    // The player is out of the room, whether they asked or the server took them out (a
    // tournament's cut-off or its end): the next room list takes the client back to the lobby,
    // which would otherwise stay on a table that is gone and drop the lobby's messages.
    m_Links.lobby->SetReturnPending(1);
    // An observer has no result of their own, so the money, wins and grade stay untouched.
    if (!m_bObserver) {
        m_Links.lobby->SetOwnResult(ReadI64(b + L::kMoney), ReadI16(b + L::kWins),
                                    ReadI16(b + L::kLosses), ReadI64(b + L::kSecondMoney),
                                    ReadI8(b + L::kGrade), ReadI16(b + L::kValueA),
                                    ReadI16(b + L::kValueB));
        m_Links.screen->RestoreWindow();
        m_Links.screen->HideRoomButtons();
        m_bMatchGaming = false;
        // Saves the chat switches that ReadChatOption loads with the first status of the next
        // table.
        WriteChatOption();
    }
}
