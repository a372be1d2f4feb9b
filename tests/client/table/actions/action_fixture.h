#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "recording_effects.h"
#include "rule_fixture.h"
#include "table/actions/table_action_handler.h"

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
