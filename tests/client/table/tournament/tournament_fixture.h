#pragma once
#include <string>
#include <vector>

#include "actions/action_fixture.h"
#include "core/net/packet_ids.h"

// A tournament table before its first hand (`m_nGame` 0, no dealer yet): the player on seat 0
// ("me", 10,000) and "c" on seat 3 (8,000). Entered, settled, the start countdown off and the
// records cleared.
class TournamentTable : public ActionFixture {
protected:
    static constexpr int kExitReserve = 6110006;

    void SetUp() override {
        lobby.tournament = true;
        Enter(TwoSeats(), 10);
        Settle();
        rule.SetStartCountdown(0, false);
        ClearRecords();
    }
    static Body TwoSeats() {
        Body status = golden::Status({{0, 10, "me", 10000}, {3, 13, "c", 8000}});
        status.I32(RoomBriefLayout::kGameCount, 0);
        return status;
    }
    // Frames until the queues are empty, every effect drawn to its end at once.
    void PlayThrough() {
        EndEveryEffectAtOnce();
        for (int n = 0; n < 3000 && (Queued() > 0 || rule.GetQueuedPacketCount() > 0); ++n) {
            Frame();
            effects.DrawSprites();
        }
    }
    // The queued rows, each as its code and, for a deal or an open, its seat.
    std::vector<std::string> QueuedRows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < Queued(); ++i) {
            const CActionInfo& row = rule.GetActionQueue().Row(i);
            std::string line = std::to_string(row.code);
            if (row.code == ACTION_CODE_DEAL_CARD) line += " seat " + std::to_string(row.Arg(3));
            if (row.code == ACTION_CODE_OPEN_CARD) line += " seat " + std::to_string(row.Arg(1));
            if (row.code == ACTION_CODE_WAIT) line += " " + std::to_string(row.Arg(1));
            rows.push_back(line);
        }
        return rows;
    }
    // A packet that shows when it is applied: seat 3 reserves its leave.
    void PushProbe() { Push(kExitReserve, Body(8).I32(0, 13).I32(4, 1)); }
    bool ProbeApplied() const { return rule.m_bExitReserve[3]; }
    std::int64_t Ante() const { return rule.m_GameStatusHDM.Ante(); }
};
