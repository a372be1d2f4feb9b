// The ranking, the reports' log, the refills of players with no money and the recharge site
// with its bought chips.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "devserver/http_connection.h"
#include "devserver/lobby/lobby_config.h"
#include "devserver/options.h"
#include "lobby_fixture.h"
#include "temp_folder.h"

namespace {

constexpr std::uint32_t kRankingRequest = 6500000;
constexpr std::uint32_t kRankingAnswer = 6502000;
constexpr std::uint32_t kReportRequest = 6501001;
constexpr std::uint32_t kRefillAnswer = 6100011;
constexpr std::uint32_t kBuyChipAnswer = 6502001;

// A ranking row as written by hand: ID at 33 x row, grade at 363, flag at 374, rank at 396,
// money at 440.
struct Row {
    std::string id;
    int grade;
    std::int32_t rank;
    std::int64_t money;
};
// The answer is stored column by column for eleven rows: 11 x 33 = 363 bytes of IDs, 11 of grades,
// 22 of flags, 44 of ranks and 88 of money make 528. Row 1 thus has its ID at 33, its grade at
// 364, its rank at 400 and its money at 448.
Row RowOf(const Bytes& body, std::size_t row) {
    return {TextAt(body, 33 * row, 33), body.at(363 + row), I32At(body, 396 + 4 * row),
            I64At(body, 440 + 8 * row)};
}

class LobbyRanking : public LobbyFixture {
protected:
    // Logs the user in and then overwrites the money of the stored player, so the start money does
    // not matter to the tests. The login must come first, as the player is then looked up by ID.
    Session& WithMoney(const std::string& id, std::int64_t money) {
        Session& session = InChannel(id, 1);
        context.lobby.FindPlayerById(id)->money = money;
        return session;
    }
};

TEST_F(LobbyRanking, TheTenRichestAndTheAskerAsTheEleventhRow) {
    Session& asker = WithMoney("asker", 5);
    // p0 gets 1,000 and p10 gets 11,000. With tie and asker that makes 13 players, of whom p10
    // down to p2 and tie fill the ten rows; p1, p0 and asker are left out.
    for (int n = 0; n < 11; ++n) WithMoney("p" + std::to_string(n), 1000 * (n + 1));
    WithMoney("tie", 11000);  // as rich as p10: the IDs decide
    Drain({&asker});
    Feed(asker, kRankingRequest);
    const Bytes body = Only(asker, kRankingAnswer);
    ASSERT_EQ(body.size(), 528u);
    const char* order[10] = {"p10", "tie", "p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2"};
    for (int row = 0; row < 10; ++row) {
        const Row r = RowOf(body, row);
        EXPECT_EQ(r.id, order[row]) << row;
        EXPECT_EQ(r.rank, row + 1) << row;
        EXPECT_EQ(r.grade, GradeForMoney(r.money)) << row;
        EXPECT_EQ(I16At(body, 374 + 2 * row), 0) << row;
    }
    EXPECT_EQ(RowOf(body, 0).money, 11000);
    // The asker has row 10 even when outside the first ten, and with the true rank: twelve players
    // are richer, so 13.
    const Row own = RowOf(body, 10);
    EXPECT_EQ(own.id, "asker");
    EXPECT_EQ(own.rank, 13);
    EXPECT_EQ(own.money, 5);
}

// The ranking goes by the stored players, not by open sessions. With two players known, row 2 is
// blank, and the asker stands both in row 1 and again in the asker's own row.
TEST_F(LobbyRanking, PlayersWhoLeftStayRankedWithTheirMoney) {
    Session& gone = WithMoney("gone", 777777);
    gone.OnEnd();
    Session& asker = WithMoney("asker", 10);
    Drain({&asker});
    Feed(asker, kRankingRequest);
    const Bytes body = Only(asker, kRankingAnswer);
    EXPECT_EQ(RowOf(body, 0).id, "gone");
    EXPECT_EQ(RowOf(body, 0).money, 777777);
    EXPECT_EQ(RowOf(body, 1).id, "asker");
    EXPECT_EQ(RowOf(body, 2).id, "");
    EXPECT_EQ(RowOf(body, 10).id, "asker");
    EXPECT_EQ(RowOf(body, 10).rank, 2);
}

TEST_F(LobbyRanking, AReportIsAppendedToTheReportLogByteForByte) {
    TempFolder folder;
    const std::filesystem::path log = folder.path() / "reports";
    ASSERT_TRUE(context.reportLog.Open(log.string()));
    Session& alice = InChannel("alice", 1);
    Bytes first(1572, 0);
    PutText(first, 0, "insults");
    PutText(first, 512, "bob: line\n");
    PutText(first, 1536, "bob");
    Bytes second(1572, 'x');
    Feed(alice, kReportRequest, first);
    Feed(alice, kReportRequest, Bytes(1571, 0));  // too short: dropped
    Feed(alice, kReportRequest, second);
    // The log has not been closed at this point, so a report has to reach the file when it is
    // taken, not when the log closes.
    std::ifstream in(log, std::ios::binary);
    const Bytes written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Two reports of 1,572 bytes follow each other with no separator or length, 3,144 bytes in
    // all.
    EXPECT_EQ(written, Concat({first, second}));
}

// The test lobby with refills of 5,000, at most twice, and a member with no money.
class LobbyRefill : public LobbyFixture {
protected:
    // Appends to the common test lobby a start money of 0 for broke and a refill entry of amount
    // and number of times. Configure runs before the tests log anyone in, so that broke's player
    // is made under the new settings.
    void SetUp() override {
        LobbyFixture::SetUp();
        std::string error;
        std::optional<LobbyConfig> config =
            LobbyConfig::Parse(std::string(kTestLobby) + "money broke 0\nrefill 5000 2\n", error);
        ASSERT_TRUE(config) << error;
        context.lobby.Configure(*config);
    }
    // The refill answer written by hand: count, number, grade, amount at 8.
    static Bytes Refill(int count, int number, int grade, std::int64_t amount) {
        Bytes body(16, 0);
        PutBytes(body, 0, U16(static_cast<std::uint16_t>(count)));
        PutBytes(body, 2, U16(static_cast<std::uint16_t>(number)));
        body[4] = static_cast<unsigned char>(grade);
        PutBytes(body, 8, U64(static_cast<std::uint64_t>(amount)));
        return body;
    }
};

TEST_F(LobbyRefill, APlayerWithNoMoneyIsRefilledALimitedNumberOfTimes) {
    Session& broke = InChannel("broke", 1);
    LobbyPlayer& player = *context.lobby.FindPlayerById("broke");
    Drain({&broke});
    // The second number counts the refills left: 2 are allowed, so 1 after the first and 0 after
    // the second. The third request finds none and gets count 0 and amount 0, with grade 1 for the
    // empty purse.
    const Bytes expected[] = {Refill(1, 1, 1, 5000), Refill(1, 0, 1, 5000), Refill(0, 0, 1, 0)};
    for (const Bytes& want : expected) {
        // Plays the loss of everything, so each entry to the waiting room finds no money.
        player.money = 0;
        Feed(broke, kEnterWaitingRoomRequest);
        const std::vector<Packet> packets = Take(broke);
        ASSERT_FALSE(packets.empty());
        EXPECT_EQ(packets[0].id, kRefillAnswer);
        EXPECT_EQ(packets[0].body, want);
        EXPECT_EQ(Last(packets, kUserListAnswer).empty(), false) << "the lists follow";
    }
    EXPECT_EQ(player.money, 0);
}

TEST_F(LobbyRefill, APlayerWithMoneyGetsNone) {
    Session& rich = InChannel("rich", 1);
    Drain({&rich});
    Feed(rich, kEnterWaitingRoomRequest);
    EXPECT_EQ(Ids(Take(rich)), (std::vector<std::uint32_t>{kRoomListAnswer, kUserListAnswer}));
}

TEST_F(LobbyRanking, WithoutRefillsAPlayerWithNoMoneyIsToldNoneIsLeft) {
    Session& poor = WithMoney("poor", 0);
    Drain({&poor});
    Feed(poor, kEnterWaitingRoomRequest);
    const std::vector<Packet> packets = Take(poor);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets[0].id, kRefillAnswer);
    // Without refills an answer still goes out, with count, number and amount at zero.
    Bytes none(16, 0);
    none[4] = 1;  // the grade of no money
    EXPECT_EQ(packets[0].body, none);
}

