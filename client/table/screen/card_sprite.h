#pragma once
#include "core/widgets/ui_window.h"
#include "table/screen/table_parts_link.h"
#include "table/screen/tile_draw.h"

// A card that flies from the deck to a seat or to the board when it is dealt, and hands
// itself over when it arrives. Targets: server seats 0 to 5, 6 the deck, 8 the board.
class CCardSprite : public CUIWindow, public CArrivedCard {
public:
    static constexpr int kWidth = 82;
    static constexpr int kHeight = 109;
    static constexpr int kTargetDeck = 6;
    static constexpr int kTargetBoard = 8;

    CCardSprite(CTablePartsLink* link, CUIWindow* parent, int card, int target, int slot,
                int childSlots);
    ~CCardSprite() override;

    // Types 0 and 1 (and the undefined 2) end on the place itself, 3 to 7 on slot 0 moved
    // right by slot x 45, 30, 72, 48 or 36 pixels.
    void MoveTo(int target, int slot, int frames, int moveType);
    void StepMove();
    void DrawCard(std::uint32_t color = kTileOpaque);
    // Ends the flight now: the card is at its place, handed over, and the deal action ends.
    // The sprite belongs to the receiver afterwards.
    void ArriveNow();

    int OnDraw(int a, int b) override;
    int OnLButtonDown(int x, int y) override { return OnClick(x, y); }
    int OnLButtonUp(int x, int y) override { return OnClick(x, y); }
    int OnNotify(CUIWindow*, int, UINotifyParam) override { return 0; }
    int OnClick(int, int) { return 0; }

    int GetCard() const override { return m_nCard; }
    int GetSeat() const override { return m_nTarget; }
    int GetPlace() const override { return m_nSlot; }
    bool IsMoving() const { return m_bMoving; }
    int GetFrameCounter() const { return m_nFrame; }
    void SetOpened() { m_bOpened = true; }
    bool IsOpened() const { return m_bOpened; }

    // The place of a card at a target; false when it has none.
    static bool GetCardSpritePos(const CTablePartsLink& link, int target, int slot,
                                 LayoutPoint& out);

private:
    struct PointF {
        float x = 0;
        float y = 0;
    };
    // The destination becomes the current place and the rectangle jumps to the end point.
    void Land();
    void MoveRectTo(int x, int y);
    // Last thing the sprite does: the receiver may delete it.
    void HandOver();

    CTablePartsLink* m_pLink;
    int m_nCard;
    bool m_bMoving = false;
    bool m_bArrived = false;
    int m_nFrame = 0;
    int m_nFrames = 5;
    int m_nTarget;
    int m_nSlot;
    int m_nDestTarget;
    int m_nDestSlot;
    PointF m_Start;
    PointF m_End;
    PointF m_Current;
    bool m_bOpened = false;
};
