// A tournament of bots alone, on the tables' own clock in the test: seated, merged, cut to
// the semi-final and the final, and played to its winner, the prizes summing to the pool.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "devserver/game_modes.h"
#include "devserver/lobby/lobby.h"
#include "devserver/server_context.h"

namespace {

constexpr char kLobby[] =
    "money 100000\n"
    "channel 1 100 - Open\n"
    "channel 9 100 tournament Cup\n"
    "tournament fee=1000 chips=2000 bots=8 start=10 round=30 semi=6 final=3 "
    "level=120 levels=10,20,40,80,160,320 prizes=50,30,20 speed=10 name=Test Cup\n";

class BotTournament : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::optional<LobbyConfig> config = LobbyConfig::Parse(kLobby, error);
        ASSERT_TRUE(config) << error;
        context.lobby.Configure(*config);
        TableSettings settings;
        settings.seed = 11;
        settings.botThinkMs = 300;
        settings.botPauseMs = 1000;
        context.tables.Configure(settings);
        context.tables.SetClock([this] { return now; });
        context.lobby.SetTableFactory(
            [this](Room& room) { return context.tables.Make(room, context.lobby); });
        OpenGameModes(context, *config, settings.seed, 0);
        ASSERT_TRUE(context.tournament);
    }

    // Runs the tables until the tournament is over, or at most `limitMs` of its clock.
    void RunToTheEnd(TableTime limitMs) {
        const TournamentDirector& director = *context.tournament;
        while (director.Phase() != TournamentPhase::Finished && now < limitMs) {
            context.tables.Tick();
            phases.insert(static_cast<int>(director.Phase()));
            maxTables = std::max(maxTables, director.OpenTables());
            ASSERT_EQ(Chips(), 8 * 2000) << "chips appeared or vanished at " << now;
            now += 50;
        }
    }

    // The tournament money of every entrant as the last hand of their table left it (those
    // put out keep what they had left).
    std::int64_t Chips() const {
        std::int64_t chips = 0;
        for (const TournamentEntrant& e : context.tournament->Entrants()) chips += e.chips;
        return context.tournament->Entrants().empty() ? 8 * 2000 : chips;
    }

    ServerContext context;
    TableTime now = 0;
    std::set<int> phases;
    int maxTables = 0;
};

TEST_F(BotTournament, OfEightBotsIsPlayedToItsWinnerWithEveryPlaceAndThePoolPaidOut) {
    RunToTheEnd(4 * 3600 * 1000);
    const TournamentDirector& director = *context.tournament;
    ASSERT_EQ(director.Phase(), TournamentPhase::Finished)
        << "still " << director.Remaining() << " in at " << now;
    EXPECT_EQ(maxTables, 2);
    EXPECT_EQ(phases, (std::set<int>{0, 3, 5, 8, 9}));
    const std::vector<const TournamentEntrant*> places = director.Places();
    ASSERT_EQ(places.size(), 8u);
    std::set<int> seen;
    std::int64_t paid = 0;
    for (const TournamentEntrant* e : places) {
        seen.insert(e->place);
        paid += e->prize;
        EXPECT_TRUE(e->out);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(paid, director.Pool());
    EXPECT_EQ(director.Pool(), 8 * 1000);
    EXPECT_EQ(places[0]->prize, 4000);
    EXPECT_EQ(places[1]->prize, 2400);
    EXPECT_EQ(places[2]->prize, 1600);
    EXPECT_EQ(director.OpenTables(), 0);
}

}  // namespace
