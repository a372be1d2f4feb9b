#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rule_fixture.h"
#include "table/actions/table_action_handler.h"
#include "table/screen/card_sprite.h"
#include "table/screen/table_parts_link.h"

// What the card sprites reach: the rule of the harness. A card for a seat goes to the rule;
// a card for the board is kept by number and deleted.
class RulePartsLink : public CTablePartsLink {
public:
    RulePartsLink(CGameRuleHDM& rule, std::function<void(CArrivedCard*)> onHandOver)
        : m_Rule(rule), m_OnHandOver(std::move(onHandOver)) {}
    bool IsTableState() const override { return true; }
    int GetScreenPos(int seat) const override { return m_Rule.GetScreenPos(seat); }
    LayoutPoint GetDeckPoint() const override { return m_Rule.GetPositionLayout().deck; }
    void HandOverCard(std::unique_ptr<CArrivedCard> sprite) override {
        m_OnHandOver(sprite.get());
        handed.push_back(sprite->GetSeat() * 100 + sprite->GetCard());
        if (sprite->GetSeat() != CCardSprite::kTargetBoard) m_Rule.AddCard(std::move(sprite));
    }
    void OnActionEnd() override { m_Rule.OnActionEnd(); }
    void AddMoneyAction(std::int64_t amount) override { m_Rule.AddMoneyAction(amount); }
    std::int64_t GetPotTotal() const override { return m_Rule.m_GameStatusHDM.potTotal; }
    void ClearChipBoardFlag() override {}
    void PlayEffect(int) override {}
    void Trace(const char*) override {}
    std::uint32_t FrameTime() const override { return 0; }
    std::uint32_t SystemTime() const override { return 0; }
    int Random(int) override { return 0; }

    // Target x 100 + card of every card handed over, in order.
    std::vector<int> handed;

private:
    CGameRuleHDM& m_Rule;
    std::function<void(CArrivedCard*)> m_OnHandOver;
};

// The starts, recorded one line each; the seat-effect records can be made busy and the
// sprite registry full. Starts named in `endsAtOnce` end their action as they start, as if
// drawn to their end at once.
class RecordingEffects : public CTableEffectStarts {
public:
    explicit RecordingEffects(CTablePartsLink& parts) : m_Parts(parts) {}
    ~RecordingEffects() override {
        for (CUIWindow* sprite : sprites) delete sprite;
    }

    void StartCardOpen(int seat, int ms, int mode) override { Add("open", {seat, ms, mode}); }
    void StampPercentFadeIn(int seat) override { Add("fade-in", {seat}); }
    void StartStreetMarker(int street, int x, int y) override { Add("marker", {street, x, y}); }
    void StartReplayPrompt() override { Add("prompt"); }
    void StartDealerMove(int from, int to) override { Add("dealer", {from, to}); }
    void StampMoneySummary() override { Add("summary"); }
    void StartShortEffect() override { Add("short"); }
    void StartPotEffect(int kind) override { Add("pot-effect", {kind}); }
    bool AddSeatEffectA(int seat) override {
        Add("seat-a", {seat});
        return !seatEffectsBusy;
    }
    bool AddSeatEffectB(int seat) override {
        Add("seat-b", {seat});
        return !seatEffectsBusy;
    }
    void StartResultChain() override { Add("chain"); }
    void SetRollerDigits(std::int64_t amount, const int xs[8]) override {
        Add("roller", {amount});
        rollerXs.assign(xs, xs + 8);
    }
    void ClearSeatEffects() override { Add("clear-seat-effects"); }
    void ClearPotEffect() override { Add("clear-pot-effect"); }
    void ClearResultEffects() override { Add("clear-result-effects"); }
    void ClearPotMarks() override { Add("clear-pot-marks"); }
    void SetShowdownDisplay(bool shown) override { Add("showdown", {shown ? 1 : 0}); }
    void StartTimedStep(int step, int ms) override { Add("timed-step", {step, ms}); }
    void StartBoardDelay(int ms) override { Add("board-delay", {ms}); }
    void ShowWinnerPanel(const std::string_view ids[6], const bool winner[6], int ms,
                         std::function<void()> onClose) override {
        Add("winners", {ms});
        for (int s = 0; s < 6; ++s) {
            panelIds[s] = std::string(ids[s]);
            panelWinners[s] = winner[s];
        }
        closePanel = std::move(onClose);
    }
    void PotStartFly(int steps, int x, int y) override { Add("fly", {steps, x, y}); }
    void PotSetTarget(int split, int x, int y) override { Add("target", {split, x, y}); }
    void PotSetAmount(std::int64_t amount) override { Add("pot-amount", {amount}); }
    void PotReset() override { Add("pot-reset"); }
    void ThrowStart(int seat, int kind, std::int64_t amount, bool finish) override {
        Add("throw", {seat, kind, amount, finish ? 1 : 0});
    }
    void ThrowFinishSeat(int seat, std::int64_t amount, bool noMoney) override {
        Add("finish", {seat, amount, noMoney ? 1 : 0});
    }
    void ResetChipStacks() override { Add("stacks"); }
    CTablePartsLink& PartsLink() override { return m_Parts; }
    bool AddSprite(CUIWindow* sprite) override {
        Add("sprite");
        if (registryFull) return false;
        sprites.push_back(sprite);
        return true;
    }

