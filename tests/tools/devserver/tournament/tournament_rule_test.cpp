// The client's game rule, headless in the test, plays a tournament of seven bots over the
// server's sessions on the test's clock: seated at the start, the dealer's draw, blind levels,
// merges and cut-offs, to the tournament's winner. After every hand packet the rule and the
// server's hand trace of the rule's table agree on money, money put in, pot and board.
#include "rule_client.h"
#include "temp_folder.h"
#include "mode_lobby.h"

namespace {

TEST_F(TournamentLobby, TheClientsRuleAgreesWithTheServerAtEveryHandPacketToTheWinner) {
    Open(
        "tournament fee=1000 chips=3000 bots=7 start=5 round=240 semi=6 final=3 merge=3 "
        "level=60 levels=10,20,40,80,160,320,640 prizes=50,30,20",
        BotPlan::Call);
    TempFolder folder;
    const std::string trace = (folder.path() / "trace").string();
    ASSERT_TRUE(context.tables.OpenTrace(trace));
    Session& me = LogIn("rule");
    RuleClient client([&](std::uint32_t id, const Bytes& body) { Feed(me, id, body); }, trace);
    client.lobby.tournament = true;
    client.lobby.tournamentStatus = 3;
    Feed(me, kTournamentJoin);
    Take(me);
    const TournamentDirector& director = *context.tournament;
    for (int frame = 0; director.Phase() != TournamentPhase::Finished && !HasFailure(); ++frame) {
        ASSERT_LT(frame, 400000) << "the tournament stalled with " << director.Remaining()
                                 << " in; the rule in state " << client.rule.m_PokerStatus;
        now += RuleClient::kFrameMs;
        context.tables.Tick();
        for (const Packet& p : Take(me)) {
            if (client.Take(p.id, p.body, PlayerOf(me).userNo)) continue;
            // The lobby's part: back into the tournament channel when the player is still in.
            if (p.id == kTournamentStatus && StateIn(&p) == 5) Feed(me, kTournamentJoin);
        }
        client.Frame();
    }
    EXPECT_EQ(director.Places().size(), 8u);
    EXPECT_GT(client.handEvents, 20);
    EXPECT_GE(client.returns, 1) << "the rule went back to the lobby";
    EXPECT_GE(client.service.CountSent(kChooseDealerRequest), 1) << "the first hand's draw";
    EXPECT_GE(client.service.CountSent(kStartRequest), 1);
    EXPECT_EQ(director.OpenTables(), 0);
}

}  // namespace