TEST(LobbyRefillConfig, TheRefillEntryIsCheckedAndTheDemoRefills) {
    std::string error;
    const LobbyConfig demo = LobbyConfig::Demo();
    EXPECT_EQ(demo.refillAmount, 100000);
    EXPECT_EQ(demo.refillTimes, 3);
    // The refused entries have a zero amount, a negative count, a count past 32,767, the most a
    // signed 16-bit number holds, or too few or too many words.
    for (const char* bad :
         {"refill 0 3", "refill 100 -1", "refill 100 32768", "refill 100", "refill 100 2 more"}) {
        EXPECT_FALSE(LobbyConfig::Parse(std::string("channel 1 8 - One\n") + bad + "\n", error))
            << bad;
    }
}

// ---- the recharge site ----

class RechargeSite : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The signatures below were made with this salt, so it and they must change together.
        context.rechargeSalt = "mqzvantilekr";
        alice = &InChannel("alice", 1);  // account 1
        Drain({alice});
    }
    // Hands the request straight to the HTTP code with no socket. The text is the head without its
    // closing blank line.
    std::string Get(const std::string& target) {
        return AnswerHttpRequest("GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1", context);
    }
    static std::string Status(const std::string& response) {
        return response.substr(0, response.find("\r\n"));
    }
    // alice|42|mqzvantilekr and alice|42|abcdefghijkl, through md5sum.
    const std::string good = "UserAccount=1&TimeStamp=42&Str=D91A42449F20E003F8D2CCA8FA615B3C";
    // A well-formed signature for the same user and time but made with another salt, so it differs
    // from good in nothing but the 32 digits.
    const std::string wrongSalt = "UserAccount=1&TimeStamp=42&Str=6CE51FDFF6F36046A9252BCFDD274E45";
    Session* alice = nullptr;
};

