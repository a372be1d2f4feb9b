// The deal rows: the hole cards' order, a card's flight and hand-over, and a refused sprite.
#include "action_fixture.h"

namespace {

class DealCard : public SeatedTable {
protected:
    // Frames, with the registry drawing its sprites, until the queues are empty.
    void SettleDrawing(int limit = 500) {
        for (int n = 0; n < limit && (Queued() > 0 || rule.GetQueuedPacketCount() > 0); ++n) {
            Frame();
            effects.DrawSprites();
        }
    }
};

TEST_F(DealCard, HoleCardsOfThreeSeatsGoFromTheSeatAfterTheDealerTwice) {
    Enter(golden::Status({{1, 11, "me", 10000}, {4, 14, "d", 10000}, {5, 15, "e", 10000}}), 11);
    Settle();
    EndEveryEffectAtOnce();
    Push(6110001, golden::Start(7, 20, {1, 4, 5}, 4, 5, 1));
    SettleDrawing();
    // Seat 5, the player's own face up, the dealer; twice.
    EXPECT_EQ(parts.handed, std::vector<int>({554, 107, 454, 554, 120, 454}));
    EXPECT_EQ(rule.m_GameStatusHDM.play[1].cards[0], 7);
    EXPECT_EQ(rule.m_GameStatusHDM.play[1].cards[1], 20);
    EXPECT_EQ(rule.m_GameStatusHDM.play[5].cardCount, 2);
    EXPECT_TRUE(effects.sprites.empty());
    // The own cards open with the flip sound, no hand voice.
    EXPECT_TRUE(effects.Called("open 1 300 0"));
    EXPECT_EQ(std::count(sound.effects.begin(), sound.effects.end(), 39), 1);
    for (int voice : sound.voices) EXPECT_FALSE(voice >= 95 && voice <= 114) << voice;
}

TEST_F(DealCard, FliesFiveFramesThenHandsTheCardOverAndEndsOnce) {
    Run(100, 6, 0, 3, 1, 1, 0, 0, 14);
    ASSERT_EQ(effects.sprites.size(), 1u);
    const auto* sprite = dynamic_cast<const CCardSprite*>(effects.sprites[0]);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsOpened());
    for (int frame = 0; frame < 2; ++frame) {
        effects.DrawSprites();
        EXPECT_EQ(Queued(), 1) << frame;
    }
    effects.DrawSprites();
    EXPECT_EQ(parts.handed, std::vector<int>({314}));
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(rule.m_GameStatusHDM.play[3].cards[0], 14);
    // The next frame deletes the arrived sprite.
    Frame();
    EXPECT_EQ(screen.removedSprites.size(), 1u);
}

struct DealCase {
    int card;
    int target, place, mode, boardState;
    const char* replay;  // the recorder's event, "" for none
    int boardStateAfter;
};

class DealCases : public DealCard, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealCases, WritesTheDealEventAndTakesTheBoardState) {
    const DealCase& c = GetParam();
    rule.m_nBoardState = 0;
    Run(100, 6, 0, c.target, c.place, c.mode, c.boardState, 0, c.card);
    std::vector<std::string> expected;
    if (*c.replay != 0) expected.push_back(c.replay);
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(rule.m_nBoardState, c.boardStateAfter);
    const auto* sprite = dynamic_cast<const CCardSprite*>(effects.sprites.at(0));
    EXPECT_EQ(sprite->IsOpened(), c.mode != 0);
    SettleDrawing();
    EXPECT_EQ(parts.handed, std::vector<int>({c.target * 100 + c.card}));
}

INSTANTIATE_TEST_SUITE_P(DealtCards, DealCases,
                         ::testing::Values(DealCase{54, 1, 0, 0, 0, "", 0},
                                           DealCase{14, 3, 0, 1, 0, "deal 14", 0},
                                           DealCase{20, 8, 2, 5, 3, "deal 20", 3},
                                           DealCase{33, 8, 3, 6, 4, "deal 33", 4},
                                           DealCase{53, 8, 4, 7, 0, "", 0}));

TEST_F(DealCard, ASpriteTheRegistryRefusesHandsItsCardOverAtOnce) {
    effects.registryFull = true;
    Run(100, 6, 0, 4, 0, 0, 0, 0, 54);
    EXPECT_EQ(parts.handed, std::vector<int>({454}));
    EXPECT_EQ(rule.m_GameStatusHDM.play[4].cardCount, 1);
    EXPECT_EQ(Queued(), 0);
    EXPECT_TRUE(service.Traced("refused"));
    // The receiver deletes it with the next frame, which also takes the next packet.
    PushProbe();
    Frame();
    EXPECT_EQ(screen.removedSprites.size(), 1u);
    EXPECT_TRUE(ProbeApplied());
}

}  // namespace
