/*
 * Drives a tournament from registration to its end through a polled state machine, and answers the
 * players' requests and the lobby's queries about it. Tick advances the phases and returns when it
 * wants to be called next; requests mostly change the entrant list or set flags that a later tick
 * reads. The entrant list is the shared record: chips, table index, whether someone is out and
 * their place are all read from it. Tables are referred to by their index in the table list, and
 * -1 stands for no table.
 */
#include "devserver/tournament/tournament_director.h"

#include <algorithm>

#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/table/table_hall.h"
#include "devserver/tournament/tournament_bodies.h"
#include "devserver/tournament/tournament_table.h"

namespace {

// Polled this often while the tournament runs.
constexpr TableTime kTickMs = 200;

}  // namespace

// The seed is mixed with a constant, so equal seeds repeat the same draws here without matching a
// generator that is given the plain seed. The wall-clock time taken here serves the dates shown to
// players; the schedule itself runs on the time passed to Tick.
TournamentDirector::TournamentDirector(const TournamentSettings& settings, Lobby& lobby,
                                       TableHall& tables, std::uint64_t seed)
    : m_settings(settings),
      m_lobby(lobby),
      m_tables(tables),
      m_random(seed ^ 0x70A7E7A3E7u),
      m_wallStart(std::time(nullptr)) {}

// Defined here because the header only declares the table and merge types, and their unique_ptr
// members need the complete types to be destroyed.
TournamentDirector::~TournamentDirector() = default;

// Entrants still in have place 0 and are left out. The result points into m_entrants, so it must
// not be kept across an entry, which can move the elements.
std::vector<const TournamentEntrant*> TournamentDirector::Places() const {
    std::vector<const TournamentEntrant*> placed;
    for (const TournamentEntrant& entrant : m_entrants) {
        if (entrant.place > 0) placed.push_back(&entrant);
    }
    std::sort(
        placed.begin(), placed.end(),
        [](const TournamentEntrant* a, const TournamentEntrant* b) { return a->place < b->place; });
    return placed;
}

// Bots in the list count like players: 12 entrants at a fee of 1000 make a pool of 12000.
std::int64_t TournamentDirector::Pool() const {
    return m_settings.fee * static_cast<std::int64_t>(m_entrants.size());
}

int TournamentDirector::OpenTables() const {
    int open = 0;
    for (const auto& table : m_tableList) open += table->Open() ? 1 : 0;
    return open;
}

int TournamentDirector::Remaining() const {
    int in = 0;
    for (const TournamentEntrant& entrant : m_entrants) in += entrant.out ? 0 : 1;
    return in;
}

// Bots are skipped, so a bot's number, 0 unless set, cannot be taken for a player's. The pointer
// is null for someone who has not entered and stops being valid once an entrant is added.
TournamentEntrant* TournamentDirector::EntrantOf(std::int32_t userNo) {
    auto found = std::find_if(m_entrants.begin(), m_entrants.end(),
                              [userNo](const auto& e) { return !e.bot && e.userNo == userNo; });
    return found == m_entrants.end() ? nullptr : &*found;
}

const TournamentEntrant* TournamentDirector::EntrantOf(std::int32_t userNo) const {
    auto found = std::find_if(m_entrants.begin(), m_entrants.end(),
                              [userNo](const auto& e) { return !e.bot && e.userNo == userNo; });
    return found == m_entrants.end() ? nullptr : &*found;
}

// Matches by address, not by any table number; -1 means the table is not one of the tournament's.
int TournamentDirector::TableIndexOf(const HoldemTable& table) const {
    for (std::size_t t = 0; t < m_tableList.size(); ++t) {
        if (m_tableList[t]->table == &table) return static_cast<int>(t);
    }
    return -1;
}

LobbyChannel* TournamentDirector::Channel() const {
    return m_lobby.FindChannel(m_settings.channelId);
}

// Null for a bot, so callers test the result before they send anything or change money.
LobbyPlayer* TournamentDirector::PlayerOf(const TournamentEntrant& entrant) const {
    return entrant.bot ? nullptr : m_lobby.FindPlayerByNo(entrant.userNo);
}

std::int32_t TournamentDirector::Ante() const {
    return m_settings.blinds.AnteOf(m_level);
}