TEST_F(RechargeSite, TheSignedPageOffersItsBuyLinkAndAWrongSignatureIsForbidden) {
    const std::string page = Get("/recharge/client/client_recharge.asp?" + good);
    EXPECT_EQ(Status(page), "HTTP/1.0 200 OK");
    EXPECT_NE(page.find("href=\"/recharge/client/buy_chip.asp?UserAccount=1&amp;TimeStamp=42&amp;"
                        "Str=D91A42449F20E003F8D2CCA8FA615B3C\""),
              std::string::npos)
        << page;
    // Each query spoils one thing: the salt, the account, the time, the signature left out, the
    // whole query left out, and last an account given twice, though its signature is right.
    for (const std::string& bad :
         {wrongSalt, std::string("UserAccount=2&TimeStamp=42&Str=D91A42449F20E003F8D2CCA8FA615B3C"),
          std::string("UserAccount=1&TimeStamp=43&Str=D91A42449F20E003F8D2CCA8FA615B3C"),
          std::string("UserAccount=1&TimeStamp=42"), std::string(""), good + "&UserAccount=1"}) {
        EXPECT_EQ(Status(Get("/recharge/client/client_recharge.asp?" + bad)),
                  "HTTP/1.0 403 Forbidden")
            << bad;
    }
    EXPECT_TRUE(Take(*alice).empty());
}

