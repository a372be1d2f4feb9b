/*
 * Turns the bytes of a replay into a Replay or the first error met. ReadReplayFile loads the
 * bytes, ReadReplay has them parsed into a tree of elements, and Reader walks that tree: Root
 * enforces the order of the sections, Section hands each to its method, and these fill m_Replay as
 * they go. A false from any check travels up to Run, which then returns the recorded error and not
 * the half-filled replay. The card tables last for the whole walk, so a card given twice is found
 * across streets.
 */
#include "replay/replay_reader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/file_bytes.h"
#include "replay/element_checks.h"
#include "replay/strict_xml.h"

namespace {

// One past the last seat: an owner below 6 is a seat, and 6 itself is the board.
constexpr int kBoardOwner = kReplayPositions;

constexpr std::array<std::string_view, 11> kBetActions = {
    "small-blind", "raise",        "big-blind",   "call",       "check",  "fold",
    "all-in",      "all-in-check", "all-in-call", "Disconnect", "unknown"};

// Reads one replay: Run moves the result out, and the hole cards noted on the way are not reset,
// so another replay needs a new Reader.
class Reader : public ElementChecks {
public:
    std::variant<Replay, ReplayError> Run(const XmlElement& root) {
        if (Root(root)) return std::move(m_Replay);
        return Error();
    }

private:
    // A card belongs to one seat or to the board; a seat's hole cards never change.
    bool Own(const XmlElement& element, int owner, const std::array<int, 3>& cards, int count) {
        // Unseen cards, 0:0, claim nothing. Without this return the second 0 would be refused as a
        // card given twice.
        if (owner < kReplayPositions && count == 2 && cards[0] == 0) return true;
        if (owner < kReplayPositions) {
            auto& hole = m_Hole[static_cast<std::size_t>(owner)];
            // The order within a pair does not matter: 12:40 and later 40:12 are the same hand.
            const bool same = (hole[0] == cards[0] && hole[1] == cards[1]) ||
                              (hole[0] == cards[1] && hole[1] == cards[0]);
            if (hole[0] != 0 && !same) {
                return Fail(element, "the cards of number " + std::to_string(owner) + " change");
            }
            // The same hand shown again already holds its cards, and the loop below would refuse
            // them as given twice.
            if (hole[0] != 0) return true;
            hole = {cards[0], cards[1]};
        }
        for (int i = 0; i < count; ++i) {
            const int card = cards[static_cast<std::size_t>(i)];
            int& holder = m_Owner[static_cast<std::size_t>(card)];
            // -1 means that nobody holds the card yet. As holders are set one by one, this also
            // catches a repeat within one call, such as a flop of 5:5:9.
            if (holder != -1)
                return Fail(element, "the card " + std::to_string(card) + " is given twice");
            holder = owner;
        }
        return true;
    }

    bool Root(const XmlElement& root) {
        if (root.name != "corvantile-replay") return Unknown(root);
        if (!Trimmed(root.text).empty()) return Fail(root, "text inside <" + root.name + ">");
        if (!Attributes(root, {}, {"xmlns"})) return false;
        if (const std::string* xmlns = root.Attribute("xmlns")) m_Replay.xmlns = *xmlns;
        // Seat 0 is a real owner, so the table cannot start out as zeros; this must come before
        // the first call of Own.
        m_Owner.fill(-1);
        static constexpr std::array<std::string_view, 7> kOrder = {
            "info", "dealer", "preflop", "flop", "turn", "river", "result"};
        // The index of the section expected next; anything lower is a repeat or comes too late.
        // After the flop next is 4, so the turn may follow, or the result (6) by the exception
        // below, but not the river (5). After the dealer next is 2, and the result is refused
        // because the preflop is missing.
        std::size_t next = 0;
        for (const XmlElement& child : root.children) {
            const auto found = std::find(kOrder.begin(), kOrder.end(), child.name);
            if (found == kOrder.end()) return Unknown(child);
            const auto index = static_cast<std::size_t>(found - kOrder.begin());
            // Only the streets after the preflop may be left out, by a hand ending early.
            if (index < next || (index > next && (index != kOrder.size() - 1 || next < 3))) {
                return Fail(child, "<" + child.name + "> is out of order");
            }
            next = index + 1;
            if (!Section(child, index)) return false;
        }
        // next reaches 7 only through the result, so this catches a replay that stops earlier, an
        // empty one included.
        if (next != kOrder.size()) return Fail(root, "the replay ends before its result");
        return true;
    }

    bool Section(const XmlElement& element, std::size_t index) {
        switch (index) {
            case 0:
                return Info(element);
            case 1: {
                std::string text;
                return Leaf(element, text) && Position(element, text, m_Replay.dealer);
            }
            case 6:
                return Result(element);
            default:
                // Indexes 2 to 5 become the enumerators 0 to 3, so the streets in kOrder and in
                // ReplayStreet must keep the same order.
                return Street(element, static_cast<ReplayStreet>(index - 2));
        }
    }

