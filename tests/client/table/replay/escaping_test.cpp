// Texts from outside the client as they reach a replay: escaped, cleaned and bounded, and the
// file still reads back.
#include <variant>

#include "replay/fixtures/replay_table.h"
#include "replay/replay_reader.h"

namespace {

constexpr std::int64_t kMoney[6] = {};

enum class Source { Channel, Id, Comment };

struct EscapeCase {
    Source source;
    std::string text;
    std::string line;     // the line of the saved file that carries it
    std::string summary;  // the winner's summary line when the text is an ID, else ""
};

class Escaping : public ReplayTable, public ::testing::WithParamInterface<EscapeCase> {
protected:
    // Seat 1's ID (and so the winner) or comment, or the channel, from the case.
    void PlayHandWith(const EscapeCase& c) {
        Body status = ThreeSeats();
        std::string winner = "a<b";
        if (c.source == Source::Channel) lobby.channelName = c.text;
        if (c.source == Source::Id) {
            status.Text(144 + 160 + 4, std::string(33, '\0')).Text(144 + 160 + 4, c.text);
            winner = c.text;
        }
        if (c.source == Source::Comment) {
            status.Text(144 + 160 + 37, std::string(24, '\0')).Text(144 + 160 + 37, c.text);
        }
        StartHand(status);
        const char* ids[1] = {winner.c_str()};
        recorder.BeginResult();
        recorder.ResultWinners(ids, 1);
        recorder.ResultMoney(nullptr, kMoney);
        recorder.HandRanking("Draw");
        recorder.EndResult();
    }
};

bool HasLine(const std::string& text, const std::string& line) {
    return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST_P(Escaping, IsEscapedCleanedAndReadsBack) {
    const EscapeCase& c = GetParam();
    PlayHandWith(c);
    ASSERT_TRUE(recorder.SaveReplayFile());
    const std::string saved = ReadAll(SavedFile());
    EXPECT_TRUE(HasLine(saved, c.line)) << saved;
    if (!c.summary.empty()) {
        EXPECT_TRUE(HasLine(saved, c.summary)) << saved;
    }
    ExpectReadable(SavedFile());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Escaping,
    ::testing::Values(
        EscapeCase{Source::Channel, "<&>\"' x",
                   "\t\t<channel>&lt;&amp;&gt;&quot;&apos; x</channel>", ""},
        EscapeCase{Source::Channel, "ro\x01se\x7F\tx", "\t\t<channel>rosex</channel>", ""},
        // A lead byte without its trail goes alone; a whole double-byte character stays.
        EscapeCase{Source::Channel, "a\xB0 b\xB0\xC1", "\t\t<channel>a b\xB0\xC1</channel>", ""},
        EscapeCase{Source::Id, "x</id><y", "\t\t\t\t<id>x&lt;/id&gt;&lt;y</id>", "x</id><y"},
        // In the summary comment nothing may end it: "--" becomes "-_".
        EscapeCase{Source::Id, "a--->b", "\t\t\t\t<id>a---&gt;b</id>", "a-_->b"},
        EscapeCase{Source::Id, "\xB0\xC1\x01\xB0", "\t\t\t\t<id>\xB0\xC1</id>", "\xB0\xC1"},
        EscapeCase{Source::Comment, "--></comment>&",
                   "\t\t\t\t<comment>--&gt;&lt;/comment&gt;&amp;</comment>", ""},
        // The comment field is 24 bytes with no room for its end: it is read within them.
        EscapeCase{Source::Comment, std::string(24, 'c'),
                   "\t\t\t\t<comment>" + std::string(24, 'c') + "</comment>", ""}));

TEST_F(Escaping, NamespaceSettingIsEscapedToo) {
    ReplayPlace place = Place(folder.path());
    place.xmlns = "http://x.example/?a=1&b=\"2\"<";
    CReplayRecorder other(rule, links, place);
    StartHand();
    other.ResetRecording();
    other.BeginHand();
    const char* winner = "me";
    other.BeginResult();
    other.ResultWinners(&winner, 1);
    other.ResultMoney(nullptr, kMoney);
    other.HandRanking("Draw");
    other.EndResult();
    ASSERT_TRUE(other.SaveReplayFile());
    const std::string saved = ReadAll(SavedFile());
    EXPECT_TRUE(HasLine(
        saved, "<corvantile-replay xmlns=\"http://x.example/?a=1&amp;b=&quot;2&quot;&lt;\">"))
        << saved;
    ExpectReadable(SavedFile());
}

}  // namespace