// Has one count for each entry of the table list, closed tables included, so that its indexes
// agree with the entrants' table index. Someone put out who has not left the seat yet is not
// counted.
std::vector<int> TournamentDirector::PlayersPerTable() const {
    std::vector<int> players(m_tableList.size(), 0);
    for (const TournamentEntrant& entrant : m_entrants) {
        if (!entrant.out && entrant.table >= 0) ++players[static_cast<std::size_t>(entrant.table)];
    }
    return players;
}

// ---- Requests ----

std::int8_t TournamentDirector::StateOf(const LobbyPlayer& player) const {
    using namespace tournament_state;
    // Entrants are settled first, so being entered outranks the phase and the money tests. Once
    // the tournament is over the winner reads as eliminated too, because CheckWinner also marks
    // them out.
    if (const TournamentEntrant* entrant = EntrantOf(player.userNo)) {
        return entrant->out ? kEliminated : kEntered;
    }
    if (m_phase == TournamentPhase::Finished) return kNone;
    if (m_phase != TournamentPhase::Registration) return kConditionsNotMet;
    // The fee is tested before the limit: with 12 of 12 places taken, a player short of money gets
    // kFeeLacking, not kConditionsNotMet.
    if (player.CurrentMoney() < m_settings.fee) return kFeeLacking;
    if (static_cast<int>(m_entrants.size()) >= m_settings.maxEntrants) return kConditionsNotMet;
    return kMayJoin;
}

// Only reports the state; nobody is registered and no fee is taken until Join.
void TournamentDirector::Enter(LobbyPlayer& player) {
    const ModeBody body = TournamentStatusBody(m_settings.fee, StateOf(player));
    player.session->Send(PID_GAME2C_NOTIFY_TOURNAMENT_STATUS, body.data(), body.size());
}

void TournamentDirector::Join(LobbyPlayer& player) {
    using namespace tournament_state;
    // The channel is tested along with the state, since an accepted player has to be moved into
    // it; without one the answer is that no tournament runs. A player still in a room is refused
    // even if already entered.
    LobbyChannel* channel = Channel();
    const std::int8_t state = StateOf(player);
    std::int32_t result = tournament_join::kJoined;
    if (channel == nullptr || state == kNone) {
        result = tournament_join::kNoneRunning;
    } else if (state == kFeeLacking) {
        result = tournament_join::kFeeLacking;
    } else if (state == kConditionsNotMet || state == kEliminated || player.room != nullptr) {
        result = tournament_join::kConditionsNotMet;
    }
    if (result != tournament_join::kJoined) {
        const ModeBody body = TournamentJoinBody(result, 0, 0, "", 0);
        player.session->Send(PID_GAME2C_RESPOND_TOURNAMENT_JOIN, body.data(), body.size());
        ServerLog("connection %d: tournament join of '%s' refused with %d",
                  player.session->Number(), LogText(player.id).c_str(), result);
        return;
    }
    // An entrant who joins again arrives here as kEntered and skips this block, so they are moved
    // to the channel without a second fee or a second entry.
    if (state == kMayJoin) {
        player.money -= m_settings.fee;
        TournamentEntrant entrant;
        entrant.userNo = player.userNo;
        entrant.id = player.id;
        entrant.chips = m_settings.chips;
        m_entrants.push_back(entrant);
        ServerLog("connection %d: '%s' entered the tournament (%zu entrants)",
                  player.session->Number(), LogText(player.id).c_str(), m_entrants.size());
    }
    m_lobby.MoveToChannel(player, *channel);
    // The entrant is looked up again because the block above may just have added it; both states
    // that get this far have one, so the lookup is not null. The money sent is the entrant's
    // present chips, which for someone coming back need not be the starting stack.
    const ModeBody body =
        TournamentJoinBody(result, Lobby::kServerId, static_cast<std::int16_t>(channel->config.id),
                           channel->config.name, EntrantOf(player.userNo)->chips);
    player.session->Send(PID_GAME2C_RESPOND_TOURNAMENT_JOIN, body.data(), body.size());
}