    // The children may come in any order and none is required; a text that is absent leaves its
    // field empty.
    bool Info(const XmlElement& info) {
        if (!Container(info)) return false;
        ReplayInfo& out = m_Replay.info;
        // Pairs an element's name with the field that takes its text, so a further plain text
        // element needs only a field and a row here.
        const std::pair<std::string_view, std::string*> texts[] = {{"type", &out.type},
                                                                   {"channel", &out.channel},
                                                                   {"title", &out.title},
                                                                   {"room", &out.room},
                                                                   {"msg", &out.msg}};
        for (const XmlElement& child : info.children) {
            const auto text =
                std::find_if(std::begin(texts), std::end(texts),
                             [&](const auto& entry) { return entry.first == child.name; });
            if (text != std::end(texts)) {
                if (!Leaf(child, *text->second)) return false;
            } else if (child.name == "rules") {
                if (!Rules(child)) return false;
            } else if (child.name == "players") {
                if (!Players(child)) return false;
            } else {
                return Unknown(child);
            }
        }
        return true;
    }

    bool Rules(const XmlElement& rules) {
        if (!Container(rules)) return false;
        ReplayInfo& out = m_Replay.info;
        for (const XmlElement& child : rules.children) {
            std::string text;
            // The option carries its data in attributes, which Leaf refuses, so it is handled
            // before the call of Leaf that the other rules share.
            if (child.name == "option") {
                if (!child.children.empty()) return Unknown(child.children.front());
                if (!Attributes(child, {"handopen"}, {"user"})) return false;
                // Attributes has just shown that handopen is present, so the pointer is not null;
                // user is optional and has to be tested.
                out.handOpen = *child.Attribute("handopen");
                const std::string* user = child.Attribute("user");
                // Any other value of user is accepted and means no observer.
                out.observer = user != nullptr && *user == "observer";
                continue;
            }
            if (!Leaf(child, text)) return false;
            if (child.name == "type")
                out.ruleType = text;
            else if (child.name == "betting")
                out.betting = text;
            else if (child.name == "ante") {
                if (!Money(child, text, out.ante)) return false;
            } else if (child.name == "small-blind") {
                if (!Money(child, text, out.smallBlind)) return false;
            } else if (child.name == "big-blind") {
                if (!Money(child, text, out.bigBlind)) return false;
            } else
                return Unknown(child);
        }
        return true;
    }

    bool Players(const XmlElement& players) {
        if (!Container(players)) return false;
        // Indexed by the player's number, to refuse two players on one seat.
        std::array<bool, kReplayPositions> seen{};
        for (const XmlElement& block : players.children) {
            if (block.name != "player") return Unknown(block);
            if (!Container(block)) return false;
            ReplayPlayer player;
            for (const XmlElement& child : block.children) {
                std::string text;
                if (!Leaf(child, text)) return false;
                if (child.name == "id")
                    player.id = text;
                else if (child.name == "comment")
                    player.comment = text;
                else if (child.name == "number") {
                    if (!Position(child, text, player.number)) return false;
                } else if (child.name == "sex") {
                    if (!Integer(child, text, 0, 9, player.sex)) return false;
                } else if (child.name == "grade") {
                    if (!Integer(child, text, -128, 127, player.grade)) return false;
                } else if (child.name == "chips") {
                    if (!Money(child, text, player.chips)) return false;
                } else
                    return Unknown(child);
            }
            // The number is within the array, since Position allows only 0 to 5. A block without a
            // <number> keeps the default 0 and so takes seat 0.
            bool& taken = seen[static_cast<std::size_t>(player.number)];
            if (taken)
                return Fail(block,
                            "the number " + std::to_string(player.number) + " is listed twice");
            taken = true;
            m_Replay.info.players.push_back(std::move(player));
        }
        return true;
    }

    // Appends the street's events to the one list shared by all streets, so the list runs in file
    // order and event.street tells where each belongs. dealt starts afresh with each call, which
    // allows one deal per street.
    bool Street(const XmlElement& street, ReplayStreet which) {
        if (!Container(street)) return false;
        bool dealt = false;
        for (const XmlElement& child : street.children) {
            // An event is told by its attributes alone, so children and text other than blanks are
            // refused.
            if (!child.children.empty()) return Unknown(child.children.front());
            if (!Trimmed(child.text).empty())
                return Fail(child, "text inside <" + child.name + ">");
            ReplayEvent event;
            event.street = which;
            event.line = child.line;
            // The action has to be read ahead of the attribute check, because it decides which
            // attributes are required.
            const std::string* action = child.Attribute("action");
            if (action == nullptr)
                return Fail(child, "<" + child.name + "> lacks the attribute action");
            bool read = false;
            if (child.name == "player")
                read = PlayerEvent(child, *action, event);
            else if (child.name == "system")
                read = SystemEvent(child, *action, which, dealt, event);
            else
                return Unknown(child);
            if (!read) return false;
            m_Replay.events.push_back(std::move(event));
        }
        return true;
    }

