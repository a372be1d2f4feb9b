#include "devserver/match/match_director.h"

#include "devserver/lobby/lobby.h"
#include "devserver/table/table_hall.h"

struct MatchDirector::MatchTable {
    Room* room = nullptr;
    HoldemTable* table = nullptr;
};

MatchDirector::MatchDirector(const MatchSettings& settings, Lobby& lobby, TableHall& tables,
                             std::uint64_t seed)
    : m_settings(settings), m_lobby(lobby), m_tables(tables), m_random(seed) {}

MatchDirector::~MatchDirector() = default;

bool MatchDirector::WindowOpen(TableTime now) const {
    return m_opened >= 0 && now - m_opened < m_settings.Scaled(m_settings.windowMs);
}

int MatchDirector::MinutesLeft(TableTime) const {
    return 0;
}

void MatchDirector::Join(LobbyPlayer&) {}
void MatchDirector::StartCountEnded(LobbyPlayer&) {}
void MatchDirector::Confirmed(LobbyPlayer&) {}

std::optional<TableTime> MatchDirector::Tick(TableTime) {
    return std::nullopt;
}

void MatchDirector::FillJoinAnswer(const LobbyChannel&, char*) const {}
int MatchDirector::AdmitRoomJoin(const LobbyPlayer&, const Room&) const {
    return 0;
}
void MatchDirector::FillExitAnswer(const LobbyPlayer&, const Room&, unsigned char*) const {}
void MatchDirector::OnResultReady(HoldemTable&, CGameResultHDM&) {}
void MatchDirector::OnHandFinished(HoldemTable&, const CGameResultHDM&) {}
void MatchDirector::OnPlaceLeft(HoldemTable&, int, std::int64_t) {}