void TournamentDirector::ChooseDealer(LobbyPlayer& player) {
    const TournamentEntrant* entrant = EntrantOf(player.userNo);
    if (entrant == nullptr || entrant->table < 0) {
        ServerLog("connection %d: dealer choice request from no tournament table; dropped",
                  player.session->Number());
        return;
    }
    TournamentTable& table = *m_tableList[static_cast<std::size_t>(entrant->table)];
    // One draw a table, however many of its players ask.
    if (!table.dealerDrawn) DrawDealer(table);
}

// Answers outside a merge are ignored, and one from a player who is not waited for, or who has
// answered before, erases nothing.
void TournamentDirector::MergeAnswered(LobbyPlayer& player) {
    if (!m_merge) return;
    std::erase(m_merge->waiting, player.userNo);
}

void TournamentDirector::WinnerReady(LobbyPlayer& player) {
    const TournamentEntrant* entrant = EntrantOf(player.userNo);
    // Counts only once a winner's table is set, so a ready notice sent earlier cannot cut short
    // the wait in CheckWinner.
    if (m_winnerTable >= 0 && entrant != nullptr && !entrant->out) m_winnerReady = true;
}

// ---- The schedule ----

std::optional<TableTime> TournamentDirector::Tick(TableTime now) {
    // The first call fixes the zero point of the schedule. If that is 1000 and the scaled start
    // delay is 60000, registration returns 61000 and needs no polling until then; after the start
    // it returns the current time, so that play is looked at right away.
    if (m_opened < 0) m_opened = now;
    switch (m_phase) {
        case TournamentPhase::Registration: {
            const TableTime start = m_opened + m_settings.Scaled(m_settings.startMs);
            if (now < start) return start;
            Start(now);
            return now;
        }
        case TournamentPhase::Finished:
            return std::nullopt;
        default:
            break;
    }
    // Comes before the winner's check, which waits for players put out by the last hand to leave
    // their table.
    SendAwayOut(now);
    // From here on the order sets the priority: a winner ends everything else, and a break before
    // the next seating keeps levels, cut-offs and merges from being handled in this tick.
    if (m_winnerTable >= 0) {
        CheckWinner(now);
        return now + kTickMs;
    }
    if (m_reseatAt >= 0) {
        if (now >= m_reseatAt) SeatRound(now);
        return now + kTickMs;
    }
    RaiseLevel(now);
    const bool lastRound = m_phase == TournamentPhase::Final;
    // The final has no cut-off. In the other rounds the flag is set once the round's time is up,
    // for example at 1300000 for a phase begun at 1200000 with 100000 scaled, and it keeps the
    // tables from being put on hold again at each tick. A hand under way is played out, since the
    // cut needs idle tables.
    if (!lastRound && !m_cutPending &&
        now - m_phaseStart >= m_settings.Scaled(m_settings.roundMs)) {
        m_cutPending = true;
        for (const auto& table : m_tableList) {
            if (table->Open()) table->Engine().SetHeld(true);
        }
    }
    if (m_cutPending) {
        if (!m_merge && AllHeldIdle()) CutOff(now);
        return now + kTickMs;
    }
    RunMerge(now);
    for (const auto& table : m_tableList) {
        // A table whose players' clients never ask for the draw deals anyway.
        if (table->Open() && !table->dealerDrawn && now - table->seatedAt >= kClientWaitMs) {
            DrawDealer(*table);
        }
    }
    return now + kTickMs;
}

// Closed tables are passed over, so they cannot hold up a cut-off; with no open table the answer
// is true.
bool TournamentDirector::AllHeldIdle() const {
    for (const auto& table : m_tableList) {
        if (table->Open() && !table->Idle()) return false;
    }
    return true;
}

// ---- The lobby's answers ----

