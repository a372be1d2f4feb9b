#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "table/replay/replay_line_writer.h"
#include "table/replay/replay_summary_texts.h"
#include "table/rule/table_links.h"

class CGameRuleHDM;
struct TableLinks;

// Where the recorder keeps its files and what it stamps them with: the run's temp file lies in
// the folder, the replays and their index in its "Replay" subfolder; `xmlns` is the root
// element's namespace; `localTime` gives the save time.
struct ReplayPlace {
    std::filesystem::path folder;
    std::string xmlns;
    std::function<std::tm()> localTime;
};

// The running client's place: the working folder (the program folder), the namespace setting
// "ReplayXmlns" read through CRegKeyHolder (the home page address when it is missing) and the
// local clock.
ReplayPlace ClientReplayPlace();

// Records every hand played at the table into a temp file, one indented CR LF line per event,
// and saves the last hand as a replay file with its summary comment, then rewrites the index.
// It reads the table's state from the rule and reaches the waiting room, the screen's notices
// and the clocks through the rule's links; it keeps only references, so it may be made before
// the rule and the links are.
class CReplayRecorder : public CReplayRecorderLink {
public:
    CReplayRecorder(const CGameRuleHDM& rule, const TableLinks& links,
                    ReplayPlace place = ClientReplayPlace());
    CReplayRecorder(const CReplayRecorder&) = delete;
    CReplayRecorder& operator=(const CReplayRecorder&) = delete;

    void ResetRecording() override;
    void BeginHand() override;
    void JointBlind(int seat, std::int64_t amount) override;
    void BetAction(int seat, const char* actionName, std::int64_t callChips,
                   std::int64_t raiseChips) override;
    void StampActionClock() override;
    void ChangePot() override;
    void AllinStatus() override;
    void Disconnect(int seat) override;
    void ShowPercent(int screenPos, int percent) override;
    int GetStreet() const override { return m_nReplayBetStatus; }
    void DealCard(int card) override;
    void ChangeStreet(int endedStreet) override;
    void OpenHand(int screenPos, int card1, int card2, const char* handName) override;
    void ResultHand(int screenPos, int card1, int card2, const char* handName) override;
    bool HasOpenHand() const override { return m_bReplayOpenHand; }
    void BeginResult() override;
    void ResultWinners(const char* const* ids, int count) override;
    void ResultMoney(const int* best5, const std::int64_t money[6]) override;
    void HandRanking(const char* text) override;
    void EndResult() override;
    bool IsRecording() const override { return m_bReplayRecording; }
    bool SaveReplayFile() override;

    // The run's temp file: "replay_%ld" of the millisecond clock at its first use.
    const std::filesystem::path& GetReplayTempName();
    std::filesystem::path ReplayFolder() const { return m_Place.folder / "Replay"; }

private:
    // One line at the current depth, while a hand is recorded and its root is still open.
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Deeper() { ++m_nReplayDepth; }
    void Shallower() { m_nReplayDepth = m_nReplayDepth > 0 ? m_nReplayDepth - 1 : 0; }
    void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::uint32_t Now() const;
    int Elapsed() const;
    // The screen position of a seat; -1 (with a trace) when the line is to be skipped.
    int LinePosition(int seat, const char* what);
    void WriteHeader();
    void WritePlayer(int pos, int seat);
    void WriteReveal(const char* action, int screenPos, int card1, int card2, const char* handName);
    bool WriteReplayFile(const std::filesystem::path& part, std::string_view body,
                         const std::tm& time);
    void ReportSaved(const std::string& fileName);
    void ReportFailure(const char* why);

    const CGameRuleHDM& m_Rule;
    const TableLinks& m_Links;
    ReplayPlace m_Place;
    CReplayLineWriter m_Writer;
    ReplaySummaryTexts m_ReplaySummary;
    bool m_bReplayRecording = false;
    // The root end tag is written: nothing more until the next hand.
    bool m_bRootClosed = false;
    int m_nReplayDepth = 0;
    int m_nReplayBetStatus = 0;
    std::uint32_t m_nReplayTime = 0;
    int m_ReplayFlop[3] = {};
    int m_nReplayFlopCount = 0;
    bool m_bReplayOpenHand = false;
};
