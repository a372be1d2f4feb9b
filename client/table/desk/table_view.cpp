/*
 * Composes the table picture by running a fixed sequence of layers, and routes calls from the
 * action handler and the chip parts to whichever part holds the state. Seats, notices, animators,
 * board and chip stacks each draw their own share. Where one layer depends on another's effect,
 * the view reads that state and passes it along as an argument. The desk is reached through
 * m_pDesk and may be absent, in which case its layers drop out. Facts about the game, such as
 * whether betting has started, are read from the rule.
 */
#include "table/desk/table_view.h"

#include "core/app/client_core.h"
#include "core/display/ddraw_screen.h"
#include "core/display/draw_command.h"
#include "core/display/image_manager.h"
#include "table/rule/seat_map.h"
#include "table/screen/card_sprite.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kAwayMarkTile = 1525;
constexpr int kAwayMarkX = 656;
constexpr int kAwayMarkY = 575;

}  // namespace

// The rule must be fully constructed before the view, because its chip layout is read in the body
// below. The chip stacks, the throws and the handler receive this view while it is still under
// construction.
CTableView::CTableView(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule),
      m_Links(links),
      m_Seats(rule, links),
      m_Notices(rule, links),
      m_Animators(rule, links),
      m_Board(rule, links),
      m_PotChipStack(this),
      m_ChipThrows(this),
      m_Handler(rule, links, *this) {
    const ChipLayout& chips = rule.GetChipLayout();
    m_PotChipStack.SetPositions(chips.potChip, chips.chipColumn);
    // One bet stack for each of the six screen positions, not server seats. All share the
    // chipColumn value that the pot stack uses.
    for (int p = 0; p < 6; ++p) {
        m_BetChipStacks[p].SetLayout(chips.seatChip[p], chips.seatChipB[p], chips.chipColumn);
        m_BetChipStacks[p].Reset();
    }
}

CTableView::~CTableView() = default;

// The order of calls is the layer order, so moving a line changes what covers what. Hole cards and
// flying sprites each have two possible places, picked by opposite tests on the same state, so
// that a frame draws them once.
void CTableView::DrawTable() {
    DrawBackgroundLayers();
    DrawSeats();
    DrawMyBetAndFadeNotice();
    DrawCardEffects();
    if (!IsCardOpenRunning()) DrawHoleCards(false);
    DrawRoomTitleAndBoard();
    // Flying cards pass under the pot and the panels once the betting has started.
    if (IsBettingStarted()) DrawSprites();
    DrawPotChips();
    DrawWinPercent();
    DrawRaisePanel();
    DrawSeatStates();
    DrawChipThrows();
    DrawPot();
    DrawMatchRecord();
    DrawResultEffects();
    DrawShowdownCards();
    DrawReplayPrompt();
    DrawReplaySaved();
    // The match effects are left out while the rule's match result flag is set.
    if (!m_Rule.m_bMatchResult) DrawMatchEffects();
    DrawObserverOverlay();
    DrawWidgetTree();
    DrawSeatEffectFrames();
    // The second place for the hole cards: while the opening animation runs they come after the
    // widget tree, so the buttons do not cover them.
    if (IsCardOpenRunning()) DrawHoleCards(true);
    DrawSeatLabelsAndMarks();
    if (m_Rule.m_bAwayMode) DrawAwayMark();
    PlaceTextLayer();
    // Before betting starts the flying cards come after the widget tree and the text, instead of
    // under the pot.
    if (!IsBettingStarted()) DrawSprites();
    DrawParentlessPanels();
    // The info panel comes after the first text layer, so a second text command has to follow it
    // for text that belongs above the panel.
    if (m_pDesk != nullptr && m_pDesk->IsGameInfoPanelShown()) {
        DrawGameInfoPanel();
        PlaceTextLayer();
    }
}

// A reference cannot be empty, so a position that IsSeatIndex rejects gives stack 0. A caller with
// a bad position therefore works on the first position's chips and gets no sign of it.
CChipStack& CTableView::BetChipStack(int screenPos) {
    return m_BetChipStacks[IsSeatIndex(screenPos) ? screenPos : 0];
}

// ---- CActionHandlerLink and CTableEffectStarts: one-line forwards ----

