/*
 * Flies one dealt card across the table. MoveTo fixes the start and end points, and OnDraw then
 * moves the rectangle, draws the card and raises the frame counter. When the flight is over, Land
 * makes the destination the current place and HandOver gives the sprite itself to the link. Places
 * come from GetCardSpritePos, which turns a server seat into a screen position first, so start,
 * end and landing follow the seating the link reports.
 */
#include "table/screen/card_sprite.h"

#include <memory>

#include "core/display/image_manager.h"

namespace {

int g_nCardSpriteIds = 0;

// Indexed by screen position, not by server seat.
constexpr LayoutPoint kCardOrigins[6] = {{453, 510}, {100, 429}, {100, 245},
                                         {100, 45},  {725, 44},  {725, 233}};
constexpr int kSeatCardStep = 40;
constexpr LayoutPoint kBoardOrigin = {373, 141};
constexpr int kBoardCardStep = 35;
// Move types 3 to 7: the step between the cards of one row.
constexpr int kRowSteps[5] = {45, 30, 72, 48, 36};

}  // namespace

// A card number outside 1 to 54 is kept as 54. When the target has no place, the sprite starts at
// 0, 0.
CCardSprite::CCardSprite(CTablePartsLink* link, CUIWindow* parent, int card, int target, int slot,
                         int childSlots)
    : CUIWindow(childSlots),
      m_pLink(link),
      m_nCard(card >= 1 && card <= 54 ? card : 54),
      m_nTarget(target),
      m_nSlot(slot),
      m_nDestTarget(target),
      m_nDestSlot(slot) {
    SetId(++g_nCardSpriteIds);
    LayoutPoint at;
    if (!GetCardSpritePos(*m_pLink, target, slot, at)) at = {};
    MoveRectTo(at.x, at.y);
    m_Current = {static_cast<float>(at.x), static_cast<float>(at.y)};
    // Shown from the start: the screen draws only the visible entries of its registry.
    SetVisible(true);
    if (parent) parent->AddChild(this);
}

CCardSprite::~CCardSprite() = default;

bool CCardSprite::GetCardSpritePos(const CTablePartsLink& link, int target, int slot,
                                   LayoutPoint& out) {
    if (target >= 0 && target <= 5) {
        if (!link.IsTableState()) return false;
        const int pos = link.GetScreenPos(target);
        if (pos < 0 || pos > 5) return false;
        // Screen position 1 with slot 1 gives x = 100 + 40 = 140 and y = 429.
        out = {kCardOrigins[pos].x + kSeatCardStep * slot, kCardOrigins[pos].y};
        return true;
    }
    if (target == kTargetDeck) {
        out = link.GetDeckPoint();
        return true;
    }
    if (target == kTargetBoard) {
        out = {kBoardOrigin.x + kBoardCardStep * slot, kBoardOrigin.y};
        return true;
    }
    return false;
}

void CCardSprite::MoveRectTo(int x, int y) {
    SetRect(x, y, x + kWidth, y + kHeight);
}

void CCardSprite::MoveTo(int target, int slot, int frames, int moveType) {
    m_nDestTarget = target;
    m_nDestSlot = slot;
    m_bMoving = true;
    m_bArrived = false;
    m_nFrame = 0;
    m_nFrames = frames;
    m_Start = {static_cast<float>(Rect().left), static_cast<float>(Rect().top)};
    m_Current = m_Start;
    // If the target has no place, the end stays at the start and the card lands where it is.
    m_End = m_Start;
    LayoutPoint end;
    // Type 4 to slot 2 ends 2 x 30 = 60 pixels right of the target's slot 0.
    if (moveType >= 3 && moveType <= 7) {
        if (GetCardSpritePos(*m_pLink, target, 0, end))
            m_End = {static_cast<float>(end.x + slot * kRowSteps[moveType - 3]),
                     static_cast<float>(end.y)};
    } else if (GetCardSpritePos(*m_pLink, target, slot, end)) {
        m_End = {static_cast<float>(end.x), static_cast<float>(end.y)};
    }
}

void CCardSprite::Land() {
    m_nTarget = m_nDestTarget;
    m_nSlot = m_nDestSlot;
    m_bMoving = false;
    m_Current = m_End;
    MoveRectTo(static_cast<int>(m_End.x), static_cast<int>(m_End.y));
}

void CCardSprite::StepMove() {
    if (!m_bMoving) return;
    // OnDraw adds 2 per draw, so with 5 frames the draws see 0, 2 and 4: two steps of a fifth of
    // the way, then Land covers the rest.
    if (m_nFrame < m_nFrames - 1) {
        if (m_Start.x == m_End.x && m_Start.y == m_End.y) return;
        m_Current.x += (m_End.x - m_Start.x) / static_cast<float>(m_nFrames);
        m_Current.y += (m_End.y - m_Start.y) / static_cast<float>(m_nFrames);
        MoveRectTo(static_cast<int>(m_Current.x), static_cast<int>(m_Current.y));
        return;
    }
    Land();
    // Handed over once the frame's drawing is done (OnDraw).
    m_bArrived = m_pLink->IsTableState();
}

void CCardSprite::DrawCard(std::uint32_t color) {
    if (!gImageManager) return;
    const bool seat = m_nDestTarget >= 0 && m_nDestTarget <= 5;
    // Targets that are not seats get 6, which no branch below matches, so they keep tile 205.
    // Position 2 gives 100 + 10 = 110.
    const int pos = seat ? m_pLink->GetScreenPos(m_nDestTarget) : 6;
    int tile = 205;
    if (pos >= 0 && pos <= 3)
        tile = 100 + 5 * pos;
    else if (pos == 4)
        tile = 200;
    else if (pos == 5)
        tile = 120;
    gImageManager->DrawTileEx(tile + m_nFrame, Rect().left, Rect().top, color);
}

int CCardSprite::OnDraw(int, int) {
    if (m_pLink->IsTableState()) StepMove();
    DrawCard();
    m_nFrame += 2;
    if (m_bArrived) HandOver();
    return 0;
}

// Needs an earlier MoveTo, since Land copies m_End, which is 0, 0 until then.
void CCardSprite::ArriveNow() {
    Land();
    HandOver();
}

void CCardSprite::HandOver() {
    m_bArrived = false;
    // Taken before ownership passes on, because the sprite may be gone when OnActionEnd is called.
    // The unique_ptr adopts this, so a sprite has to be created with new.
    CTablePartsLink* link = m_pLink;
    link->HandOverCard(std::unique_ptr<CArrivedCard>(this));
    link->OnActionEnd();
}
