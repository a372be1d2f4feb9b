/*
 * Writes the hands of each room as lines of text, one fact per line, each starting with the room
 * number. The engine has already booked a bet when it is logged, so m_seen keeps every seat's
 * chips and owed amount from the previous event to supply the values before the bet. HandStarted
 * takes the first snapshot, BetMade and StreetDealt renew it, and HandEnded drops it. Without an
 * open file nothing is written.
 */
#include "devserver/table/hand_log.h"

#include <cinttypes>

#include "devserver/table/hand_engine.h"

namespace {

constexpr int kSeats = table_wire::kSeats;

std::string Pots(const CPotStatusHDM& pot) {
    std::string text = std::to_string(pot.status);
    for (std::int64_t money : pot.potMoney) text += ' ' + std::to_string(money);
    return text;
}

}  // namespace

HandLog::~HandLog() {
    if (m_file != nullptr) std::fclose(m_file);
}

bool HandLog::Open(const std::string& path) {
    if (m_file != nullptr) std::fclose(m_file);
    // Mode "w" empties an existing file. If opening fails, m_file is null and the later calls do
    // nothing.
    m_file = std::fopen(path.c_str(), "w");
    return m_file != nullptr;
}

std::string HandLog::EscapeId(std::string_view id) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : id) {
        // The cast matters where char is signed: bytes from 0x80 up would compare as negative and
        // be escaped, with a negative index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        // Fields are separated by spaces, so an id must not contain one: a space becomes %20. The
        // percent sign itself becomes %25, which keeps the text reversible.
        if (byte <= 0x20 || byte == 0x7F || c == '%') {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += c;
        }
    }
    return text;
}

void HandLog::Write(int room, const std::string& fact) {
    if (m_file == nullptr) return;
    std::fprintf(m_file, "room %d %s\n", room, fact.c_str());
    // Written before the packet it describes goes out, so a reader never waits for it.
    std::fflush(m_file);
}

void HandLog::Remember(int room, const HandEngine& engine) {
    SeatsSeen& seen = m_seen[room];
    for (int s = 0; s < kSeats; ++s) {
        seen.chips[s] = engine.Seat(s).chips;
        seen.owed[s] = engine.InHand(s).owed;
    }
}

void HandLog::HandStarted(int room, const HandEngine& engine, const std::string (&ids)[6]) {
    if (m_file == nullptr) return;
    Write(room, "hand " + std::to_string(engine.HandsPlayed()) + " dealer " +
                    std::to_string(engine.Dealer()) + " small " +
                    std::to_string(engine.SmallBlindSeat()) + " big " +
                    std::to_string(engine.BigBlindSeat()) + " ante " +
                    std::to_string(engine.Stakes().ante));
    for (int s = 0; s < kSeats; ++s) {
        const HandSeat& hand = engine.InHand(s);
        if (!hand.dealt) continue;
        Write(room, "seat " + std::to_string(s) + ' ' + std::to_string(engine.Seat(s).userNumber) +
                        ' ' + EscapeId(ids[s]) + ' ' + std::to_string(hand.startChips) + ' ' +
                        std::to_string(hand.state));
    }
    // A second pass, so that all seat lines come before the first hole line.
    for (int s = 0; s < kSeats; ++s) {
        if (!engine.InHand(s).dealt) continue;
        Write(room, "hole " + std::to_string(s) + ' ' + std::to_string(engine.Cards().hole[s][0]) +
                        ' ' + std::to_string(engine.Cards().hole[s][1]));
    }
    Remember(room, engine);
}

void HandLog::BetMade(int room, const HandEngine& engine,
                      const Game2CNotifyBetPacketDataHDM& notice) {
    if (m_file == nullptr) return;
    const int seat = notice.actingSeat;
    if (seat < 0 || seat >= kSeats) return;
    // A reference to the stored snapshot, so the line has to be built before Remember overwrites
    // it.
    const SeatsSeen& seen = m_seen[room];
    // The longest line has 132 characters: 4 for the word and its space, 11 + 1 + 11 for the two
    // ints, and 5 times 21 for the 64-bit values with their spaces.
    char line[200];
    // The last three values are chips before, owed before and chips after: a seat with 1000 that
    // owed 20 and paid it ends in "1000 20 980".
    std::snprintf(line, sizeof line,
                  "bet %d %d %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64, seat,
                  notice.code, notice.callChips, notice.raiseChips, seen.chips[seat],
                  seen.owed[seat], engine.Seat(seat).chips);
    Write(room, line);
    // All seats are renewed, since one seat's bet can change what the others owe.
    Remember(room, engine);
}

void HandLog::StreetDealt(int room, const HandEngine& engine,
                          const Game2CPotStatusPacketDataHDM& pot) {
    if (m_file == nullptr) return;
    std::string deal = "deal";
    for (const std::int32_t card : pot.board) {
        // Zero marks a card not yet out, so after the flop the line has three cards.
        if (card != 0) deal += ' ' + std::to_string(card);
    }
    Write(room, deal);
    Write(room, "pot " + Pots(pot.pot));
    Remember(room, engine);
}

void HandLog::SeatDropped(int room, int seat) {
    Write(room, "drop " + std::to_string(seat));
}

void HandLog::HandEnded(int room, const HandEngine& engine, const CGameResultHDM& result) {
    if (m_file == nullptr) return;
    Write(room, "result-pot " + Pots(result.pot));
    std::string board = "board";
    for (const std::int32_t card : result.board) board += ' ' + std::to_string(card);
    Write(room, board);
    for (int s = 0; s < kSeats; ++s) {
        // Goes by who sits there now, not by who was dealt in: a folded player still seated gets a
        // line, an emptied seat none.
        if (engine.Seat(s).kind == TableSeat::Kind::Empty) continue;
        Write(room, "result " + std::to_string(s) + ' ' + std::to_string(result.winner[s]) + ' ' +
                        std::to_string(result.resultMoney[s]) + ' ' +
                        std::to_string(result.seatMoney[s]));
    }
    Write(room, "end");
    m_seen.erase(room);
}
