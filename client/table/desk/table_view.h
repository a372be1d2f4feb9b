#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <random>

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
};

// The table's picture: it owns the painters, the pot chip stack, the six bet-chip stacks and
// the chip throws, and draws the layers of the tick in their fixed order. The drawn pieces
// reach the rule through it.
class CTableView : public CTablePartsLink {
public:
    CTableView(CGameRuleHDM& rule, const TableLinks& links);
    ~CTableView() override;
    CTableView(const CTableView&) = delete;
    CTableView& operator=(const CTableView&) = delete;

    // The screen's own layers, set once the screen exists.
    void SetDeskLayers(CDeskLayers* desk) { m_pDesk = desk; }

    // The drawing steps of the tick, between the rule's raise repeat and its wait frames.
    void DrawTable();

    CPotChipStack& PotChipStack() { return m_PotChipStack; }
    CChipThrowEffect& ChipThrows() { return m_ChipThrows; }
    CChipStack& BetChipStack(int screenPos);
    // The pot and the six bet-chip stacks start empty.
    void ResetChipStacks();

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

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    CDeskLayers* m_pDesk = nullptr;

private:
    CPotChipStack m_PotChipStack;
    CChipThrowEffect m_ChipThrows;
    std::array<CChipStack, 6> m_BetChipStacks{};
    // The chip throws' scatter; seeded like the C library's rand().
    std::minstd_rand m_Random{1};
};
