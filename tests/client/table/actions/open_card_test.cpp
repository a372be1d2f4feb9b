// Row 153: a seat's cards open; reveals name the hand, write the replay and voice the hand.
#include "action_fixture.h"
#include "table/actions/result_sounds.h"

namespace {

// K,Q full house over seven cards.
constexpr int kFullHouse[7] = {13, 26, 39, 12, 25, 38, 2};

class OpenCard : public SeatedTable {
protected:
    void SetUp() override {
        SeatedTable::SetUp();
        recorder.street = 3;
        for (int s : {1, 3})
            for (int i = 0; i < 7; ++i) rule.m_SevenCards[s][i] = kFullHouse[i];
    }
};

struct RevealCase {
    int mode;
    int street;
    bool openHandWritten;
    const char* replay;  // "" for none
    int voice;           // -1 for none
};

class Reveals : public OpenCard, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(Reveals, NameTheHandWriteTheReplayAndVoiceIt) {
    const RevealCase& c = GetParam();
    recorder.street = c.street;
    recorder.openHand = c.openHandWritten;
    Run(153, 1, 300, c.mode);
    std::vector<std::string> replay;
    if (*c.replay != 0) replay.push_back(c.replay);
    EXPECT_EQ(recorder.events, replay);
    std::vector<int> voices;
    if (c.voice >= 0) voices.push_back(c.voice);
    EXPECT_EQ(sound.voices, voices);
    EXPECT_EQ(sound.stops, c.mode == 1 || c.mode == 2 ? 1 : 0);
    EXPECT_EQ(effects.calls, std::vector<std::string>({"open 1 300 " + std::to_string(c.mode)}));
    // The hole-card drawing ends the row.
    EXPECT_EQ(Queued(), 1);
    rule.OnActionEnd();
    EXPECT_EQ(Queued(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Reveals,
    ::testing::Values(
        // A full house as the last seat and as an earlier one.
        RevealCase{2, 3, false, "result 4 13:26 K,Q Full House", 108},
        RevealCase{1, 3, false, "result 4 13:26 K,Q Full House", 107},
        // After an all-in reveal, before the river the reveal repeats the open hand.
        RevealCase{1, 2, true, "open-hand 4 13:26 K,Q Full House", 107},
        RevealCase{1, 3, true, "result 4 13:26 K,Q Full House", 107},
        // The all-in reveal names the hand over street + 4 cards: the turn's six.
        RevealCase{3, 2, false, "open-hand 4 13:26 K,Q Full House", -1},
        RevealCase{3, 0, false, "open-hand 4 13:26 K Triple", -1},
        RevealCase{0, 3, false, "", -1}));

TEST_F(OpenCard, AnotherSeatsCardsComeFromTheResultTheOwnStay) {
    rule.m_GameStatusHDM.play[3].cards[0] = 7;
    Run(153, 1, 300, 1);
    Run(153, 3, 300, 1);
    EXPECT_EQ(rule.m_GameStatusHDM.play[1].cards[6], 2);
    EXPECT_EQ(rule.m_GameStatusHDM.play[3].cards[0], 7);
}

TEST_F(OpenCard, TheDealerChoiceOpenPlaysTheFlip) {
    Run(153, 1, 300, 0);
    EXPECT_EQ(sound.effects, std::vector<int>({39}));
}

TEST_F(OpenCard, ASeatOutsideTheTableEndsAtOnce) {
    for (int seat : {-1, 6, 100}) {
        Run(153, seat, 300, 2);
        EXPECT_EQ(Queued(), 0) << seat;
    }
    EXPECT_TRUE(effects.calls.empty());
    EXPECT_TRUE(sound.voices.empty());
}

TEST(RevealVoice, RisesByTwoACategoryAndOneForTheLastSeat) {
    const int expected[10] = {95, 97, 99, 101, 103, 105, 107, 109, 111, 113};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(RevealVoiceOf(c, false), expected[c]) << c;
        EXPECT_EQ(RevealVoiceOf(c, true), expected[c] + 1) << c;
    }
    EXPECT_EQ(RevealVoiceOf(12, false), 113);
    EXPECT_EQ(RevealVoiceOf(-1, false), 95);
}

}  // namespace
