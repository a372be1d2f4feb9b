// Tables over sessions fed bytes directly: who gets which packet, hole cards, seats, leaves.
#include "devserver/table/holdem_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

#include "core/net/packet_ids.h"
#include "core/net/table_records.h"
#include "devserver/lobby/game_status.h"
#include "devserver/lobby/lobby_handlers.h"
#include "devserver/session.h"
#include "devserver/startup_handlers.h"
#include "devserver/table/table_handlers.h"
#include "hand_log_reader.h"
#include "temp_folder.h"
#include "wire_bytes.h"

namespace {

using namespace table_codes;

// Table packet ids written out as numbers.
constexpr std::uint32_t kStartRequest = 6010000;
constexpr std::uint32_t kDealEnd = 6010001;
constexpr std::uint32_t kBetRequest = 6010002;
constexpr std::uint32_t kBetEnd = 6010003;
constexpr std::uint32_t kResultRequest = 6010004;
constexpr std::uint32_t kExitReserve = 6010005;
constexpr std::uint32_t kSeatRequest = 6000007;
constexpr std::uint32_t kGameStatus = 6110000;
constexpr std::uint32_t kHandStart = 6110001;
constexpr std::uint32_t kBetNotice = 6110004;
constexpr std::uint32_t kResult = 6110005;
constexpr std::uint32_t kExitReserveNotice = 6110006;
constexpr std::uint32_t kDropNotice = 6110007;
constexpr std::uint32_t kSeatAnswer = 6110015;

// The body size of every table packet the server sends.
const std::map<std::uint32_t, std::size_t> kBodySizes = {
    {kGameStatus, 1784},     {kHandStart, 72}, {6110002, 4},
    {6110003, 112},          {kBetNotice, 72}, {kResult, 256},
    {kExitReserveNotice, 8}, {kDropNotice, 4}, {6110008, 4},
    {6110009, 260},          {kSeatAnswer, 1}};

// One packet cut out of a session's outbox, with the 16-byte header already taken off the body.
struct Packet {
    std::uint32_t id;
    Bytes body;
};

// A whole server without sockets: Open configures the lobby, the tables and the handlers, Join
// adds a logged-in session in room 1, Feed plays the client's side and Take reads what the server
// answered. Open has to come before the first Join, which relies on the handlers and on the
// channel and room set up there.
class TableOverSessions : public testing::Test {
protected:
    // The room gets the given number of seats and a stake of 10, which the hand log later shows as
    // the ante. The fixed seed makes the cards the same in every run.
    void Open(int seats, int bots, BotPlan plan = BotPlan::Styles) {
        context.accounts = AccountBook::Open();
        LobbyConfig config;
        config.serverName = "test";
        config.channels.push_back(ChannelConfig{1, "one", "", 100, false, 0});
        config.rooms.push_back(RoomConfig{1, "table", 10, seats, 3, false});
        config.startMoney = 100000;
        context.lobby.Configure(config);
        TableSettings settings;
        settings.seed = 3;
        settings.bots = bots;
        // The tests leave the clock at 0, so the bots must be able to move without any time
        // passing.
        settings.botThinkMs = 0;
        settings.botPlan = plan;
        context.tables.Configure(settings);
        // The clock reads the fixture's field at each call, so a test that changes now moves the
        // tables' time with it.
        context.tables.SetClock([this] { return now; });
        context.lobby.SetTableFactory(
            [this](Room& room) { return context.tables.Make(room, context.lobby); });
        AddLoginHandlers(handlers);
        AddLobbyHandlers(handlers);
        AddTableHandlers(handlers);
    }

