// A dealt card's flight from the deck and its hand-over at the end.
#include "table/screen/card_sprite.h"

#include <gtest/gtest.h>

#include "parts_fakes.h"

namespace {

// Follows a card sprite from the deck to a seat or the board, where it hands itself to the link
// and ends its action. The fake link supplies the own seat, deck point and table state and records
// the hand-over, while the fake images record each drawn tile. Deal starts a flight and Fly draws
// it until the link has received a card. The recorded hand-overs have to be cleared before another
// flight in the same test, or Fly would return without drawing.
class CardSprite : public ::testing::Test, protected PartsFixture {
protected:
    // A sprite that the test owns until it hands itself over.
    CCardSprite* Deal(int card, int target, int slot, int type = 0, int frames = 5) {
        auto* sprite = new CCardSprite(&link, nullptr, card, CCardSprite::kTargetDeck, 0, 1);
        sprite->MoveTo(target, slot, frames, type);
        return sprite;
    }
    // Draws until the sprite is handed over (at most 20 frames).
    int Fly(CCardSprite* sprite) {
        int frames = 0;
        // The condition looks at the link and not at the sprite, because the receiver may already
        // have deleted it.
        while (link.handedCards.empty() && frames < 20) {
            sprite->OnDraw(0, 0);
            ++frames;
        }
        return frames;
    }
};

TEST_F(CardSprite, FlightTilesFollowTheDestinationsScreenPosition) {
    struct Case {
        int myIndex, target, firstTile;
    };
    // With the player on seat 2, seat 2 is position 0 and seat 0 is position 4.
    for (const Case& c : {Case{0, 0, 100}, Case{0, 1, 105}, Case{0, 2, 110}, Case{0, 3, 115},
                          Case{0, 4, 200}, Case{0, 5, 120}, Case{2, 0, 200}, Case{2, 2, 100},
                          Case{0, CCardSprite::kTargetBoard, 205}}) {
        images.tiles.clear();
        link.handedCards.clear();
        link.actionEnds = 0;
        link.myIndex = c.myIndex;
        CCardSprite* sprite = Deal(7, c.target, 0);
        EXPECT_EQ(Fly(sprite), 3);
        // A five-frame flight takes three draws, and the tile number goes up by two with each.
        EXPECT_EQ(images.ids(), std::vector<int>({c.firstTile, c.firstTile + 2, c.firstTile + 4}))
            << c.myIndex << " " << c.target;
        EXPECT_EQ(link.actionEnds, 1);
        EXPECT_EQ(sprite->GetSeat(), c.target);
    }
}

TEST_F(CardSprite, SeenAtAFifthAndTwoFifthsThenAtItsPlace) {
    link.deck = {453, 10};
    CCardSprite* sprite = Deal(13, 0, 1);
    // Seat 0 at position 0: card origin (453, 510), slot 1 is 40 pixels further right.
    const std::vector<std::pair<int, int>> expected = {{461, 110}, {469, 210}, {493, 510}};
    for (const auto& [x, y] : expected) {
        sprite->OnDraw(0, 0);
        EXPECT_EQ(images.tiles.back().x, x);
        EXPECT_EQ(images.tiles.back().y, y);
    }
    EXPECT_EQ(link.handedCards, std::vector<int>({13}));
    EXPECT_EQ(sprite->GetPlace(), 1);
    EXPECT_FALSE(sprite->IsMoving());
}

TEST_F(CardSprite, RowTypesSpaceTheCardsFromSlotZero) {
    struct Case {
        int type, dx;
    };
    // Slot 2 lies two gaps from slot 0 at x 373, so dx is twice the card spacing: type 3 spaces by
    // 45, type 4 by 30.
    for (const Case& c : {Case{3, 90}, Case{4, 60}, Case{5, 144}, Case{6, 96}, Case{7, 72}}) {
        CCardSprite* sprite = Deal(20, CCardSprite::kTargetBoard, 2, c.type);
        Fly(sprite);
        EXPECT_EQ(sprite->Rect().left, 373 + c.dx) << c.type;
        link.handedCards.clear();
    }
}

TEST_F(CardSprite, BadCardsBecomeTheBackAndPlacelessTargetsDoNotMove) {
    // Card 60 is out of range and is replaced by 54, the back.
    CCardSprite sprite(&link, nullptr, 60, 7, 0, 1);
    EXPECT_EQ(sprite.GetCard(), 54);
    LayoutPoint at;
    EXPECT_FALSE(CCardSprite::GetCardSpritePos(link, 7, 0, at));
    EXPECT_FALSE(CCardSprite::GetCardSpritePos(link, -1, 0, at));
    link.myIndex = -1;
    EXPECT_FALSE(CCardSprite::GetCardSpritePos(link, 3, 0, at));
    // The own seat is made valid again so that the table state alone causes the next refusal.
    link.myIndex = 0;
    link.tableState = false;
    EXPECT_FALSE(CCardSprite::GetCardSpritePos(link, 3, 0, at));
    link.tableState = true;
    // No place: the end is the start, and the card still arrives and ends its action.
    link.myIndex = -1;
    CCardSprite* sprite2 = Deal(5, 3, 0);
    EXPECT_EQ(Fly(sprite2), 3);
    EXPECT_EQ(sprite2->Rect().left, link.deck.x);
    EXPECT_EQ(link.actionEnds, 1);
}

TEST_F(CardSprite, WithoutFramesItArrivesInItsFirstFrame) {
    // Zero and negative frame counts have to behave like a flight of one frame.
    for (int frames : {0, -3, 1}) {
        link.handedCards.clear();
        EXPECT_EQ(Fly(Deal(9, 1, 0, 0, frames)), 1) << frames;
    }
}

TEST_F(CardSprite, AReceiverMayDeleteTheSpriteAtOnce) {
    // The receiver now deletes the sprite during the hand-over, so neither OnDraw nor this test
    // may use it afterwards; the action must still end exactly once.
    link.keepHanded = false;
    CCardSprite* sprite = Deal(9, 2, 0);
    EXPECT_EQ(Fly(sprite), 3);
    EXPECT_EQ(link.actionEnds, 1);
}

TEST_F(CardSprite, ArriveNowHandsTheCardOverWithoutAFlight) {
    CCardSprite* sprite = Deal(11, 4, 1);
    sprite->ArriveNow();
    EXPECT_EQ(link.handedCards, std::vector<int>({11}));
    EXPECT_EQ(link.actionEnds, 1);
    // Seat 4 starts at x 725 and slot 1 adds 40.
    EXPECT_EQ(sprite->Rect().left, 725 + 40);
    EXPECT_TRUE(images.tiles.empty());
}

TEST_F(CardSprite, IsShownAndIgnoresTheMouse) {
    CCardSprite sprite(&link, nullptr, 1, 0, 0, 1);
    EXPECT_TRUE(sprite.IsVisible());
    // The point lies just inside seat 0's card place, which starts at (453, 510); the result 0
    // leaves the click unhandled.
    EXPECT_EQ(sprite.OnLButtonDown(460, 520), 0);
    EXPECT_EQ(sprite.OnLButtonUp(460, 520), 0);
    EXPECT_NE(CCardSprite(&link, nullptr, 2, 0, 0, 1).GetId(), sprite.GetId());
}

}  // namespace