    // A sprite that has arrived belongs to the rule from now on.
    void Forget(CArrivedCard* arrived) { std::erase(sprites, dynamic_cast<CUIWindow*>(arrived)); }
    // One frame of the registry's drawing: every sprite steps.
    void DrawSprites() {
        const std::vector<CUIWindow*> now = sprites;
        for (CUIWindow* sprite : now) sprite->OnDraw(0, 0);
    }
    bool Called(const std::string& line) const {
        return std::find(calls.begin(), calls.end(), line) != calls.end();
    }

    std::vector<std::string> calls;
    std::set<std::string> endsAtOnce;
    std::function<void()> endAction;
    std::vector<CUIWindow*> sprites;
    bool seatEffectsBusy = false;
    bool registryFull = false;
    std::vector<int> rollerXs;
    std::string panelIds[6];
    bool panelWinners[6] = {};
    std::function<void()> closePanel;

private:
    void Add(const std::string& name, std::initializer_list<std::int64_t> values = {}) {
        std::string line = name;
        for (std::int64_t v : values) line += " " + std::to_string(v);
        calls.push_back(line);
        if (endsAtOnce.count(name) != 0 && endAction) endAction();
    }

    CTablePartsLink& m_Parts;
};

// The rule harness with the real action handler behind the recording one: every row the rule
// delegates is recorded, then played by `CTableActionHandler`, which alone ends it.
class ActionFixture : public RuleFixture {
protected:
    ActionFixture()
        : parts(rule, [this](CArrivedCard* s) { effects.Forget(s); }),
          effects(parts),
          actions(rule, Links(), effects) {
        effects.endAction = [this] { rule.OnActionEnd(); };
        for (int code :
             {100, 106, 109, 110, 111, 125, 126, 151, 153, 154, 155, 158, 159, 161, 162, 164, 165,
              166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 181, 182, 183, 186}) {
            handler.EndAfter(code, RecordingActionHandler::kNever);
            handler.OnStart(code, [this](const CActionInfo& row) { actions.StartAction(row); });
        }
    }

    // Runs one row alone on an empty queue: queued, started in the next frame.
    void Run(int code, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0, int a5 = 0, int a6 = 0,
             int a7 = 0, int mainArgument = -1) {
        rule.AddAction(code, 1, mainArgument, a1, a2, a3, a4, a5, a6, a7);
        Frame();
    }
    // Every effect ends as it starts: a hand plays through without the painters.
    void EndEveryEffectAtOnce() {
        effects.endsAtOnce = {"open",   "dealer",     "summary",    "short", "pot-effect",
                              "seat-a", "seat-b",     "chain",      "fly",   "pot-amount",
                              "throw",  "timed-step", "board-delay"};
    }
    int Queued() const { return rule.GetActionQueue().GetCount(); }
    // The codes of the queued rows, in order.
    std::vector<int> QueuedCodes() const {
        std::vector<int> codes;
        for (int i = 0; i < Queued(); ++i) codes.push_back(rule.GetActionQueue().Row(i).code);
        return codes;
    }
    void ClearRecords() {
        effects.calls.clear();
        sound.effects.clear();
        sound.voices.clear();
        sound.stops = 0;
        service.sent.clear();
        service.traces.clear();
        recorder.events.clear();
    }

    RulePartsLink parts;
    RecordingEffects effects;
    CTableActionHandler actions;
};

// Seats 1 ("a"), 2 ("b") and the player on seat 3 ("me"), 10,000 each; the player's seat is
// screen position 0, seat 1 position 4, seat 2 position 5. Entered, settled, records cleared.
class SeatedTable : public ActionFixture {
protected:
    static constexpr int kExitReserve = 6110006;

    void SetUp() override {
        Enter(golden::Status({{1, 11, "a", 10000}, {2, 12, "b", 10000}, {3, 13, "me", 10000}}), 13);
        Settle();
        ClearRecords();
    }
    // A packet that shows when it is applied: seat 1 reserves its leave.
    void PushProbe() { Push(kExitReserve, Body(8).I32(0, 11).I32(4, 1)); }
    bool ProbeApplied() const { return rule.m_bExitReserve[1]; }
    void SetLimitMoney(std::int64_t limit) {
        table_wire::WriteI64(rule.m_GameStatusHDM.roomInfo + RoomBriefLayout::kLimitMoney, limit);
    }
};
