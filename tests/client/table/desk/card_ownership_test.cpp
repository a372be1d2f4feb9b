// Who owns a card sprite once it has arrived: the rule until its next frame, while the screen
// still lists it; refused or not, it leaves the screen and is deleted then, once.
#include "desk_fixture.h"
#include "table/screen/card_sprite.h"

namespace {

class CardOwnership : public DeskFixture {
protected:
    CardOwnership() {
        Enter({{0, 11, "me", 5000}, {1, 12, "bot", 5000}}, 11);
        rule.ClearActions();
    }
    // A dealt card on the screen, arrived at once.
    CCardSprite* Arrive(int card, int target, int slot) {
        auto* sprite = new CCardSprite(&view, nullptr, card, target, slot, 1);
        EXPECT_TRUE(desk.AddSprite(sprite));
        sprite->ArriveNow();
        return sprite;
    }
    bool Listed(const CUIWindow* w) const { return desk.GetRegistry().Contains(w); }
};

TEST_F(CardOwnership, AnAcceptedCardLeavesTheScreenWithTheNextFrame) {
    CCardSprite* sprite = Arrive(5, 1, 0);
    EXPECT_EQ(rule.m_GameStatusHDM.play[1].cards[0], 5);
    EXPECT_TRUE(Listed(sprite));
    rule.OnFrame();
    EXPECT_EQ(desk.GetRegistry().GetCount(), 0);
}

TEST_F(CardOwnership, RefusedCardsStayListedUntilTheNextFrame) {
    // A seat outside the table and a place past the seat's hand.
    CCardSprite* badSeat = Arrive(5, 7, 0);
    CCardSprite* badPlace = Arrive(6, 1, 9);
    EXPECT_TRUE(Listed(badSeat));
    EXPECT_TRUE(Listed(badPlace));
    desk.DrawSprites();
    rule.OnFrame();
    EXPECT_EQ(desk.GetRegistry().GetCount(), 0);
}

TEST_F(CardOwnership, ACardBeyondTheFullRegistryStillLeavesWithTheNextFrame) {
    std::vector<CCardSprite*> sprites;
    for (int i = 0; i < CCardSpriteRegistry::kSlots + 1; ++i) {
        rule.m_GameStatusHDM.play[i % 2].cardCount = 0;
        sprites.push_back(Arrive(1 + i, i % 2, 0));
    }
    for (CCardSprite* s : sprites) EXPECT_TRUE(Listed(s));
    rule.OnFrame();
    EXPECT_EQ(desk.GetRegistry().GetCount(), 0);
}

TEST_F(CardOwnership, ANewHandDeletesTheDrawablesWithoutTheArrivedCardsTwice) {
    Arrive(5, 1, 0);
    auto* flying = new CCardSprite(&view, nullptr, 6, 1, 1, 1);
    ASSERT_TRUE(desk.AddSprite(flying));
    rule.NewGame();
    EXPECT_EQ(desk.GetRegistry().GetCount(), 0);
    EXPECT_EQ(rule.GetCardSpriteCount(), 0);
}

TEST_F(CardOwnership, ABoardCardGoesToTheBoard) {
    Arrive(9, CCardSprite::kTargetBoard, 2);
    EXPECT_EQ(rule.m_GameStatusHDM.board[2], 9);
    rule.OnFrame();
    EXPECT_EQ(desk.GetRegistry().GetCount(), 0);
}

}  // namespace
