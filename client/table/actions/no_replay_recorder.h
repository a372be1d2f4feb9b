#pragma once
#include "table/rule/table_links.h"

// The recorder of a client that saves no replays: nothing is written, but the replay street
// is kept, since the table's hand names and percentages are counted from it.
class CNoReplayRecorder : public CReplayRecorderLink {
public:
    void ResetRecording() override { m_nStreet = 0; }
    void BeginHand() override { m_nStreet = 0; }
    void JointBlind(int, std::int64_t) override {}
    void BetAction(int, const char*, std::int64_t, std::int64_t) override {}
    void StampActionClock() override {}
    void ChangePot() override {}
    void AllinStatus() override {}
    void Disconnect(int) override {}
    void ShowPercent(int, int) override {}
    int GetStreet() const override { return m_nStreet; }
    void DealCard(int) override {}
    void ChangeStreet(int endedStreet) override {
        if (endedStreet >= 0 && endedStreet <= 2) m_nStreet = endedStreet + 1;
    }
    void OpenHand(int, int, int, const char*) override {}
    void ResultHand(int, int, int, const char*) override {}
    bool HasOpenHand() const override { return false; }
    void BeginResult() override {}
    void ResultWinners(const char* const*, int) override {}
    void ResultMoney(const int*, const std::int64_t[6]) override {}
    void HandRanking(const char*) override {}
    void EndResult() override {}
    bool IsRecording() const override { return false; }

private:
    int m_nStreet = 0;
};