void CTableView::StartAction(const CActionInfo& row) {
    // The handler was given this view at construction, so the effects a row starts can come back
    // through the forwards below.
    m_Handler.StartAction(row);
}

void CTableView::StartCardOpen(int seat, int durationMs, int mode) {
    m_Seats.StartCardOpen(seat, durationMs, mode);
}

void CTableView::StampPercentFadeIn(int seat) {
    m_Seats.StampPercentFadeIn(seat);
}

void CTableView::StartStreetMarker(int street, int x, int y) {
    m_Notices.streetMarker.StartStreetMarker(street, x, y);
}

void CTableView::StartReplayPrompt() {
    m_Notices.replay.StartReplayPrompt();
}

void CTableView::StartDealerMove(int oldSeat, int newSeat) {
    m_Animators.StartDealerMove(oldSeat, newSeat);
}

void CTableView::StampMoneySummary() {
    m_Animators.StampMoneySummary();
}

void CTableView::StartShortEffect() {
    m_Animators.StartShortEffect();
}

void CTableView::StartPotEffect(int kind) {
    m_Animators.StartPotEffect(kind);
}

bool CTableView::AddSeatEffectA(int seat) {
    return m_Animators.AddSeatEffectA(seat);
}

bool CTableView::AddSeatEffectB(int seat) {
    return m_Animators.AddSeatEffectB(seat);
}

void CTableView::StartResultChain() {
    m_Animators.StartResultChain();
}

// The array parameter is really a pointer and its length is not checked, so the caller must supply
// eight positions.
void CTableView::SetRollerDigits(std::int64_t amount, const int xs[8]) {
    m_Animators.SetRollerDigits(amount, xs);
}

void CTableView::ClearSeatEffects() {
    m_Animators.ClearSeatEffects();
}

void CTableView::ClearPotEffect() {
    m_Animators.ClearPotEffect();
}

void CTableView::ClearResultEffects() {
    m_Animators.ClearResultEffects();
}

// Unlike the effects cleared above, this state lives in the rule and not in the animators.
void CTableView::ClearPotMarks() {
    m_Rule.ClearPotMembership();
}

void CTableView::StartTimedStep(int step, int durationMs) {
    m_Board.StartTimedStep(step, durationMs);
}

void CTableView::StartBoardDelay(int delayMs) {
    m_Board.StartBoardDelay(delayMs);
}

// Without a desk no panel opens and onClose is discarded uncalled, so a caller must not count on
// it to continue the game.
void CTableView::ShowWinnerPanel(const std::string_view ids[6], const bool holdemWinner[6],
                                 int durationMs, std::function<void()> onClose) {
    if (m_pDesk != nullptr)
        m_pDesk->ShowWinnerPanel(ids, holdemWinner, durationMs, std::move(onClose));
}

void CTableView::PotStartFly(int steps, int targetX, int targetY) {
    m_PotChipStack.StartFly(steps, targetX, targetY);
}

void CTableView::PotSetTarget(int split, int x, int y) {
    m_PotChipStack.SetTarget(split, x, y);
}

void CTableView::PotSetAmount(std::int64_t amount) {
    m_PotChipStack.SetAmount(amount);
}

void CTableView::PotReset() {
    m_PotChipStack.Reset();
}

void CTableView::ThrowStart(int seat, int kind, std::int64_t amount, bool finishPrevious) {
    m_ChipThrows.Start(seat, kind, amount, finishPrevious);
}

void CTableView::ThrowFinishSeat(int seat, std::int64_t amount, bool noMoney) {
    m_ChipThrows.FinishSeat(seat, amount, noMoney);
}

// False when there is no desk or when the desk refuses the sprite. The sprite is then registered
// nowhere and remains the caller's to free.
bool CTableView::AddSprite(CUIWindow* sprite) {
    return m_pDesk != nullptr && m_pDesk->AddSprite(sprite);
}

void CTableView::SetShowdownDisplay(bool shown) {
    m_Seats.SetShowdownDisplay(shown);
}

void CTableView::StartMergedReadyPanel() {
    m_Animators.StartMergedReadyPanel();
}

void CTableView::ShowChipBoard(const CChipBoardInfo& board) {
    if (m_pDesk != nullptr) m_pDesk->ShowChipBoard(board);
}

