#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "table/actions/table_action_handler.h"
#include "table/actions/table_effect_starts.h"
#include "table/paint/board_painter.h"
#include "table/paint/seat_painter.h"
#include "table/paint/table_animators.h"
#include "table/paint/table_notices.h"
#include "table/rule/game_rule_hdm.h"
#include "table/screen/chip_stack.h"
#include "table/screen/chip_throw_effect.h"
#include "table/screen/pot_chip_stack.h"
#include "table/screen/table_parts_link.h"

// What the view draws of the table screen itself: its registry of free drawables, its widget
// tree and its parentless panels.
class CDeskLayers {
public:
    virtual ~CDeskLayers() = default;
    virtual void DrawSprites() = 0;
    virtual void DrawWidgetTree() = 0;
    // The sound-option panel, the save-replay prompt, the quick-chat list and the match-game
    // confirm panel.
    virtual void DrawParentlessPanels() = 0;
    virtual bool IsGameInfoPanelShown() const = 0;
    virtual void DrawGameInfoPanel() = 0;
    virtual bool IsControlShown(int id) const = 0;
    // The registry of free drawables: false when it refuses.
    virtual bool AddSprite(CUIWindow* window) = 0;
    virtual bool RemoveSprite(CUIWindow* window) = 0;
    // The winners panel with the six seats' IDs and winner flags; `onClose` runs once.
    virtual void ShowWinnerPanel(const std::string_view ids[6], const bool holdemWinner[6],
                                 int durationMs, std::function<void()> onClose) = 0;
    // The chip board panel (16034) with a tournament's board.
    virtual void ShowChipBoard(const CChipBoardInfo& board) = 0;
};

// The table's picture: it owns the painters, the pot chip stack, the six bet-chip stacks, the
// chip throws and the action handler, and draws the layers of the tick in their fixed order.
// The drawn pieces reach the rule through it, the action rows start their effects through it,
// and the rule's delegated rows reach the handler through it.
class CTableView : public CTablePartsLink, public CTableEffectStarts, public CActionHandlerLink {
public:
    CTableView(CGameRuleHDM& rule, const TableLinks& links);
    ~CTableView() override;
    CTableView(const CTableView&) = delete;
    CTableView& operator=(const CTableView&) = delete;

    // The screen's own layers, set once the screen exists.
    void SetDeskLayers(CDeskLayers* desk) { m_pDesk = desk; }

    // The drawing steps of the tick, between the rule's raise repeat and its wait frames.
    void DrawTable();

    CSeatPainter& Seats() { return m_Seats; }
    CTableNotices& Notices() { return m_Notices; }
    CPotChipStack& PotChipStack() { return m_PotChipStack; }
    CChipThrowEffect& ChipThrows() { return m_ChipThrows; }
    CTableAnimators& Animators() { return m_Animators; }
    CBoardPainter& Board() { return m_Board; }
    CChipStack& BetChipStack(int screenPos);

    // ---- CActionHandlerLink ----
    void StartAction(const CActionInfo& row) override;
    // The pot and the six bet-chip stacks start empty (for the rule and the action rows).
    void ResetChipStacks() override;

