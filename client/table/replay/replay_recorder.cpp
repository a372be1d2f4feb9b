#include "table/replay/replay_recorder.h"

#include "table/rule/game_rule_hdm.h"

ReplayPlace ClientReplayPlace() {
    return {};
}

CReplayRecorder::CReplayRecorder(const CGameRuleHDM& rule, const TableLinks& links,
                                 ReplayPlace place)
    : m_Rule(rule), m_Links(links), m_Place(std::move(place)) {}

void CReplayRecorder::ResetRecording() {}
void CReplayRecorder::BeginHand() {}
void CReplayRecorder::JointBlind(int, std::int64_t) {}
void CReplayRecorder::BetAction(int, const char*, std::int64_t, std::int64_t) {}
void CReplayRecorder::StampActionClock() {}
void CReplayRecorder::ChangePot() {}
void CReplayRecorder::AllinStatus() {}
void CReplayRecorder::Disconnect(int) {}
void CReplayRecorder::ShowPercent(int, int) {}
void CReplayRecorder::DealCard(int) {}
void CReplayRecorder::ChangeStreet(int) {}
void CReplayRecorder::OpenHand(int, int, int, const char*) {}
void CReplayRecorder::ResultHand(int, int, int, const char*) {}
void CReplayRecorder::BeginResult() {}
void CReplayRecorder::ResultWinners(const char* const*, int) {}
void CReplayRecorder::ResultMoney(const int*, const std::int64_t[6]) {}
void CReplayRecorder::HandRanking(const char*) {}
void CReplayRecorder::EndResult() {}
bool CReplayRecorder::SaveReplayFile() {
    return false;
}
const std::filesystem::path& CReplayRecorder::GetReplayTempName() {
    return m_TempName;
}
