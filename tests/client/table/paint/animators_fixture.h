#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "parts_fakes.h"
#include "table/paint/table_animators.h"
#include "table_harness.h"

// The rule with recording links, the recording image manager and the animators, on clocks the
// test moves. A batch of held rows stands for the actions the effects end.
class AnimatorsTest : public ::testing::Test, public TableHarness {
protected:
    // A code the recording handler starts and never ends.
    static constexpr int kHeldCode = ACTION_CODE_MOVE_DEALER;
    static constexpr int kHeldRows = 4;

    AnimatorsTest() : anims(rule, Links()) {}

    // The player on seat 0, seats 2 and 4 beside it, all in the hand.
    void SeatPlayers() {
        Enter(golden::Status(
                  {{0, 10, "me", 5000, 103}, {2, 12, "b", 5000, 103}, {4, 14, "d", 5000, 103}}),
              10);
        rule.ClearActions();
    }

    // Four started rows, ended only by what the painters report.
    void HoldBatch() {
        handler.EndAfter(kHeldCode, RecordingActionHandler::kNever);
        for (int i = 0; i < kHeldRows; ++i) rule.AddAction(kHeldCode, i == kHeldRows - 1, -1);
        rule.DoActions();
    }
    int Ends() const {
        const CActionQueue& q = rule.GetActionQueue();
        return q.GetCount() == 0 ? kHeldRows : q.GetFinishedCount();
    }

    // Both clocks move on.
    void Advance(std::uint32_t ms) {
        service.frameTime += ms;
        service.systemTime += ms;
    }
    // The tiles drawn by one call.
    template <typename Draw>
    std::vector<RecordingImageManager::Tile> Drawn(Draw draw) {
        globals.images.tiles.clear();
        draw();
        return globals.images.tiles;
    }
    static std::vector<int> Ids(const std::vector<RecordingImageManager::Tile>& tiles) {
        std::vector<int> ids;
        for (const auto& t : tiles) ids.push_back(t.id);
        return ids;
    }
    LayoutPoint SeatPoint(int seat, int point) const {
        return rule.GetPositionLayout().seatLayout[rule.GetScreenPos(seat)].points[point];
    }

    WidgetGlobals globals;
    CTableAnimators anims;
};
