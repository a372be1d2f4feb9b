// The registry of arrived card sprites and the rule's frame steps around it.
#include <memory>
#include <tuple>
#include <vector>

#include "arrived_card_fake.h"
#include "rule_fixture.h"

namespace {

class CardSprites : public RuleFixture {
protected:
    std::unique_ptr<CArrivedCard> Make(int card, int seat, int place) {
        return std::make_unique<FakeArrivedCard>(card, seat, place, &deleted);
    }
    int deleted = 0;
};

TEST_F(CardSprites, AddCardRefusesWhatCannotBeACardOfASeat) {
    struct Refusal {
        int card, seat, place;
    };
    for (const Refusal& r :
         {Refusal{55, 1, 0}, Refusal{53, 1, 0}, Refusal{-1, 1, 0}, Refusal{5, 6, 0},
          Refusal{5, -1, 0}, Refusal{5, 1, 7}, Refusal{5, 1, -1}}) {
        EXPECT_FALSE(rule.AddCard(Make(r.card, r.seat, r.place)))
            << r.card << " " << r.seat << " " << r.place;
    }
    EXPECT_FALSE(rule.AddCard(nullptr));
    EXPECT_EQ(rule.GetCardSpriteCount(), 0);
    EXPECT_TRUE(sound.effects.empty());
}

TEST_F(CardSprites, ArrivedCardsGoIntoTheSeatAndLeaveWithTheNextFrame) {
    ASSERT_TRUE(rule.AddCard(Make(5, 2, 0)));
    ASSERT_TRUE(rule.AddCard(Make(54, 2, 1)));
    EXPECT_EQ(rule.m_GameStatusHDM.play[2].cardCount, 2);
    EXPECT_EQ(rule.m_GameStatusHDM.play[2].cards[0], 5);
    EXPECT_EQ(rule.m_GameStatusHDM.play[2].cards[1], 54);
    EXPECT_EQ(sound.effects, std::vector<int>({41, 41}));
    EXPECT_EQ(rule.GetCardSpriteCount(), 2);
    Frame();
    EXPECT_EQ(rule.GetCardSpriteCount(), 0);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(screen.removedSprites.size(), 2u);
}

// A sprite the full registry cannot hold still takes its card, and leaves the screen with the
// others in the next frame: it was drawn in this one.
TEST_F(CardSprites, FullRegistryKeepsTheSpriteAsideUntilTheNextFrame) {
    for (int i = 0; i < CCardSpriteRegistry::kSlots; ++i) {
        rule.m_GameStatusHDM.play[i % 6].cardCount = 0;
        ASSERT_TRUE(rule.AddCard(Make(1 + i, i % 6, 0)));
    }
    rule.m_GameStatusHDM.play[0].cardCount = 0;
    EXPECT_TRUE(rule.AddCard(Make(40, 0, 0)));
    EXPECT_EQ(rule.m_GameStatusHDM.play[0].cards[0], 40);
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(screen.removedSprites.empty());
    Frame();
    EXPECT_EQ(deleted, CCardSpriteRegistry::kSlots + 1);
    EXPECT_EQ(screen.removedSprites.size(), CCardSpriteRegistry::kSlots + 1u);
}

// A refused sprite is not deleted under the screen's feet: it goes in the next frame, after the
// screen has let go of it.
TEST_F(CardSprites, RefusedSpritesLeaveTheScreenAndAreDeletedInTheNextFrame) {
    std::vector<CArrivedCard*> refused;
    for (auto [card, seat, place] :
         {std::tuple{55, 1, 0}, std::tuple{5, 6, 0}, std::tuple{5, 1, 7}}) {
        auto sprite = Make(card, seat, place);
        refused.push_back(sprite.get());
        EXPECT_FALSE(rule.AddCard(std::move(sprite)));
    }
    EXPECT_EQ(deleted, 0);
    Frame();
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(screen.removedSprites, refused);
    Frame();
    EXPECT_EQ(screen.removedSprites.size(), 3u);
}

TEST_F(CardSprites, TurnTimeOutFoldsOnce) {
    Enter(golden::Status({{1, 11, "a", 5000, 103}, {3, 13, "me", 5000, 103}}), 13);
    rule.ClearActions();
    rule.m_CurBetIndex = 3;
    rule.StartTurnTimer(10000);
    Frames(10000 / kFrameMs - 1);
    EXPECT_TRUE(service.BetCodesSent().empty());
    Frames(2);
    EXPECT_EQ(service.BetCodesSent(), std::vector<int>({2006}));
    EXPECT_EQ(rule.m_nIdleCount, 1);
    Frames(400);
    EXPECT_EQ(service.BetCodesSent().size(), 1u);
}

}  // namespace
