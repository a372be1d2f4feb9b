// Match games on the tables' own clock in the test: six bots played to their winner, and a
// player who joins five bots and is counted in.
#include <gtest/gtest.h>

#include <set>

#include "devserver/game_modes.h"
#include "devserver/lobby/lobby.h"
#include "devserver/lobby/lobby_handlers.h"
#include "devserver/server_context.h"
#include "devserver/session.h"
#include "devserver/startup_handlers.h"
#include "devserver/table/table_handlers.h"
#include "engine_table.h"
#include "lobby_fixture.h"
#include "mode_lobby.h"

namespace {

// Ids written out as numbers.
constexpr std::uint32_t kMatchJoin = 6401000;
constexpr std::uint32_t kCountEnd = 6401002;
constexpr std::uint32_t kImpossible = 6100000;
constexpr std::uint32_t kGameStatus = 6110000;
constexpr std::uint32_t kMatchStatus = 6402000;
constexpr std::uint32_t kMatchDealer = 6402001;
constexpr std::uint32_t kMatchExitLock = 6402004;
constexpr std::uint32_t kMatchStartCount = 6402005;

// The match room beside the tournament lobby's channels.
class MatchGames : public TournamentLobby {
protected:
    // Puts the match line straight after a room line, so a test gives only the match's own
    // settings and its room is room 1 of channel 1.
    void Open(const std::string& matchLine, BotPlan plan = BotPlan::Styles) {
        TournamentLobby::Open("room 1 50 match,noquick Match room\n" + matchLine, plan, 5);
    }
    // Keeps the ids from `from` to `to`, both ends included, in order of arrival, so a test can
    // compare a whole sequence without the lobby's other packets. The same id at both ends picks
    // out one kind.
    static std::vector<std::uint32_t> Ids(const std::vector<Packet>& packets, std::uint32_t from,
                                          std::uint32_t to) {
        std::vector<std::uint32_t> ids;
        for (const Packet& p : packets) {
            if (p.id >= from && p.id <= to) ids.push_back(p.id);
        }
        return ids;
    }
};

TEST_F(MatchGames, OfSixBotsIsPlayedToOneWinnerWhoGetsTheMatchMoney) {
    Open("match bots=6 window=36000 level=60 levels=10,20,40,80,160,320,640 prize=900 speed=10");
    const MatchDirector& matches = *context.matches;
    // Short steps stop the clock soon after the first winner, so one finished match is on record
    // and not two. The loop gives up after 20000 steps of 50 ms, 1000 seconds on the test's clock.
    for (int i = 0; i < 20000 && matches.Finished().empty(); ++i) Run(50);
    ASSERT_EQ(matches.Finished().size(), 1u) << "no winner at " << now;
    const MatchRecord& record = matches.Finished()[0];
    EXPECT_EQ(record.outOrder.size(), 5u);
    // The set drops repeats: five entries that stay five mean nobody went out twice. With the
    // winner missing from them, all six bots are accounted for.
    std::set<std::int32_t> everyone(record.outOrder.begin(), record.outOrder.end());
    EXPECT_EQ(everyone.size(), 5u) << "each out once";
    EXPECT_EQ(everyone.count(record.winner), 0u);
    EXPECT_EQ(record.prize, 900);
    // Ten more seconds let the room empty and fill again; the window of 36000 seconds is far from
    // over.
    Run(10000);
    const Room* room = context.lobby.FindChannel(1)->FindRoom(1);
    EXPECT_EQ(room->Players(), 6) << "the next match seated again while the window is open";
}

TEST_F(MatchGames, APlayerJoiningFiveBotsFillsTheRoomAndIsCountedIn) {
    Open("match bots=5 window=600 fee=300 chips=4000 count=5");
    Session& alice = LogIn("alice");
    // Her join takes the sixth and last place, so the start count is sent at once, with the window
    // still open.
    Feed(alice, kMatchJoin);
    const std::vector<Packet> joined = Take(alice);
    // The packets are compared in the order they were sent, not by id: the exit lock, 6402004,
    // comes after the start count, 6402005. An additional packet with an id in this range would
    // fail the test too.
    EXPECT_EQ(Ids(joined, kGameStatus, kMatchStartCount),
              (std::vector<std::uint32_t>{kGameStatus, kMatchStartCount, kMatchExitLock}));
    const LobbyPlayer& player = *context.lobby.FindPlayer(alice);
    EXPECT_EQ(player.money, 100000 - 300) << "the fee taken";
    // Chips come from the match line and are separate from money: the 300 is paid out of 100000,
    // while the place gets 4000 whatever the fee was.
    EXPECT_EQ(player.room->places[player.place].chips, 4000);
    // A full room is not enough to deal. A whole second passes without a dealer packet, until the
    // client reports that its count has run out.
    Run(1000);
    EXPECT_TRUE(Ids(Take(alice), kMatchDealer, kMatchDealer).empty()) << "waits for the count";
    Feed(alice, kCountEnd);
    Run(100);
    EXPECT_EQ(Ids(Take(alice), kMatchDealer, kMatchDealer),
              std::vector<std::uint32_t>{kMatchDealer});
    EXPECT_EQ(context.matches->Running(), 1);
}

TEST_F(MatchGames, AJoinOutsideTheWindowIsRefusedWithTheMatchGameCode) {
    Open("match bots=0 window=60");
    Session& bob = LogIn("bob");
    // One second past the window of 60 seconds, with no bots that could have filled the room
    // before.
    Run(61000);
    // Drops what arrived while the window ran, so that the refusal must be the one packet left
    // after the join.
    Take(bob);
    Feed(bob, kMatchJoin);
    const std::vector<Packet> answer = Take(bob);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, kImpossible);
    // The code -48 travels as an unsigned word in two's complement, 4294967232 + 16 = 4294967248,
    // hence the cast.
    EXPECT_EQ(answer[0].body, Concat({U32(6000006), U32(static_cast<std::uint32_t>(-48)), U32(0)}));
    // A refused join costs nothing: the fee is taken only from a player who gets a place.
    EXPECT_EQ(context.lobby.FindPlayer(bob)->money, 100000);
}

