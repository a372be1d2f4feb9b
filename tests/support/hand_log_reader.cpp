/*
 * Turns the hand log into the list of finished hands. Each line names a room and a fact, and one
 * unfinished hand is kept per room, so lines of several rooms may be mixed. ReadFact fills in the
 * room's hand, a "hand" line starts it afresh and an "end" line moves it to the result. A hand
 * without its "end" is left out.
 */
#include "hand_log_reader.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Turns each "%XX" back into its byte: "a%20b" becomes "a b". False when a '%' lacks its two hex
// digits; `out` then holds only what was decoded before it.
bool Unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // The second digit sits at i + 2, so a text ending in "%4" is refused before it is
        // indexed.
        if (i + 2 >= text.size()) return false;
        const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// One line's fact into the hand of its room; false when it cannot be read.
bool ReadFact(std::istringstream& in, const std::string& fact, LoggedHand& hand) {
    std::string word;
    if (fact == "hand") {
        // The labels between the numbers are read into `word` and not checked; only the order of
        // the values counts.
        return static_cast<bool>(in >> hand.number >> word >> hand.dealer >> word >>
                                 hand.smallBlind >> word >> hand.bigBlind >> word >> hand.ante);
    }
    if (fact == "seat") {
        LoggedSeat seat;
        std::string id;
        if (!(in >> seat.seat >> seat.userNumber >> id >> seat.chips >> seat.state)) return false;
        if (!Unescape(id, seat.id)) return false;
        hand.seats.push_back(seat);
        return true;
    }
    if (fact == "hole") {
        int s = 0;
        std::array<int, 2> cards{};
        if (!(in >> s >> cards[0] >> cards[1])) return false;
        // The cards go to a seat that is already in the hand, so the "seat" lines have to come
        // before the "hole" lines.
        for (LoggedSeat& seat : hand.seats) {
            if (seat.seat == s) seat.hole = cards;
        }
        return true;
    }
    if (fact == "bet") {
        LoggedBet b;
        if (!(in >> b.seat >> b.code >> b.callChips >> b.raiseChips >> b.chipsBefore >>
              b.owedBefore >> b.chipsAfter))
            return false;
        hand.bets.push_back(b);
        return true;
    }
    if (fact == "deal") {
        std::vector<int> cards;
        // A deal has no fixed length: cards are read until the line runs out, and a line without
        // one is refused.
        for (int card; in >> card;) cards.push_back(card);
        hand.deals.push_back(cards);
        return !cards.empty();
    }
    if (fact == "pot" || fact == "result-pot") {
        LoggedPot pot;
        if (!(in >> pot.status >> pot.money[0] >> pot.money[1] >> pot.money[2])) return false;
        // A hand collects its "pot" lines in order but has a single result pot, which a later line
        // replaces.
        if (fact == "pot")
            hand.pots.push_back(pot);
        else
            hand.resultPot = pot;
        return true;
    }
    if (fact == "drop") {
        int s = 0;
        if (!(in >> s)) return false;
        hand.dropped.push_back(s);
        return true;
    }
    if (fact == "board") {
        for (int& card : hand.board) {
            if (!(in >> card)) return false;
        }
        return true;
    }
    if (fact == "result") {
        int s = 0, winner = 0;
        std::int64_t money = 0, chips = 0;
        // The seat indexes arrays of six, so it is checked before anything is stored.
        if (!(in >> s >> winner >> money >> chips) || s < 0 || s >= 6) return false;
        hand.winner[s] = winner != 0;
        hand.resultMoney[s] = money;
        hand.chipsAfter[s] = chips;
        return true;
    }
    // An unknown fact counts as unreadable, which ends the reading in ReadHandLog.
    return false;
}

}  // namespace

int LoggedHand::SeatOf(const std::string& id) const {
    for (const LoggedSeat& seat : seats) {
        if (seat.id == id) return seat.seat;
    }
    return -1;
}

// `error` is written only for an unreadable line and is otherwise left as the caller had it. The
// hands that ended before such a line are still returned.
std::vector<LoggedHand> ReadHandLog(const std::filesystem::path& path, std::string* error) {
    std::vector<LoggedHand> ended;
    std::map<int, LoggedHand> running;
    std::ifstream file(path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream in(line);
        std::string room, fact;
        int id = 0;
        if (!(in >> room >> id >> fact) || room != "room") {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": " + line;
            break;
        }
        // Clears what an unfinished earlier hand may have left in this room.
        if (fact == "hand") running[id] = LoggedHand{};
        LoggedHand& hand = running[id];
        hand.room = id;
        // Handled here because ReadFact knows no "end". Erasing the entry makes the room's next
        // line start from an empty hand.
        if (fact == "end") {
            ended.push_back(hand);
            running.erase(id);
            continue;
        }
        if (!ReadFact(in, fact, hand)) {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": " + line;
            break;
        }
    }
    return ended;
}