void CTableView::StartBlindNotice(std::int64_t ante) {
    m_Notices.match.StartBlindNotice(ante);
}

// Covers the pot stack and all bet stacks, but leaves chip throws alone: those have their own
// calls.
void CTableView::ResetChipStacks() {
    m_PotChipStack.Reset();
    for (CChipStack& stack : m_BetChipStacks) stack.Reset();
}

// ---- Layers ----

void CTableView::DrawBackgroundLayers() {
    m_Notices.background.DrawBackground();
    m_Notices.background.DrawSidePanelA();
    m_Notices.background.DrawSidePanelB();
}
void CTableView::DrawSeats() {
    m_Seats.DrawSeats();
}
void CTableView::DrawMyBetAndFadeNotice() {
    m_Notices.background.DrawMyBet();
    m_Notices.streetMarker.DrawFadeNotice();
}
// The card effects are loaded and never started: nothing to draw.
void CTableView::DrawCardEffects() {}
// The flag only chooses between over and under the buttons; both ways use the animators' current
// panel alpha, so the cards follow the panel's fading.
void CTableView::DrawHoleCards(bool openAnimationRunning) {
    if (openAnimationRunning)
        m_Seats.DrawHoleCardsOverButtons(PanelAlpha());
    else
        m_Seats.DrawHoleCardsUnderButtons(PanelAlpha());
}
void CTableView::DrawRoomTitleAndBoard() {
    // The title belongs to the notices and the dealer move to the animators, so the view carries
    // the answer across.
    m_Notices.background.DrawRoomTitle(IsDealerMoveRunning());
    m_Board.DrawBoardCards();
}

void CTableView::DrawSprites() {
    if (m_pDesk != nullptr) m_pDesk->DrawSprites();
}

void CTableView::DrawPotChips() {
    m_PotChipStack.Draw();
}

void CTableView::DrawWinPercent() {
    m_Seats.DrawWinPercent();
}
void CTableView::DrawRaisePanel() {
    // Either of the two pre-fold controls counts as shown. Without a desk the result is false.
    const bool preFoldShown =
        m_pDesk != nullptr && (m_pDesk->IsControlShown(bet_button::kPreFold) ||
                               m_pDesk->IsControlShown(bet_button::kPreFoldOn));
    m_Notices.background.DrawRaisePanel(preFoldShown);
}
void CTableView::DrawSeatStates() {
    m_Seats.DrawSeatStates(IsBetEffectRunning());
}

void CTableView::DrawChipThrows() {
    m_ChipThrows.Draw();
}

void CTableView::DrawPot() {
    m_Notices.pot.DrawPot(IsPotEffectRunning(), SidePots());
}
void CTableView::DrawMatchRecord() {
    m_Notices.match.DrawMatchRecord();
}
void CTableView::DrawResultEffects() {
    m_Animators.DrawResultEffects();
}
void CTableView::DrawShowdownCards() {
    m_Seats.DrawShowdownCards(IsResultBoardShown(),
                              m_pDesk != nullptr && m_pDesk->IsGameInfoPanelShown());
}
void CTableView::DrawReplayPrompt() {
    m_Notices.replay.DrawReplayPrompt();
}
void CTableView::DrawReplaySaved() {
    m_Notices.replay.DrawReplaySaved();
}
void CTableView::DrawMatchEffects() {
    m_Notices.match.DrawMatchEffects(IsResultBoardShown());
}
void CTableView::DrawObserverOverlay() {
    m_Notices.observers.DrawObserverOverlay();
}

void CTableView::DrawWidgetTree() {
    if (m_pDesk != nullptr) m_pDesk->DrawWidgetTree();
}

void CTableView::DrawSeatEffectFrames() {
    m_Animators.DrawSeatEffectFrames();
}
// The seat parts come first and the animators' table effects last, so the effects lie above the
// labels and the action mark.
void CTableView::DrawSeatLabelsAndMarks() {
    m_Seats.DrawSeatLabels();
    m_Seats.DrawMyActionMark();
    m_Animators.DrawTableEffects(m_Rule.m_bPointerOverOwnCards);
}