    // A player logged in and in the room, with what it was sent so far read.
    Session& Join(const std::string& id) {
        // Sessions are held by pointer so that the references Join hands out stay valid when a
        // later Join makes the vector grow.
        players.push_back(
            std::make_unique<Session>(static_cast<int>(players.size()) + 1, handlers, context));
        Session& session = *players.back();
        // Only the login goes over the wire. The channel and the room are joined by direct calls
        // to the lobby, which need the player that the login has just created.
        Feed(session, kLoginRequest, LoginBody(id, "pw"));
        LobbyPlayer& player = *context.lobby.PlayerOf(session);
        context.lobby.JoinChannel(player, JoinChannelRequest{Lobby::kServerId, 1, 0});
        context.lobby.JoinRoom(player, JoinRoomRequest{1, false});
        context.tables.Tick();
        // This empties the new session's outbox only. Players who joined earlier keep the packets
        // that this arrival caused, which is why tests call Take on them before counting.
        Take(session);
        return session;
    }
    // The bytes enter as if received from the network, and the tick afterwards lets the tables act
    // on them, so a test can look at the result as soon as Feed returns.
    void Feed(Session& session, std::uint32_t id, const Bytes& body = {}) {
        const Bytes bytes = PacketBytes(id, body);
        session.OnBytes(bytes.data(), bytes.size());
        context.tables.Tick();
    }
    // The packets a session was sent since the last look, each checked against its size.
    std::vector<Packet> Take(Session& session) {
        std::vector<Packet> packets;
        // The outbox is copied before TakeSent empties it, so each packet is seen by one Take
        // only.
        Bytes bytes = session.Outbox();
        session.TakeSent(bytes.size());
        std::size_t at = 0;
        // A header is 16 bytes, with the packet's length at offset 0 and its id at offset 4. The
        // length counts the header: a body of 8 bytes gives a length of 24, and the next packet
        // starts 24 bytes further on.
        while (at + 16 <= bytes.size()) {
            const std::uint32_t length = WordAt(bytes, at);
            EXPECT_GE(length, 16u);
            EXPECT_LE(at + length, bytes.size());
            Packet packet{WordAt(bytes, at + 4),
                          Bytes(bytes.begin() + at + 16, bytes.begin() + at + length)};
            // Lobby and login packets are not in the size table and pass without a size check.
            auto size = kBodySizes.find(packet.id);
            if (size != kBodySizes.end()) {
                EXPECT_EQ(packet.body.size(), size->second) << packet.id;
            }
            packets.push_back(std::move(packet));
            at += length;
        }
        // A tail too short for a header ends the loop early and shows up here.
        EXPECT_EQ(at, bytes.size());
        return packets;
    }
    static std::vector<Packet> Of(const std::vector<Packet>& packets, std::uint32_t id) {
        std::vector<Packet> found;
        for (const Packet& packet : packets) {
            if (packet.id == id) found.push_back(packet);
        }
        return found;
    }
    // The session must be in a room with a table, seated or observing, since the pointer is
    // followed unchecked.
    HoldemTable& Table(Session& session) { return *context.tables.TableOf(session, context.lobby); }
    // Places 0 to 5 are the seats and double as the engine's seat numbers. Observers come after
    // them, the first at 6.
    int PlaceOf(Session& session) { return Table(session).TableRoom().PlaceOf(session); }
    // Each player answers what its client would: deal end, its bets by the engine's level,
    // street ends and the result request, until the result.
    void PlayHand(const std::vector<Session*>& seated) {
        // The limit turns a hand that waits for an answer nobody gives into a failure with its
        // phase and turn, instead of an endless loop.
        for (int step = 0; step < 200; ++step) {
            const HandEngine& engine = Table(*seated[0]).Engine();
            if (engine.CurrentPhase() == HandEngine::Phase::Idle) return;
            for (Session* session : seated) {
                const int seat = PlaceOf(*session);
                // A folded player is skipped, as the hand no longer waits for one.
                if (!engine.InHand(seat).Live()) continue;
                // The phase is read anew for each player, because the answer of the one before may
                // have moved the hand on.
                switch (engine.CurrentPhase()) {
                    case HandEngine::Phase::Dealing:
                        Feed(*session, kDealEnd);
                        break;
                    case HandEngine::Phase::Betting:
                        // Players out of turn send nothing. Bots have no branch here: they move
                        // while Feed runs.
                        if (engine.Actor() == seat) Bet(*session, seat, engine);
                        break;
                    case HandEngine::Phase::StreetEnd:
                        // The end of a street is confirmed with the number of cards the player has
                        // seen, taken from the engine.
                        Feed(*session, kBetEnd,
                             U32(static_cast<std::uint32_t>(engine.CardCount())));
                        break;
                    case HandEngine::Phase::ResultWait:
                        Feed(*session, kResultRequest);
                        break;
                    case HandEngine::Phase::Idle:
                        return;
                }
            }
        }
        ADD_FAILURE() << "the hand did not end: phase "
                      << static_cast<int>(Table(*seated[0]).Engine().CurrentPhase()) << " turn "
                      << Table(*seated[0]).Engine().Actor();
    }
    // Sends the cheapest move that keeps the seat in the hand, so a player driven by it never
    // raises or folds. The card count and bet number are copied from the engine so that the
    // request names the turn it answers.
    void Bet(Session& session, int seat, const HandEngine& engine) {
        C2GameRequestBetPacketDataHDM request;
        request.index = seat;
        request.cardNum = engine.CardCount();
        request.betNumber = engine.BetNumber();
        // With a level of 40 and 20 already bet on this street the seat owes 20 and calls; once
        // both are 40 it checks.
        const bool owes = engine.Level() > engine.InHand(seat).streetBet;
        // A blind that is due comes first: at that moment neither a call nor a check is what the
        // table waits for.
        request.bet = engine.BlindDue() != 0 ? kBetMoney : owes ? kBetCall : kBetCheck;
        request.type = 1;
        Bytes body(C2GameRequestBetPacketDataHDM::kSize);
        request.Write(body.data());
        Feed(session, kBetRequest, body);
    }