void TournamentDirector::FillJoinAnswer(const LobbyChannel&, char* body) const {
    // Copied out and back instead of cast in place, as the offset in the body need not suit the
    // struct's alignment. Fields not set below keep what the body already held.
    CTournamentBlock block;
    char* at = body + JoinChannelAnswer::kTournamentOffset;
    std::memcpy(&block, at, sizeof block);
    CopyRecordText(block.m_szResultText, sizeof block.m_szResultText,
                   (m_settings.name + " results").c_str());
    CopyRecordText(block.m_szEntranceText, sizeof block.m_szEntranceText,
                   ("Welcome to the " + m_settings.name).c_str());
    // One line of the entrance pop-up's notice field.
    const std::string rules = "Blinds rise every " +
                              std::to_string(m_settings.blinds.levelMs / 60000) + " minutes.";
    CopyRecordText(block.m_szMessageText, sizeof block.m_szMessageText, rules.c_str());
    static const char* const kRounds[] = {"", "Semi-final", "Final"};
    // Compared with the line number to pick each round's word: -1 leaves all three waiting, 3
    // makes all three ended, and 1 gives ended, running, waiting.
    const int running = m_phase == TournamentPhase::Registration ? -1
                        : m_phase == TournamentPhase::FirstRound ? 0
                        : m_phase == TournamentPhase::SemiFinal  ? 1
                        : m_phase == TournamentPhase::Final      ? 2
                                                                 : 3;
    for (int line = 0; line < 3; ++line) {
        // These are planned times, not the phases' real starts. The delays are in milliseconds and
        // the clock in seconds, hence the division: with a start delay of 60000 and rounds of
        // 1200000, the lines lie 60, 1260 and 2460 seconds after the director was made.
        const std::time_t when = m_wallStart + (m_settings.Scaled(m_settings.startMs) +
                                                line * m_settings.Scaled(m_settings.roundMs)) /
                                                   1000;
        std::tm local{};
        localtime_r(&when, &local);
        char date[32];
        std::strftime(date, sizeof date, "%m/%d  %H:%M", &local);
        const char* state = line < running    ? kScheduleEnded
                            : line == running ? kScheduleRunning
                                              : kScheduleWaiting;
        // The first line carries the tournament's own name, so the first entry of kRounds is not
        // used.
        const std::string name = line == 0 ? m_settings.name : kRounds[line];
        const std::string text = std::string(date) + "  " + name + "  " + state;
        CopyRecordText(block.m_szNoticeTexts[line], sizeof block.m_szNoticeTexts[line],
                       text.c_str());
    }
    block.m_EntryFee = m_settings.fee;
    block.m_EntranceAmount = m_settings.chips;
    block.m_MessageAmount = m_settings.fee;
    // The first round is named while the players register for it.
    block.m_TournamentStatus = static_cast<std::int8_t>(
        m_phase == TournamentPhase::Registration ? TournamentPhase::FirstRound
        : m_phase == TournamentPhase::Finished   ? TournamentPhase::Registration
                                                 : m_phase);
    std::memcpy(at, &block, sizeof block);
}

void TournamentDirector::FillUserRecord(const LobbyPlayer& player, CGameUserInfo& record) const {
    const TournamentEntrant* entrant = EntrantOf(player.userNo);
    // Anyone who has not entered keeps the record as the caller filled it.
    if (entrant == nullptr) return;
    // A double click on the channel then joins at once, or says the player is out.
    record.m_TournamentState =
        entrant->out ? tournament_state::kEliminated : tournament_state::kEntered;
    record.m_TournamentMoney = entrant->chips;
}

int TournamentDirector::AdmitRoomJoin(const LobbyPlayer&, const Room& room) const {
    // The tournament seats its players itself.
    return room.ChannelId() == m_settings.channelId ? kRefusedRoomFull : 0;
}

void TournamentDirector::FillExitAnswer(const LobbyPlayer& player, const Room& room,
                                        unsigned char* body) const {
    // Both tests must hold before the answer is changed: other rooms, and people in the channel
    // who never entered, keep the ordinary leave answer.
    if (room.ChannelId() != m_settings.channelId || EntrantOf(player.userNo) == nullptr) return;
    table_wire::WriteI8(body + ReturnToLobbyLayout::kKind, kTournamentResultKind);
    table_wire::WriteI8(body + ReturnToLobbyLayout::kDetail, kTournamentEndReason);
}

void TournamentDirector::AfterExit(LobbyPlayer& player) {
    const TournamentEntrant* entrant = EntrantOf(player.userNo);
    // The winner is excluded by place because CheckWinner marks them out before PayOut takes them
    // from the table; without this test they would be told they were eliminated just before their
    // prize.
    if (entrant == nullptr || !entrant->out || entrant->place == 1) return;
    // Back in the lobby: the client tells the player they are out.
    Enter(player);
}
