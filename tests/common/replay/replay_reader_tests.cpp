/*
 * Checks the reader that turns the XML text of a recorded poker hand into a Replay or into a
 * ReplayError with a line and a cause. One good recording is read field by field; the other inputs
 * are mostly that recording with a piece of text replaced through ReplayWith. The changes cover a
 * hand that ended early, a long table of single faults, and the limits on size and depth.
 */
#include <gtest/gtest.h>

#include "replay/replay_reader.h"
#include "replay_fixture.h"

namespace {

TEST(ReplayReaderTest, ReadsARecordedHand) {
    const auto read = ReadReplay(kShowdownReplay);
    // The error is fetched only when the assertion fails; on a good read std::get would throw.
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).Message();
    const Replay& replay = std::get<Replay>(read);
    EXPECT_EQ(replay.xmlns, "http://corvantile.example/");
    EXPECT_EQ(replay.info.channel, "Rose & Thorn");
    EXPECT_EQ(replay.info.room, "3 Table");
    // The text stays in its CP949 bytes and is not converted, whereas entities such as &lt; are
    // resolved, as the id below shows.
    EXPECT_EQ(replay.info.msg, "\xB0\xCD...");
    EXPECT_EQ(replay.info.bigBlind, 4000);
    EXPECT_FALSE(replay.info.observer);
    ASSERT_EQ(replay.info.players.size(), 2u);
    EXPECT_EQ(replay.info.players[0].id, "amy<");
    EXPECT_EQ(replay.info.players[0].grade, -3);
    EXPECT_EQ(replay.info.players[0].comment, "hi \"all\" & A");
    // Above the 32-bit range, so chips must be held in 64 bits.
    EXPECT_EQ(replay.info.players[1].chips, 9000000000);
    EXPECT_EQ(replay.dealer, 3);
    ASSERT_EQ(replay.events.size(), 11u);
    const ReplayEvent& flop = replay.events[6];
    EXPECT_EQ(flop.kind, ReplayEventKind::Deal);
    EXPECT_EQ(flop.street, ReplayStreet::Flop);
    EXPECT_EQ(flop.cardCount, 3);
    EXPECT_EQ(flop.cards, (std::array<int, 3>{2, 15, 28}));
    EXPECT_EQ(flop.line, 53);
    EXPECT_EQ(replay.events[3].time, 900);
    EXPECT_EQ(replay.events[10].hands, "Two Pair");
    EXPECT_EQ(replay.result.winners, std::vector<std::string>{"amy<"});
    EXPECT_EQ(replay.result.handCards, (std::vector<int>{1, 14, 2, 15, 52}));
    EXPECT_EQ(replay.result.money[3], -4000);
    EXPECT_EQ(replay.result.ranking, "Two Pair");
}

TEST(ReplayReaderTest, ReadsWhatAnEarlyEndAndAnObserverWrite) {
    // A hand won before the flop, watched: hidden hole cards, no winner's cards, two winners.
    std::string text =
        ReplayWith("<option handopen=\"me\" />", "<option handopen=\"none\" user=\"observer\" />");
    // Takes out everything from the flop up to the result, as if the hand had ended before it.
    const std::size_t flop = text.find("\t<flop>");
    text.erase(flop, text.find("\t<result>") - flop);
    text.insert(flop, "\t</preflop>\r\n");
    // A new end tag was just put in before the result, so the first one must go or there would be
    // two. The 13 characters are the tab, the ten of the tag, and the carriage return and line
    // feed.
    text.replace(text.find("\t</preflop>"), 13, "");
    for (auto [from, to] :
         {std::pair{"card=\"1:14\" />", "card=\"0:0\" />"},
          std::pair{"<hand>1:14:2:15:52</hand>", "<hand></hand>"},
          std::pair{"<id>amy&lt;</id>\r\n\t\t\t<hand>", "<id>amy:bob</id>\r\n\t\t\t<hand>"}}) {
        // Replaces the first place found. Each text must occur in the recording, because replace
        // throws when find gives npos.
        text.replace(text.find(from), std::string_view(from).size(), to);
    }
    const auto read = ReadReplay(text);
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).Message();
    const Replay& replay = std::get<Replay>(read);
    EXPECT_TRUE(replay.info.observer);
    // A hidden card is read as 0, which the reader refuses for a card on the board.
    EXPECT_EQ(replay.events[0].cards[0], 0);
    EXPECT_TRUE(replay.result.handCards.empty());
    // One id element names both winners, split at the colon.
    EXPECT_EQ(replay.result.winners, (std::vector<std::string>{"amy", "bob"}));
}

// One replacement in the good recording, and the line and cause the reader must then report.
struct Refusal {
    const char* from;
    const char* to;
    int line;
    const char* cause;
};