TEST_F(MatchGames, TheWindowIsAnnouncedMinuteByMinuteAndItsCloseStartsTheMatch) {
    Open("match bots=0 window=180");
    Session& carol = LogIn("carol");
    std::vector<std::int32_t> minutes;
    std::vector<std::int32_t> statuses;
    // 200 steps of one second outlast the window of 180 seconds, so its close is seen as well.
    // Packets are taken at each step and the other ids passed over.
    for (int step = 0; step < 200; ++step) {
        Run(1000);
        for (const Packet& p : Take(carol)) {
            if (p.id != kMatchStatus) continue;
            // The status is the body's first word and the minutes left are its second, at byte 4.
            statuses.push_back(static_cast<std::int32_t>(WordAt(p.body, 0)));
            minutes.push_back(static_cast<std::int32_t>(WordAt(p.body, 4)));
        }
    }
    // Two notices come while the window is open, with 2 and then 1 minute left. The close is a
    // third with status 2 and no minutes left.
    EXPECT_EQ(statuses, (std::vector<std::int32_t>{1, 1, 2}));
    EXPECT_EQ(minutes, (std::vector<std::int32_t>{2, 1, 0}));
}

}  // namespace

namespace {

constexpr std::uint32_t kExitRoom = 6000004;
constexpr std::uint32_t kExitRoomAnswer = 6100006;
constexpr std::uint32_t kStartRequest = 6010000;
constexpr std::uint32_t kDealEnd = 6010001;
constexpr std::uint32_t kBetRequest = 6010002;
constexpr std::uint32_t kBetEnd = 6010003;
constexpr std::uint32_t kResultRequest = 6010004;
constexpr std::uint32_t kMatchResult = 6402003;
constexpr std::uint32_t kHandResult = 6110005;

// A number of bots and the reason byte that the busted player's exit answer must carry.
struct BustCase {
    int bots;
    int reason;
};

// Plays one hand as a client would, with the cards stacked so that the player loses all chips in
// it, for each table size in the cases.
class MatchBust : public MatchGames, public testing::WithParamInterface<BustCase> {
protected:
    // The player's client: the start request, the deal end, the blind then all in, the street
    // ends and the result request.
    void Play(Session& session) {
        // Sends at most one request for the phase the hand is in, and nothing in a phase not
        // listed. The caller must run the clock between calls, since the bots' bets and the next
        // phase come from the table's ticks.
        HoldemTable& table = *context.tables.TableOf(session, context.lobby);
        const HandEngine& e = table.Engine();
        const int seat = context.lobby.FindPlayer(session)->place;
        switch (e.CurrentPhase()) {
            case HandEngine::Phase::Idle:
                Feed(session, kStartRequest);
                break;
            case HandEngine::Phase::Dealing:
                Feed(session, kDealEnd);
                break;
            case HandEngine::Phase::Betting:
                // While another seat is to act the player stays silent and the bots bet by
                // themselves.
                if (e.Actor() == seat) {
                    // Card count and bet number are read from the engine at this moment, so the
                    // request names the very bet the table waits for. A blind due is paid first as
                    // plain money; at the next turn, with no blind due, the player goes all in.
                    Bytes bet = Concat(
                        {U32(seat), U32(e.CardCount()), U32(e.BetNumber()),
                         U32(e.BlindDue() != 0 ? table_codes::kBetMoney : table_codes::kBetAllIn),
                         U32(e.BlindDue() != 0 ? 1 : 2), U32(0), Bytes(8, 0)});
                    Feed(session, kBetRequest, bet);
                }
                break;
            case HandEngine::Phase::StreetEnd:
                Feed(session, kBetEnd, U32(e.CardCount()));
                break;
            case HandEngine::Phase::ResultWait:
                Feed(session, kResultRequest);
                break;
        }
    }
};

TEST_P(MatchBust, ABustedPlayerLeavesWithTheMatchReason) {
    Open("match bots=" + std::to_string(GetParam().bots) + " window=10 count=1 prize=700",
         BotPlan::Call);
    Session& alice = LogIn("alice");
    Feed(alice, kMatchJoin);
    // Eleven seconds outlast the window of 10. With one bot the room never fills, so only the
    // window's close can start the match.
    Run(11000);
    Feed(alice, kCountEnd);
    Run(100);
    // The player's seven-two against every bot's aces and kings.
    HoldemTable& table = *context.tables.TableOf(alice, context.lobby);
    const int seat = context.lobby.FindPlayer(alice)->place;
    HandCards cards;
    // One pair for each possible opponent, handed out in seat order. Heads-up only the aces are
    // used.
    const char* holes[] = {"As Ah", "Ks Kh", "Qs Qh", "Js Jh", "Ts Th"};
    int other = 0;
    for (int s = 0; s < 6; ++s) {
        // Empty places get no cards; heads-up that skips four of the six.
        if (table.TableRoom().places[s].Empty()) continue;
        const char* hole = s == seat ? "7c 2d" : holes[other++];
        cards.hole[s][0] = Card(hole);
        // A card is two characters and a space follows the first, so the second card starts at
        // offset 3: "7c 2d" gives 7c and 2d.
        cards.hole[s][1] = Card(hole + 3);
    }
    // Cards are three characters apart: i = 2 starts at offset 6, the 4s. This board leaves the
    // seven-two with jack high, below any of the pairs. With five bots the jacks make three of a
    // kind and win.
    for (int i = 0; i < 5; ++i) cards.board[i] = Card(&"9d 8c 4s 3h Jc"[3 * i]);
    // Stacked before Play sends its first start request, because the cards are for the next hand
    // dealt.
    table.ModeEngine().StackNextHand(cards);
    Take(alice);
    bool result = false;
    // Stops at the first hand result, with the player still in the room, and gives up after 3000
    // steps of 100 ms, five minutes of table time.
    for (int step = 0; step < 3000 && !result; ++step) {
        Play(alice);
        Run(100);
        for (const Packet& p : Take(alice)) result |= p.id == kHandResult;
    }
    ASSERT_TRUE(result);
    // The first byte is 1 here and 0 where a player gives up a running match.
    Feed(alice, kExitRoom, Bytes{1, 0, 0, 0});
    const std::vector<Packet> left = Take(alice);
    ASSERT_FALSE(left.empty());
    ASSERT_EQ(left[0].id, kExitRoomAnswer);
    EXPECT_EQ(left[0].body[0], 1);
    EXPECT_EQ(left[0].body[1], GetParam().reason);
    // The money is a 64-bit number at byte 24. This match line names no fee, so the default of
    // 5000 is taken: 95000 is left, and nothing of the prize of 700 has been added for the
    // runner-up.
    EXPECT_EQ(I64At(left[0].body, 24), 100000 - 5000) << "the money less the fee";
}

// Heads-up the busted player is the runner-up; with five bots all six go all in and the
// player, in the last seat, is the last of those out together.
INSTANTIATE_TEST_SUITE_P(Reasons, MatchBust, testing::Values(BustCase{1, 22}, BustCase{5, 22}));

TEST_F(MatchGames, APlayerWhoLeavesARunningMatchGivesItUpWithTheBustedReason) {
    Open("match bots=5 window=600 count=1");
    Session& alice = LogIn("alice");
    Feed(alice, kMatchJoin);
    // The sixth player fills the room, so the count's end starts the match long before the window
    // of 600 seconds closes.
    Feed(alice, kCountEnd);
    Run(200);
    // The match must already be running, or the exit below would be that of a player who is still
    // waiting.
    ASSERT_EQ(context.matches->Running(), 1);
    Take(alice);
    Feed(alice, kExitRoom, Bytes{0, 0, 0, 0});
    const std::vector<Packet> left = Take(alice);
    ASSERT_FALSE(left.empty());
    ASSERT_EQ(left[0].id, kExitRoomAnswer);
    // 21 for giving up, where the player busted as runner-up gets 22.
    EXPECT_EQ(left[0].body[1], 21);
    EXPECT_EQ(context.lobby.FindPlayer(alice)->money, 100000 - 5000) << "the fee stays taken";
}

}  // namespace