void CTableView::DrawAwayMark() {
    // The image manager is a global that can be null, and the mark is then skipped for the frame.
    if (gImageManager != nullptr)
        gImageManager->DrawTile(kAwayMarkTile, kAwayMarkX, kAwayMarkY, kTileOpaque, 1.0f, 1.0f);
}

// Queues a text command at the current point of the draw order instead of drawing anything itself.
// It can run twice in a frame, once for the table and once after the info panel.
void CTableView::PlaceTextLayer() {
    if (gDDrawScreen == nullptr) return;
    DrawCommand text;
    text.command = DRAWCMD_TEXT;
    gDDrawScreen->QueueCommand(text);
}

void CTableView::DrawParentlessPanels() {
    if (m_pDesk != nullptr) m_pDesk->DrawParentlessPanels();
}

void CTableView::DrawGameInfoPanel() {
    if (m_pDesk != nullptr) m_pDesk->DrawGameInfoPanel();
}

bool CTableView::IsCardOpenRunning() const {
    return m_Seats.IsCardOpenRunning();
}

// DrawTable asks this twice in a frame, with opposite tests, to place the flying sprites. A change
// of the status between the two would draw them twice or not at all.
bool CTableView::IsBettingStarted() const {
    return m_Rule.m_GameStatusHDM.bettingStarted != 0;
}

int CTableView::PanelAlpha() const {
    return m_Animators.GetPanelAlpha();
}

bool CTableView::IsBetEffectRunning() const {
    return m_Animators.IsBetEffectRunning();
}

bool CTableView::IsDealerMoveRunning() const {
    return m_Animators.IsDealerMoveRunning();
}

bool CTableView::IsPotEffectRunning() const {
    return m_Animators.IsPotEffectRunning();
}

// The values fill the result by position: the side pot state first, then frozen pots 0 and 1.
// Reordering the fields of SidePotRows would need the same change here.
SidePotRows CTableView::SidePots() const {
    return {m_Rule.GetSidePotState(), m_Rule.GetFrozenPot(0), m_Rule.GetFrozenPot(1)};
}

bool CTableView::IsResultBoardShown() const {
    return m_Animators.IsResultBoardShown();
}

// ---- CTablePartsLink ----

bool CTableView::IsTableState() const {
    return gScreenState == 2;
}

int CTableView::GetScreenPos(int seat) const {
    return m_Rule.GetScreenPos(seat);
}

LayoutPoint CTableView::GetDeckPoint() const {
    return m_Rule.GetPositionLayout().deck;
}

// Ownership passes to the rule on both paths and the view keeps no pointer. A card whose seat is
// kTargetBoard goes to the board and any other to AddCard. A null pointer fails the first test
// before GetSeat is called, so it also ends in AddCard.
void CTableView::HandOverCard(std::unique_ptr<CArrivedCard> sprite) {
    if (sprite && sprite->GetSeat() == CCardSprite::kTargetBoard)
        m_Rule.OnEffectMsgBoardCard(std::move(sprite));
    else
        m_Rule.AddCard(std::move(sprite));
}

void CTableView::OnActionEnd() {
    m_Rule.OnActionEnd();
}

void CTableView::AddMoneyAction(std::int64_t amount) {
    m_Rule.AddMoneyAction(amount);
}

std::int64_t CTableView::GetPotTotal() const {
    return m_Rule.m_GameStatusHDM.potTotal;
}

void CTableView::ClearChipBoardFlag() {
    m_Rule.m_bChipBoard = false;
}

void CTableView::PlayEffect(int id) {
    // The sound and service links are used without a null test, unlike m_pDesk, so both must be
    // set before any call gets here.
    m_Links.sound->PlayEffect(id);
}

void CTableView::Trace(const char* text) {
    m_Links.service->Trace(text);
}

std::uint32_t CTableView::FrameTime() const {
    return m_Links.service->FrameTime();
}

std::uint32_t CTableView::SystemTime() const {
    return m_Links.service->SystemTime();
}

int CTableView::Random(int n) {
    // Gives 0 to n - 1: with n 6, a raw value of 20 gives 2. Zero or a negative n gives 0 and
    // draws no number, which also avoids a remainder by zero.
    return n > 0 ? static_cast<int>(m_Random() % static_cast<unsigned>(n)) : 0;
}