TEST_F(RechargeSite, TheBuyLinkCreditsThePlayerAndTellsTheClient) {
    LobbyPlayer& player = *context.lobby.FindPlayerById("alice");
    const std::int64_t before = player.money;
    EXPECT_EQ(Status(Get("/recharge/client/buy_chip.asp?" + wrongSalt)), "HTTP/1.0 403 Forbidden");
    EXPECT_TRUE(Take(*alice).empty());
    EXPECT_EQ(player.money, before);

    EXPECT_EQ(Status(Get("/recharge/client/buy_chip.asp?" + good)), "HTTP/1.0 200 OK");
    EXPECT_EQ(player.money, before + 1000000);
    // BUY_CHIP written by hand: grade at 0, the amount at 16.
    Bytes want(24, 0);
    // The grade is that of the balance after the purchase, whereas the field at 16 holds the
    // 1,000,000 bought, not the balance.
    want[0] = static_cast<unsigned char>(GradeForMoney(before + 1000000));
    PutBytes(want, 16, U64(1000000));
    EXPECT_EQ(Only(*alice, kBuyChipAnswer), want);
}

TEST_F(RechargeSite, EachBuyLinkCreditsOnce) {
    LobbyPlayer& player = *context.lobby.FindPlayerById("alice");
    const std::int64_t before = player.money;
    EXPECT_EQ(Status(Get("/recharge/client/buy_chip.asp?" + good)), "HTTP/1.0 200 OK");
    EXPECT_EQ(Ids(Take(*alice)), std::vector<std::uint32_t>{kBuyChipAnswer});
    // Taken again, the same link credits nothing and tells the client nothing; the page
    // itself still opens.
    EXPECT_EQ(Status(Get("/recharge/client/buy_chip.asp?" + good)), "HTTP/1.0 409 Conflict");
    EXPECT_EQ(Status(Get("/recharge/client/client_recharge.asp?" + good)), "HTTP/1.0 200 OK");
    EXPECT_TRUE(Take(*alice).empty());
    EXPECT_EQ(player.money, before + 1000000);
    // A later room list's time signs a new link: alice|43|mqzvantilekr, through md5sum.
    const std::string later = "UserAccount=1&TimeStamp=43&Str=8C8F7AF137D7BBE4624C7E42F13F577C";
    // The new time makes another signature, so this counts as a link not yet taken. The two
    // purchases add up to 2,000,000.
    EXPECT_EQ(Status(Get("/recharge/client/buy_chip.asp?" + later)), "HTTP/1.0 200 OK");
    EXPECT_EQ(Ids(Take(*alice)), std::vector<std::uint32_t>{kBuyChipAnswer});
    EXPECT_EQ(player.money, before + 2000000);
}

TEST_F(RechargeSite, ChipsAreNotBoughtAtATable) {
    // Seated players are refused with the status also used for a taken link, though this link is
    // fresh and its signature good.
    Feed(*alice, kJoinRoomRequest, JoinRoomBody(1));
    Drain({alice});
    EXPECT_EQ(Status(Get("/recharge/client/buy_chip.asp?" + good)), "HTTP/1.0 409 Conflict");
    for (const Packet& p : Take(*alice)) EXPECT_NE(p.id, kBuyChipAnswer);
}

TEST(RechargeOptions, TheSaltIsTwelveLowerCaseLettersAndTheClientsDefault) {
    std::string error;
    const std::optional<ServerOptions> plain = ParseOptions({"--open"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->rechargeSalt, "mqzvantilekr");
    EXPECT_EQ(plain->reportLogFile, "");
    const std::optional<ServerOptions> set = ParseOptions(
        {"--open", "--recharge-salt", "abcdefghijkl", "--report-log", "reports.bin"}, error);
    ASSERT_TRUE(set) << error;
    EXPECT_EQ(set->rechargeSalt, "abcdefghijkl");
    EXPECT_EQ(set->reportLogFile, "reports.bin");
    // Eleven letters, thirteen letters, a capital, and twelve characters of which one is a blank.
    for (const char* bad : {"abcdefghijk", "abcdefghijklm", "Abcdefghijkl", "abcdef ghijk"}) {
        EXPECT_FALSE(ParseOptions({"--open", "--recharge-salt", bad}, error)) << bad;
        EXPECT_EQ(error, "--recharge-salt wants 12 lower-case letters");
    }
}

}  // namespace
