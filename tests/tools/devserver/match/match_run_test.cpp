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
#include "lobby_fixture.h"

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

struct Packet {
    std::uint32_t id;
    Bytes body;
};

class MatchGames : public testing::Test {
protected:
    void Open(const std::string& matchLine) {
        const std::string lobby =
            "money 100000\nchannel 1 100 - Open\n"
            "room 1 50 match,noquick Match room\n" +
            matchLine + "\n";
        std::string error;
        std::optional<LobbyConfig> config = LobbyConfig::Parse(lobby, error);
        ASSERT_TRUE(config) << error;
        context.accounts = AccountBook::Open();
        context.lobby.Configure(*config);
        TableSettings settings;
        settings.seed = 5;
        settings.botThinkMs = 300;
        settings.botPauseMs = 1000;
        context.tables.Configure(settings);
        context.tables.SetClock([this] { return now; });
        context.lobby.SetTableFactory(
            [this](Room& room) { return context.tables.Make(room, context.lobby); });
        OpenGameModes(context, *config, settings.seed, 0);
        AddLoginHandlers(handlers);
        AddLobbyHandlers(handlers);
        AddTableHandlers(handlers);
        AddGameModeHandlers(handlers);
        context.tables.Tick();
    }

    Session& LogIn(const std::string& id) {
        sessions.push_back(
            std::make_unique<Session>(static_cast<int>(sessions.size()) + 1, handlers, context));
        Session& session = *sessions.back();
        Feed(session, kLoginRequest, LoginBody(id, "pw"));
        LobbyPlayer& player = *context.lobby.PlayerOf(session);
        context.lobby.JoinChannel(player, JoinChannelRequest{Lobby::kServerId, 1, 0});
        Take(session);
        return session;
    }
    void Feed(Session& session, std::uint32_t id, const Bytes& body = {}) {
        const Bytes bytes = PacketBytes(id, body);
        session.OnBytes(bytes.data(), bytes.size());
    }
    static std::vector<Packet> Take(Session& session) {
        std::vector<Packet> packets;
        const Bytes bytes = session.Outbox();
        session.TakeSent(bytes.size());
        for (std::size_t at = 0; at + 16 <= bytes.size();) {
            const std::uint32_t length = WordAt(bytes, at);
            packets.push_back({WordAt(bytes, at + 4),
                               Bytes(bytes.begin() + at + 16, bytes.begin() + at + length)});
            at += length;
        }
        return packets;
    }
    static std::vector<std::uint32_t> Ids(const std::vector<Packet>& packets, std::uint32_t from,
                                          std::uint32_t to) {
        std::vector<std::uint32_t> ids;
        for (const Packet& p : packets) {
            if (p.id >= from && p.id <= to) ids.push_back(p.id);
        }
        return ids;
    }
    void Run(TableTime ms) {
        for (TableTime end = now + ms; now < end; now += 50) context.tables.Tick();
    }

    ServerContext context;
    HandlerTable handlers{"game"};
    std::deque<std::unique_ptr<Session>> sessions;
    TableTime now = 0;
};

TEST_F(MatchGames, OfSixBotsIsPlayedToOneWinnerWhoGetsTheMatchMoney) {
    Open("match bots=6 window=36000 level=60 levels=10,20,40,80,160,320,640 prize=900 speed=10");
    const MatchDirector& matches = *context.matches;
    for (int i = 0; i < 20000 && matches.Finished().empty(); ++i) Run(50);
    ASSERT_EQ(matches.Finished().size(), 1u) << "no winner at " << now;
    const MatchRecord& record = matches.Finished()[0];
    EXPECT_EQ(record.outOrder.size(), 5u);
    std::set<std::int32_t> everyone(record.outOrder.begin(), record.outOrder.end());
    EXPECT_EQ(everyone.size(), 5u) << "each out once";
    EXPECT_EQ(everyone.count(record.winner), 0u);
    EXPECT_EQ(record.prize, 900);
    Run(10000);
    const Room* room = context.lobby.FindChannel(1)->FindRoom(1);
    EXPECT_EQ(room->Players(), 6) << "the next match seated again while the window is open";
}

TEST_F(MatchGames, APlayerJoiningFiveBotsFillsTheRoomAndIsCountedIn) {
    Open("match bots=5 window=600 fee=300 chips=4000 count=5");
    Session& alice = LogIn("alice");
    Feed(alice, kMatchJoin);
    const std::vector<Packet> joined = Take(alice);
    EXPECT_EQ(Ids(joined, kGameStatus, kMatchStartCount),
              (std::vector<std::uint32_t>{kGameStatus, kMatchStartCount, kMatchExitLock}));
    const LobbyPlayer& player = *context.lobby.FindPlayer(alice);
    EXPECT_EQ(player.money, 100000 - 300) << "the fee taken";
    EXPECT_EQ(player.room->places[player.place].chips, 4000);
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
    Run(61000);
    Take(bob);
    Feed(bob, kMatchJoin);
    const std::vector<Packet> answer = Take(bob);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, kImpossible);
    EXPECT_EQ(answer[0].body, Concat({U32(6000006), U32(static_cast<std::uint32_t>(-48)), U32(0)}));
    EXPECT_EQ(context.lobby.FindPlayer(bob)->money, 100000);
}

TEST_F(MatchGames, TheWindowIsAnnouncedMinuteByMinuteAndItsCloseStartsTheMatch) {
    Open("match bots=0 window=180");
    Session& carol = LogIn("carol");
    std::vector<std::int32_t> minutes;
    std::vector<std::int32_t> statuses;
    for (int step = 0; step < 200; ++step) {
        Run(1000);
        for (const Packet& p : Take(carol)) {
            if (p.id != kMatchStatus) continue;
            statuses.push_back(static_cast<std::int32_t>(WordAt(p.body, 0)));
            minutes.push_back(static_cast<std::int32_t>(WordAt(p.body, 4)));
        }
    }
    EXPECT_EQ(statuses, (std::vector<std::int32_t>{1, 1, 2}));
    EXPECT_EQ(minutes, (std::vector<std::int32_t>{2, 1, 0}));
}

}  // namespace