    // Picks the event's kind by its action and reads the attributes that go with it. The lambdas
    // dereference attributes without a test, so they may run only after Attributes has accepted
    // the element; the order of the && chains below ensures that.
    bool PlayerEvent(const XmlElement& element, const std::string& action, ReplayEvent& event) {
        const auto number = [&] {
            return Position(element, *element.Attribute("number"), event.number);
        };
        const auto money = [&](std::string_view name, std::int64_t& value) {
            return Money(element, *element.Attribute(name), value);
        };
        // number() must have run before this, because Own books the cards on event.number, which
        // is 0 until then.
        const auto hole = [&](bool hidden) {
            event.cardCount = 2;
            return Cards(element, *element.Attribute("card"), 2, hidden, event.cards) &&
                   Own(element, event.number, event.cards, 2);
        };
        const auto hands = [&] {
            if (const std::string* text = element.Attribute("hands")) event.hands = *text;
        };
        // All betting actions share one kind and one set of attributes; action keeps them apart in
        // the event.
        if (std::find(kBetActions.begin(), kBetActions.end(), action) != kBetActions.end()) {
            event.kind = ReplayEventKind::Bet;
            event.action = action;
            return Attributes(element, {"action", "number", "callchips", "raisechips", "time"}) &&
                   number() && money("callchips", event.callChips) &&
                   money("raisechips", event.raiseChips) &&
                   Integer(element, *element.Attribute("time"), 0, std::numeric_limits<int>::max(),
                           event.time);
        }
        if (action == "joint-blind") {
            event.kind = ReplayEventKind::JointBlind;
            return Attributes(element, {"action", "number", "chips"}) && number() &&
                   money("chips", event.chips);
        }
        if (action == "open-hand" || action == "result") {
            event.kind = action == "result" ? ReplayEventKind::Result : ReplayEventKind::OpenHand;
            // A result must name its hand, while an open-hand may leave it out.
            const bool read = action == "result"
                                  ? Attributes(element, {"action", "number", "card", "hands"})
                                  : Attributes(element, {"action", "number", "card"}, {"hands"});
            // Only an open-hand may show 0:0; a result needs two real cards.
            if (!read || !number() || !hole(event.kind == ReplayEventKind::OpenHand)) return false;
            hands();
            return true;
        }
        if (action == "show-percent") {
            event.kind = ReplayEventKind::ShowPercent;
            if (!Attributes(element, {"action", "number", "value", "hands"}) || !number() ||
                !Integer(element, *element.Attribute("value"), 0, 100, event.value)) {
                return false;
            }
            hands();
            return true;
        }
        return Fail(element, "the action \"" + action + "\" is unknown");
    }

    // Reads an event that belongs to the table and not to a seat. dealt is the caller's flag for
    // the current street and is set here by its first deal.
    bool SystemEvent(const XmlElement& element, const std::string& action, ReplayStreet street,
                     bool& dealt, ReplayEvent& event) {
        if (action == "changepot") {
            event.kind = ReplayEventKind::ChangePot;
            if (!Attributes(element, {"action", "mainpot", "secondpot", "thirdpot"})) return false;
            // The order matches event.pots: main pot at 0, second at 1, third at 2.
            const std::string_view names[] = {"mainpot", "secondpot", "thirdpot"};
            for (std::size_t i = 0; i < 3; ++i) {
                if (!Money(element, *element.Attribute(names[i]), event.pots[i])) return false;
            }
            return true;
        }
        if (action == "all-in-status") {
            event.kind = ReplayEventKind::AllInStatus;
            return Attributes(element, {"action"});
        }
        if (action == "deal") {
            event.kind = ReplayEventKind::Deal;
            if (!Attributes(element, {"action", "card"})) return false;
            if (street == ReplayStreet::Preflop)
                return Fail(element, "cards dealt before the flop");
            if (dealt) return Fail(element, "a second deal on one street");
            dealt = true;
            // Three cards on the flop, one on the turn or river. Cards refuses any other number,
            // so "8:9" fails on the turn.
            event.cardCount = street == ReplayStreet::Flop ? 3 : 1;
            // Board cards are booked in the same table as hole cards, so a turn card that already
            // lay on the flop or was shown in a seat's hand is refused.
            return Cards(element, *element.Attribute("card"), event.cardCount, false,
                         event.cards) &&
                   Own(element, kBoardOwner, event.cards, event.cardCount);
        }
        return Fail(element, "the action \"" + action + "\" is unknown");
    }