    // Declared before players, as handlers is, so that both outlive the sessions that were
    // constructed with them.
    ServerContext context;
    HandlerTable handlers{"game"};
    std::vector<std::unique_ptr<Session>> players;
    // What the tables' clock returns.
    TableTime now = 0;
};

// A client must not learn another player's cards, even from a packet it does not display, so the
// check is on the bytes sent and not on the engine.
TEST_F(TableOverSessions, HoleCardsGoToTheirOwnerOnly) {
    Open(3, 1);
    Session& alice = Join("alice");
    Session& bob = Join("bob");
    Session& carol = Join("carol");
    ASSERT_EQ(PlaceOf(carol), 6) << "the seats are taken by alice, the bot and bob";
    // The two seated players ask for the start. The bot and carol, who only watches, have nothing
    // to send.
    Feed(alice, kStartRequest);
    Feed(bob, kStartRequest);
    const HandCards& cards = Table(alice).Engine().Cards();
    for (Session* session : {&alice, &bob, &carol}) {
        std::vector<Packet> starts = Of(Take(*session), kHandStart);
        ASSERT_EQ(starts.size(), 1u);
        const int place = PlaceOf(*session);
        // The first two words of the hand start are the receiver's own cards. An observer has none
        // and must get two zeros.
        const int first = place < 6 ? cards.hole[place][0] : 0;
        const int second = place < 6 ? cards.hole[place][1] : 0;
        EXPECT_EQ(static_cast<int>(WordAt(starts[0].body, 0)), first) << place;
        EXPECT_EQ(static_cast<int>(WordAt(starts[0].body, 4)), second) << place;
    }
}

TEST_F(TableOverSessions, AHandPlaysOverTheWireAndKeepsTheMoney) {
    Open(6, 2);
    Session& alice = Join("alice");
    Session& bob = Join("bob");
    const HandEngine& engine = Table(alice).Engine();
    // Taken before the blinds and antes, as the total that the hand may move between seats but not
    // change.
    const std::int64_t money = engine.MoneyOnTable();
    Take(alice);
    Feed(alice, kStartRequest);
    Feed(bob, kStartRequest);
    PlayHand({&alice, &bob});
    for (Session* session : {&alice, &bob}) {
        std::vector<Packet> sent = Take(*session);
        ASSERT_EQ(Of(sent, kResult).size(), 1u);
        EXPECT_GE(Of(sent, kBetNotice).size(), 2u);
        const Bytes result = Of(sent, kResult)[0].body;
        std::int64_t after = 0;
        // The result packet holds six 8-byte amounts from offset 88 on, that is bytes 88 to 135.
        // All six are added, so money given to an empty seat would count too.
        for (int s = 0; s < 6; ++s) after += table_wire::ReadI64(result.data() + 88 + 8 * s);
        EXPECT_EQ(after, money);
    }
    // The engine's own count is compared as well, since the packet could add up while the table's
    // state does not.
    EXPECT_EQ(engine.MoneyOnTable(), money);
}

TEST_F(TableOverSessions, ALeaveReservationIsToldToEveryone) {
    Open(6, 0);
    Session& alice = Join("alice");
    Session& bob = Join("bob");
    Take(alice);
    // The request is 8 bytes, and a 1 in its first byte makes the reservation. The notice answers
    // with the player's number followed by the same flag.
    Feed(alice, kExitReserve, {1, 0, 0, 0, 0, 0, 0, 0});
    for (Session* session : {&alice, &bob}) {
        std::vector<Packet> notices = Of(Take(*session), kExitReserveNotice);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(WordAt(notices[0].body, 0), static_cast<std::uint32_t>(alice.UserNo()));
        EXPECT_EQ(WordAt(notices[0].body, 4), 1u);
    }
    // The reservation only marks the seat: alice still has her place at the table.
    EXPECT_TRUE(Table(alice).Engine().Seat(PlaceOf(alice)).reserved);
}

TEST_F(TableOverSessions, ThePacketLogHoldsTheTablesPacketsBothWays) {
    TempFolder folder;
    const std::string path = (folder.path() / "packets").string();
    // The log is opened before anyone joins, so that it covers everything the table sends.
    ASSERT_TRUE(context.packetLog.Open(path));
    Open(6, 0);
    Session& alice = Join("alice");
    Join("bob");
    Feed(alice, kExitReserve, {1, 0, 0, 0, 0, 0, 0, 0});
    // Each line is flushed as it is written.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Eight hex digits and the closing zero.
    char number[9];
    // The log writes a body byte by byte, so the number appears with its lowest byte first: a
    // player number of 1 reads 01000000.
    std::snprintf(number, sizeof number, "%02x%02x%02x%02x", alice.UserNo() & 0xFF,
                  (alice.UserNo() >> 8) & 0xFF, (alice.UserNo() >> 16) & 0xFF,
                  (alice.UserNo() >> 24) & 0xFF);
    // A line holds the direction, the player's ID, the packet id, the body in hex and the body's
    // length, here 8 bytes.
    EXPECT_NE(text.str().find("in alice 6010005 0100000000000000 8\n"), std::string::npos);
    for (const char* who : {"alice", "bob"}) {
        const std::string notice =
            std::string("out ") + who + " 6110006 " + number + "01000000 8\n";
        EXPECT_NE(text.str().find(notice), std::string::npos) << notice;
    }
}

TEST_F(TableOverSessions, ACancelledReservationIsToldAndAnObserverCannotReserve) {
    Open(2, 0);
    Session& alice = Join("alice");
    Session& bob = Join("bob");
    Session& carol = Join("carol");
    ASSERT_EQ(PlaceOf(carol), 6);
    Feed(alice, kExitReserve, {1, 0, 0, 0, 0, 0, 0, 0});
    // The notice of the reservation itself is read away here, so the one counted below can only be
    // the cancellation.
    Take(bob);
    Feed(alice, kExitReserve, {0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<Packet> notices = Of(Take(bob), kExitReserveNotice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(WordAt(notices[0].body, 0), static_cast<std::uint32_t>(alice.UserNo()));
    EXPECT_EQ(WordAt(notices[0].body, 4), 0u);
    EXPECT_FALSE(Table(alice).Engine().Seat(PlaceOf(alice)).reserved);
    // Both outboxes are emptied so that a notice found below must come from the two requests that
    // follow.
    Take(alice);
    Take(carol);
    // Too short a request is dropped before the table sees it.
    Feed(alice, kExitReserve, {1, 0, 0, 0});
    // This request has the full length and the flag set. It is refused only because carol watches
    // from place 6.
    Feed(carol, kExitReserve, {1, 0, 0, 0, 0, 0, 0, 0});
    for (Session* session : {&alice, &bob, &carol}) {
        EXPECT_TRUE(Of(Take(*session), kExitReserveNotice).empty());
    }
}

TEST_F(TableOverSessions, UnderTheCallPlanTheBotsAreCallersThatNeverFold) {
    Open(6, 3, BotPlan::Call);
    Session& alice = Join("alice");
    const Room& room = Table(alice).TableRoom();
    for (int seat = 0; seat < 6; ++seat) {
        if (!room.places[seat].bot) continue;
        EXPECT_TRUE(room.places[seat].id.starts_with("Caller-bot")) << room.places[seat].id;
        EXPECT_EQ(Table(alice).Engine().Seat(seat).style, BotStyle::Caller);
    }
    Take(alice);
    Feed(alice, kStartRequest);
    PlayHand({&alice});
    const std::vector<Packet> sent = Take(alice);
    ASSERT_EQ(Of(sent, kResult).size(), 1u);
    const int aliceSeat = PlaceOf(alice);
    for (const Packet& notice : Of(sent, kBetNotice)) {
        // A bet notice names the acting seat in its first word and carries the code at offset 16.
        const auto seat = static_cast<int>(WordAt(notice.body, 0));
        const auto code = static_cast<int>(WordAt(notice.body, 16));
        // Alice's moves come from the fixture's Bet and say nothing about the bots.
        if (seat == aliceSeat) continue;
        EXPECT_NE(code, kBetDie) << "seat " << seat;
    }
}

TEST_F(TableOverSessions, APlayerWhoDropsMidHandIsFoldedAndAnnounced) {
    Open(6, 1);
    Session& alice = Join("alice");
    Session& bob = Join("bob");
    Feed(alice, kStartRequest);
    Feed(bob, kStartRequest);
    // Bob has to drop while the table still waits for his deal end, or the test would not show
    // that the hand goes on without him.
    ASSERT_EQ(Table(alice).Engine().CurrentPhase(), HandEngine::Phase::Dealing);
    // Seat and number are read while bob is still connected. After the drop his session can no
    // longer be asked for them.
    const int bobSeat = PlaceOf(bob);
    const std::int32_t bobNumber = bob.UserNo();
    Take(alice);
    // The end of the connection does not pass through Feed, so the tick has to be given by hand.
    bob.OnEnd();
    context.tables.Tick();
    std::vector<Packet> drops = Of(Take(alice), kDropNotice);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(static_cast<std::int32_t>(WordAt(drops[0].body, 0)), bobNumber);
    EXPECT_TRUE(Table(alice).Engine().InHand(bobSeat).folded);
    // Only alice answers from here on. If the table still waited for bob, PlayHand would run into
    // its limit.
    PlayHand({&alice});
    EXPECT_EQ(Of(Take(alice), kResult).size(), 1u);
}

TEST_F(TableOverSessions, AnObserversSeatRequestSeatsItOnceNoHandRuns) {
    Open(2, 0);
    Session& alice = Join("alice");
    Session& bob = Join("bob");
    Session& carol = Join("carol");
    ASSERT_EQ(PlaceOf(carol), 6);
    // No seat is free yet: refused.
    Feed(carol, kSeatRequest);
    std::vector<Packet> answers = Of(Take(carol), kSeatAnswer);
    ASSERT_EQ(answers.size(), 1u);
    // The answer is one signed byte: -1 for a refusal and 0 for a seat given.
    EXPECT_EQ(static_cast<std::int8_t>(answers[0].body[0]), -1);
    // Bob's exit frees the only seat alice does not hold, and the tick lets the table notice it.
    context.lobby.ExitRoom(*context.lobby.PlayerOf(bob));
    context.tables.Tick();
    Take(carol);
    Take(alice);
    Feed(carol, kSeatRequest);
    std::vector<Packet> sent = Take(carol);
    answers = Of(sent, kSeatAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body[0], 0);
    std::vector<Packet> statuses = Of(sent, kGameStatus);
    ASSERT_EQ(statuses.size(), 1u);
    // The new game status goes to both, but the flag is 1 only in the copy for carol, who changed
    // from observer to player. Alice's copy has 0, so the body cannot be shared between receivers.
    EXPECT_EQ(statuses[0].body[GameStatusLayout::kObserverJoinGame], 1);
    EXPECT_EQ(PlaceOf(carol), 1);
    std::vector<Packet> others = Of(Take(alice), kGameStatus);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].body[GameStatusLayout::kObserverJoinGame], 0);
    // The engine must know the new player too: a change in the room's places alone would leave
    // carol without cards.
    EXPECT_EQ(Table(alice).Engine().Seat(1).kind, TableSeat::Kind::Human);
}

TEST_F(TableOverSessions, TheBotsLeaveWithTheLastPlayer) {
    Open(6, 3);
    Session& alice = Join("alice");
    // The room is looked up while alice is in it, since Table finds it through her session. The
    // reference is still used after she has left.
    Room& room = Table(alice).TableRoom();
    // Alice and three bots. Bots count as players here, so they have to go for the room to become
    // empty.
    EXPECT_EQ(room.Players(), 4);
    context.lobby.ExitRoom(*context.lobby.PlayerOf(alice));
    context.tables.Tick();
    EXPECT_EQ(room.Players(), 0);
}

// The hand log holds what the packets told: every seat with its ID, its cards, every bet as
// noticed, the board and the result money; the bots' IDs and comments carry markup and Hangul.
TEST_F(TableOverSessions, TheHandLogHoldsWhatThePacketsTold) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "hands";
    ASSERT_TRUE(context.tables.Hands().Open(path.string()));
    Open(6, 3, BotPlan::Call);
    Session& alice = Join("alice");
    const Room& room = Table(alice).TableRoom();
    const HandEngine& engine = Table(alice).Engine();
    Feed(alice, kStartRequest);
    // A copy and not a reference, so that the comparison with the log uses the cards as dealt,
    // whatever the engine does with its own afterwards.
    const HandCards cards = engine.Cards();
    PlayHand({&alice});
    const std::vector<Packet> sent = Take(alice);

    std::string error;
    const std::vector<LoggedHand> hands = ReadHandLog(path, &error);
    ASSERT_EQ(hands.size(), 1u) << error;
    const LoggedHand& hand = hands[0];
    EXPECT_EQ(hand.room, room.Id());
    EXPECT_EQ(hand.number, 1);
    EXPECT_EQ(hand.dealer, engine.Dealer());
    EXPECT_EQ(hand.ante, 10);
    ASSERT_EQ(hand.seats.size(), 4u);
    std::string marks;
    for (const LoggedSeat& seat : hand.seats) {
        // Each logged seat carries its own number, because empty seats are left out of the list
        // and positions do not match places.
        EXPECT_EQ(seat.id, room.places[seat.seat].id);
        EXPECT_EQ(seat.hole,
                  (std::array<int, 2>{cards.hole[seat.seat][0], cards.hole[seat.seat][1]}));
        if (room.places[seat.seat].bot) marks += seat.id;
    }
    // The marks are looked for in the bots' IDs joined together, so one bot need not carry them
    // all. If the IDs lost them, the test would no longer try the log with awkward text.
    for (const char* mark : {"<", "&", "\"", "--", "\xC4\xDD"}) {
        EXPECT_NE(marks.find(mark), std::string::npos) << mark;
    }
    // Every bet notice, in order, with its amounts.
    const std::vector<Packet> notices = Of(sent, kBetNotice);
    // The blinds are noticed as bets too, so they count on both sides.
    ASSERT_EQ(hand.bets.size(), notices.size());
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const auto notice = Game2CNotifyBetPacketDataHDM::Read(notices[i].body.data());
        EXPECT_EQ(hand.bets[i].seat, notice.actingSeat) << i;
        EXPECT_EQ(hand.bets[i].code, notice.code) << i;
        EXPECT_EQ(hand.bets[i].callChips, notice.callChips) << i;
        EXPECT_EQ(hand.bets[i].raiseChips, notice.raiseChips) << i;
        // A bet can take chips from a seat or leave them as they are, as a check does, but never
        // add any.
        EXPECT_GE(hand.bets[i].chipsBefore, hand.bets[i].chipsAfter) << i;
    }
    const auto result = CGameResultHDM::Read(Of(sent, kResult).at(0).body.data(), false);
    std::int64_t net = 0;
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(hand.resultMoney[s], result.resultMoney[s]) << s;
        EXPECT_EQ(hand.winner[s], result.winner[s] != 0) << s;
        net += hand.resultMoney[s];
    }
    // What the winners gain is exactly what the others lose.
    EXPECT_EQ(net, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hand.board[i], result.board[i]) << i;
    EXPECT_EQ(hand.deals.size(), 3u) << "flop, turn and river: the callers never fold";

    // The game status gives every bot its comment in the record's free bytes.
    const std::vector<unsigned char> status = GameStatusBody(room);
    for (int seat = 0; seat < 6; ++seat) {
        if (!room.places[seat].bot) continue;
        // Seat records start at offset 144 and are 160 bytes long, with the comment 37 bytes in.
        // For seat 2 that is 144 + 320 + 37 = 501.
        const char* comment = reinterpret_cast<const char*>(status.data() + 144 + 160 * seat + 37);
        // The length is capped at 24 so that a comment without a closing zero is not read into the
        // fields behind it. The expected text takes 21 bytes.
        EXPECT_EQ(std::string(comment, strnlen(comment, 24)), "<bot> & \"calls\" -- \xC4\xDD");
    }
}

}  // namespace
