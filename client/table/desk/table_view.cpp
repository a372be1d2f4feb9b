#include "table/desk/table_view.h"

#include "core/app/client_core.h"
#include "core/display/ddraw_screen.h"
#include "core/display/draw_command.h"
#include "core/display/image_manager.h"
#include "table/rule/seat_map.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kAwayMarkTile = 1525;
constexpr int kAwayMarkX = 656;
constexpr int kAwayMarkY = 575;

}  // namespace

CTableView::CTableView(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links), m_PotChipStack(this), m_ChipThrows(this) {}

CTableView::~CTableView() = default;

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
    if (!m_Rule.m_bMatchResult) DrawMatchEffects();
    DrawObserverOverlay();
    DrawWidgetTree();
    DrawSeatEffectFrames();
    if (IsCardOpenRunning()) DrawHoleCards(true);
    DrawSeatLabelsAndMarks();
    if (m_Rule.m_bAwayMode) DrawAwayMark();
    PlaceTextLayer();
    if (!IsBettingStarted()) DrawSprites();
    DrawParentlessPanels();
    if (m_pDesk != nullptr && m_pDesk->IsGameInfoPanelShown()) {
        DrawGameInfoPanel();
        PlaceTextLayer();
    }
}

CChipStack& CTableView::BetChipStack(int screenPos) {
    return m_BetChipStacks[IsSeatIndex(screenPos) ? screenPos : 0];
}

void CTableView::ResetChipStacks() {
    m_PotChipStack.Reset();
    for (CChipStack& stack : m_BetChipStacks) stack.Reset();
}

// ---- Layers ----

void CTableView::DrawBackgroundLayers() {}
void CTableView::DrawSeats() {}
void CTableView::DrawMyBetAndFadeNotice() {}
// The card effects are loaded and never started: nothing to draw.
void CTableView::DrawCardEffects() {}
void CTableView::DrawHoleCards(bool) {}
void CTableView::DrawRoomTitleAndBoard() {}

void CTableView::DrawSprites() {
    if (m_pDesk != nullptr) m_pDesk->DrawSprites();
}

void CTableView::DrawPotChips() {
    m_PotChipStack.Draw();
}

void CTableView::DrawWinPercent() {}
void CTableView::DrawRaisePanel() {}
void CTableView::DrawSeatStates() {}

void CTableView::DrawChipThrows() {
    m_ChipThrows.Draw();
}

void CTableView::DrawPot() {}
void CTableView::DrawMatchRecord() {}
void CTableView::DrawResultEffects() {}
void CTableView::DrawShowdownCards() {}
void CTableView::DrawReplayPrompt() {}
void CTableView::DrawReplaySaved() {}
void CTableView::DrawMatchEffects() {}
void CTableView::DrawObserverOverlay() {}

void CTableView::DrawWidgetTree() {
    if (m_pDesk != nullptr) m_pDesk->DrawWidgetTree();
}

void CTableView::DrawSeatEffectFrames() {}
void CTableView::DrawSeatLabelsAndMarks() {}

void CTableView::DrawAwayMark() {
    if (gImageManager != nullptr)
        gImageManager->DrawTile(kAwayMarkTile, kAwayMarkX, kAwayMarkY, kTileOpaque, 1.0f, 1.0f);
}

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
    return false;
}

bool CTableView::IsBettingStarted() const {
    return false;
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

void CTableView::HandOverCard(std::unique_ptr<CArrivedCard> sprite) {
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
    return n > 0 ? static_cast<int>(m_Random() % static_cast<unsigned>(n)) : 0;
}