    // ---- CTableEffectStarts ----
    void StartCardOpen(int seat, int durationMs, int mode) override;
    void StampPercentFadeIn(int seat) override;
    void StartStreetMarker(int street, int x, int y) override;
    void StartReplayPrompt() override;
    void StartDealerMove(int oldSeat, int newSeat) override;
    void StampMoneySummary() override;
    void StartShortEffect() override;
    void StartPotEffect(int kind) override;
    bool AddSeatEffectA(int seat) override;
    bool AddSeatEffectB(int seat) override;
    void StartResultChain() override;
    void SetRollerDigits(std::int64_t amount, const int xs[8]) override;
    void ClearSeatEffects() override;
    void ClearPotEffect() override;
    void ClearResultEffects() override;
    void ClearPotMarks() override;
    void StartTimedStep(int step, int durationMs) override;
    void StartBoardDelay(int delayMs) override;
    void ShowWinnerPanel(const std::string_view ids[6], const bool holdemWinner[6], int durationMs,
                         std::function<void()> onClose) override;
    void PotStartFly(int steps, int targetX, int targetY) override;
    void PotSetTarget(int split, int x, int y) override;
    void PotSetAmount(std::int64_t amount) override;
    void PotReset() override;
    void ThrowStart(int seat, int kind, std::int64_t amount, bool finishPrevious) override;
    void ThrowFinishSeat(int seat, std::int64_t amount, bool noMoney) override;
    CTablePartsLink& PartsLink() override { return *this; }
    bool AddSprite(CUIWindow* sprite) override;
    void SetShowdownDisplay(bool shown) override;
    void StartMergedReadyPanel() override;
    void ShowChipBoard(const CChipBoardInfo& board) override;
    void StartBlindNotice(std::int64_t ante) override;

    // ---- CTablePartsLink ----
    bool IsTableState() const override;
    int GetScreenPos(int seat) const override;
    LayoutPoint GetDeckPoint() const override;
    void HandOverCard(std::unique_ptr<CArrivedCard> sprite) override;
    void OnActionEnd() override;
    void AddMoneyAction(std::int64_t amount) override;
    std::int64_t GetPotTotal() const override;
    void ClearChipBoardFlag() override;
    void PlayEffect(int id) override;
    void Trace(const char* text) override;
    std::uint32_t FrameTime() const override;
    std::uint32_t SystemTime() const override;
    int Random(int n) override;

protected:
    // The layers, in the order DrawTable calls them; a recording subclass sees that order.
    virtual void DrawBackgroundLayers();  // background, side panels A and B
    virtual void DrawSeats();
    virtual void DrawMyBetAndFadeNotice();
    virtual void DrawCardEffects();
    virtual void DrawHoleCards(bool openAnimationRunning);
    virtual void DrawRoomTitleAndBoard();
    virtual void DrawSprites();
    virtual void DrawPotChips();
    virtual void DrawWinPercent();
    virtual void DrawRaisePanel();
    virtual void DrawSeatStates();
    virtual void DrawChipThrows();
    virtual void DrawPot();
    virtual void DrawMatchRecord();
    virtual void DrawResultEffects();
    virtual void DrawShowdownCards();
    virtual void DrawReplayPrompt();
    virtual void DrawReplaySaved();
    virtual void DrawMatchEffects();
    virtual void DrawObserverOverlay();
    virtual void DrawWidgetTree();
    virtual void DrawSeatEffectFrames();
    virtual void DrawSeatLabelsAndMarks();  // seat labels, own action mark, table effects
    virtual void DrawAwayMark();
    virtual void PlaceTextLayer();
    virtual void DrawParentlessPanels();
    virtual void DrawGameInfoPanel();

    // True while a seat's card-open animation runs (its cards then lie over the buttons).
    virtual bool IsCardOpenRunning() const;
    bool IsBettingStarted() const;
    // What one painter's layer needs to know of another's.
    int PanelAlpha() const;
    bool IsBetEffectRunning() const;
    bool IsDealerMoveRunning() const;
    bool IsPotEffectRunning() const;
    SidePotRows SidePots() const;
    bool IsResultBoardShown() const;

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    CDeskLayers* m_pDesk = nullptr;

private:
    CSeatPainter m_Seats;
    CTableNotices m_Notices;
    CTableAnimators m_Animators;
    CBoardPainter m_Board;
    CPotChipStack m_PotChipStack;
    CChipThrowEffect m_ChipThrows;
    std::array<CChipStack, 6> m_BetChipStacks{};
    // The chip throws' scatter; seeded like the C library's rand().
    std::minstd_rand m_Random{1};
    CTableActionHandler m_Handler;
};