const Refusal kRefusals[] = {
    {"<corvantile-replay", "<!DOCTYPE x [<!ENTITY e \"y\">]>\r\n<corvantile-replay", 2,
     "a DOCTYPE is not allowed"},
    {"<title>Corvantile</title>", "<title>&e;</title>", 13, "the entity &e; is not allowed"},
    {"<title>Corvantile</title>", "<title>Corvantile</titel>", 13,
     "the end tag </titel> does not match <title>"},
    {"</corvantile-replay>\r\n", "</corvantile-replay>\r\n<x/>", 77,
     "content after the root element"},
    {"</corvantile-replay>\r\n", "</corvantile-replay>\r\nx", 77, "content after the root element"},
    {"<msg>\xB0\xCD", "<msg>\xB0\x0D", 15, "invalid CP949 text"},
    {"<msg>\xB0\xCD", "<msg>\x80", 15, "invalid CP949 text"},
    {"encoding=\"euc-kr\"", "encoding=\"utf-8\"", 1, "the encoding is not euc-kr"},
    {"<msg>", "<msg><!-- a -- b -->", 15, "\"--\" inside a comment"},
    {"<msg>", "<msg><![CDATA[x]]>", 15, "a CDATA section is not allowed"},
    {"<msg>", "<msg><?pi x?>", 15, "a processing instruction is not allowed"},
    {"\t<turn>", "\t<river>\r\n\t</river>\r\n\t<turn>", 56, "<river> is out of order"},
    {"\t<flop>", "\t<turn>\r\n\t</turn>\r\n\t<flop>", 52, "<turn> is out of order"},
    {"\t<dealer>3</dealer>\r\n", "", 43, "<preflop> is out of order"},
    {"card=\"2:15:28\"", "card=\"2:15\"", 53, "\"2:15\" is not 3 cards"},
    {"card=\"2:15:28\"", "card=\"2:15:28:29\"", 53, "\"2:15:28:29\" is not 3 cards"},
    {"card=\"40\"", "card=\"53\"", 57, "the number \"53\" is outside 0-52"},
    {"card=\"40\"", "card=\"0\"", 57, "the card 0 is no card"},
    {"card=\"40\"", "card=\"28\"", 57, "the card 28 is given twice"},
    {"card=\"40\"", "card=\"14\"", 57, "the card 14 is given twice"},
    {"card=\"52\"/>", "card=\"1\"/>", 60, "the card 1 is given twice"},
    {"number=\"0\" card=\"1:14\" hands", "number=\"0\" card=\"1:13\" hands", 61,
     "the cards of number 0 change"},
    {"<dealer>3</dealer>", "<dealer>6</dealer>", 43, "the number \"6\" is outside 0-5"},
    {"number=\"3\" action=\"call\"", "number=\"-1\" action=\"call\"", 48,
     "the number \"-1\" is outside 0-5"},
    {"<chips>500000</chips>", "<chips>5e5</chips>", 30, "the amount \"5e5\" is no 64-bit decimal"},
    {"money=\"8000\"", "money=\"9223372036854775808\"", 67,
     "the amount \"9223372036854775808\" is no 64-bit decimal"},
    {"<msg>", "<mood/><msg>", 15, "the element <mood> is unknown here"},
    {"action=\"check\"", "action=\"bluff\"", 49, "the action \"bluff\" is unknown"},
    {"action=\"check\"", "action=\"check\" loud=\"1\"", 49,
     "the attribute loud of <player> is unknown"},
    {"<hand>1:14:2:15:52</hand>", "<hand>1:14:2:15</hand>", 66, "the hand is not of five cards"},
    {"\t<result>\r\n", "\t<result>\r\n\t</result>\r\n\t<result>\r\n", 63,
     "<result> has no <winner>"},
};

TEST(ReplayReaderTest, RefusesNamingLineAndCause) {
    for (const Refusal& r : kRefusals) {
        // Each case starts from the good recording, so the one change is what gets refused.
        const auto read = ReadReplay(ReplayWith(r.from, r.to));
        ASSERT_TRUE(std::holds_alternative<ReplayError>(read)) << r.to;
        const ReplayError& error = std::get<ReplayError>(read);
        EXPECT_EQ(error.cause, r.cause) << r.to;
        EXPECT_EQ(error.line, r.line) << r.to;
    }
}

TEST(ReplayReaderTest, RefusesSizeAndDepthBeyondTheLimits) {
    // The added text alone is 1 MiB, so the rest of the recording takes it over the limit.
    std::string big = ReplayWith("<msg>", "<msg>" + std::string(1 << 20, 'x'));
    EXPECT_EQ(std::get<ReplayError>(ReadReplay(big)).cause, "the file is larger than 1 MiB");
    std::string deep = "<corvantile-replay>";
    // Sixteen elements inside the root make 17 levels. No end tags are needed, since the depth is
    // refused before the text runs out.
    for (int i = 0; i < 16; ++i) deep += "<a>";
    EXPECT_EQ(std::get<ReplayError>(ReadReplay(deep)).cause, "elements nested deeper than 16");
    EXPECT_EQ(std::get<ReplayError>(ReadReplay("")).cause, "there is no root element");
}

}  // namespace
