// The client's game rule, headless in the test, plays a match game against five bots over the
// server's sessions to its result, agreeing with the server's hand trace at every hand packet.
#include "rule_client.h"
#include "temp_folder.h"
#include "mode_lobby.h"

namespace {

constexpr std::uint32_t kMatchJoin = 6401000;
constexpr std::uint32_t kCountEnd = 6401002;
constexpr std::uint32_t kMatchStartCount = 6402005;
constexpr std::uint32_t kMatchResult = 6402003;

using MatchRule = TournamentLobby;

TEST_F(MatchRule, TheClientsRuleAgreesWithTheServerAtEveryHandPacketToTheMatchsResult) {
    Open(
        "room 1 50 match,noquick Match room\nmatch bots=5 window=6000 fee=500 chips=2000 "
        "prize=4000 level=60 "
        "levels=10,20,40,80,160,320,640 count=1",
        BotPlan::Call);
    TempFolder folder;
    const std::string trace = (folder.path() / "trace").string();
    ASSERT_TRUE(context.tables.OpenTrace(trace));
    Session& me = LogIn("rule");
    RuleClient client([&](std::uint32_t id, const Bytes& body) { Feed(me, id, body); }, trace);
    Feed(me, kMatchJoin);
    int results = 0;
    const MatchDirector& matches = *context.matches;
    for (int frame = 0; (matches.Finished().empty() || client.atTable) && !HasFailure(); ++frame) {
        ASSERT_LT(frame, 400000) << "the match stalled; the rule in state "
                                 << client.rule.m_PokerStatus;
        now += RuleClient::kFrameMs;
        context.tables.Tick();
        for (const Packet& p : Take(me)) {
            // Where the client's start count would run out.
            if (p.id == kMatchStartCount) Feed(me, kCountEnd);
            results += p.id == kMatchResult;
            client.Take(p.id, p.body, PlayerOf(me).userNo);
        }
        client.Frame();
    }
    ASSERT_EQ(matches.Finished().size(), 1u);
    const MatchRecord& record = matches.Finished()[0];
    EXPECT_EQ(record.outOrder.size(), 5u);
    EXPECT_GT(client.handEvents, 20);
    EXPECT_EQ(results, record.winner == PlayerOf(me).userNo ? 1 : 0) << "the match money";
    EXPECT_EQ(client.returns, 1) << "back in the lobby";
    EXPECT_GE(client.service.CountSent(kStartRequest), 1);
}

}  // namespace