    // Takes exactly one <winner>, whose children may come in any order. Seats without a
    // <result_money> keep the amount 0.
    bool Result(const XmlElement& result) {
        if (!Container(result)) return false;
        if (result.children.size() != 1 || result.children.front().name != "winner") {
            // The last child is the one reported: the surplus one when there are several, or the
            // only one when it is no <winner>.
            return result.children.empty() ? Fail(result, "<result> has no <winner>")
                                           : Unknown(result.children.back());
        }
        const XmlElement& winner = result.children.front();
        if (!Container(winner)) return false;
        ReplayResult& out = m_Replay.result;
        std::array<bool, kReplayPositions> paid{};
        bool sawId = false, sawHand = false, sawRanking = false;
        for (const XmlElement& child : winner.children) {
            // This element may occur once per seat, so it is handled ahead of the flags below,
            // which allow their elements a single time.
            if (child.name == "result_money") {
                if (!child.children.empty()) return Unknown(child.children.front());
                int number = 0;
                if (!Attributes(child, {"number", "money"}) ||
                    !Position(child, *child.Attribute("number"), number)) {
                    return false;
                }
                if (paid[static_cast<std::size_t>(number)]) {
                    return Fail(child, "the number " + std::to_string(number) + " is paid twice");
                }
                paid[static_cast<std::size_t>(number)] = true;
                if (!Money(child, *child.Attribute("money"),
                           out.money[static_cast<std::size_t>(number)])) {
                    return false;
                }
                continue;
            }
            std::string text;
            // Points to the flag of the element at hand; null stands for a name that is not known
            // here.
            bool* seen = child.name == "id"             ? &sawId
                         : child.name == "hand"         ? &sawHand
                         : child.name == "hand_ranking" ? &sawRanking
                                                        : nullptr;
            if (seen == nullptr) return Unknown(child);
            if (*seen) return Fail(child, "<" + child.name + "> is given twice");
            *seen = true;
            if (!Leaf(child, text)) return false;
            if (child.name == "id") {
                // Splits at the colons: "ab:cd" gives two winners, and empty text gives none.
                // After the last piece at is one past the size, which ends the loop.
                for (std::size_t at = 0; !text.empty() && at <= text.size();) {
                    const std::size_t end = std::min(text.find(':', at), text.size());
                    out.winners.push_back(text.substr(at, end - at));
                    at = end + 1;
                }
            } else if (child.name == "hand") {
                if (!HandCards(child, text)) return false;
            } else {
                out.ranking = text;
            }
        }
        return true;
    }

    // The winner's five cards, or none.
    bool HandCards(const XmlElement& element, std::string_view text) {
        // These cards repeat hole and board cards, which Own would refuse as given twice, so only
        // repeats within the hand itself are looked for.
        std::vector<int>& cards = m_Replay.result.handCards;
        for (std::size_t at = 0; !text.empty() && at <= text.size();) {
            const std::size_t end = std::min(text.find(':', at), text.size());
            int card = 0;
            // The range starts at 1, as a winning hand has no unseen cards. An empty piece, as in
            // "3::9", fails here too.
            if (!Integer(element, text.substr(at, end - at), 1, kLastReplayCard, card))
                return false;
            if (std::find(cards.begin(), cards.end(), card) != cards.end()) {
                return Fail(element, "the card " + std::to_string(card) + " is given twice");
            }
            cards.push_back(card);
            at = end + 1;
        }
        // No cards at all is accepted, for a hand that no one won.
        if (!cards.empty() && cards.size() != 5)
            return Fail(element, "the hand is not of five cards");
        return true;
    }

    Replay m_Replay;
    // The holder of each card, indexed by its value from 0 to 52, hence the extra entry: a seat,
    // kBoardOwner, or -1 for nobody.
    std::array<int, kLastReplayCard + 1> m_Owner{};
    // The hole cards known for each seat; a first card of 0 means that none have been seen yet.
    std::array<std::array<int, 2>, kReplayPositions> m_Hole{};
};

}  // namespace

// A parse error is returned as it stands, so callers get one error type whether the XML or the
// replay's content is at fault.
std::variant<Replay, ReplayError> ReadReplay(std::string_view bytes) {
    auto parsed = ParseStrictXml(bytes);
    if (auto* error = std::get_if<ReplayError>(&parsed)) return *error;
    return Reader().Run(std::get<XmlElement>(parsed));
}

std::variant<Replay, ReplayError> ReadReplayFile(const std::filesystem::path& path) {
    const auto bytes = plat::readFileBytes(path, kMaxReplayBytes);
    if (!bytes) return ReplayError{0, "the file cannot be read or is larger than 1 MiB"};
    // The view borrows from bytes, which stays alive until ReadReplay has returned; the Replay
    // holds its texts in strings of its own.
    return ReadReplay(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}
