#include "devserver/tournament/tournament_director.h"

#include "devserver/lobby/lobby.h"
#include "devserver/table/table_hall.h"

struct TournamentDirector::TournamentTable {
    Room* room = nullptr;
    HoldemTable* table = nullptr;
};

struct TournamentDirector::PendingMerge {
    int from = -1;
    int to = -1;
};

TournamentDirector::TournamentDirector(const TournamentSettings& settings, Lobby& lobby,
                                       TableHall& tables, std::uint64_t seed)
    : m_settings(settings), m_lobby(lobby), m_tables(tables), m_random(seed) {}

TournamentDirector::~TournamentDirector() = default;

std::vector<const TournamentEntrant*> TournamentDirector::Places() const {
    return {};
}

std::int64_t TournamentDirector::Pool() const {
    return m_settings.fee * static_cast<std::int64_t>(m_entrants.size());
}

int TournamentDirector::OpenTables() const {
    return static_cast<int>(m_tableList.size());
}

void TournamentDirector::Enter(LobbyPlayer&) {}
void TournamentDirector::Join(LobbyPlayer&) {}
void TournamentDirector::ChooseDealer(LobbyPlayer&) {}
void TournamentDirector::MergeAnswered(LobbyPlayer&) {}
void TournamentDirector::WinnerReady(LobbyPlayer&) {}

std::int8_t TournamentDirector::StateOf(const LobbyPlayer&) const {
    return tournament_state::kNone;
}

std::optional<TableTime> TournamentDirector::Tick(TableTime) {
    return std::nullopt;
}

void TournamentDirector::FillJoinAnswer(const LobbyChannel&, char*) const {}
void TournamentDirector::FillUserRecord(const LobbyPlayer&, CGameUserInfo&) const {}
void TournamentDirector::FillExitAnswer(const LobbyPlayer&, const Room&, unsigned char*) const {}
void TournamentDirector::AfterExit(LobbyPlayer&) {}
void TournamentDirector::OnHandStarted(HoldemTable&) {}
void TournamentDirector::OnHandFinished(HoldemTable&, const CGameResultHDM&) {}
void TournamentDirector::OnPlaceLeft(HoldemTable&, int, std::int64_t) {}
