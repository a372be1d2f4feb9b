#pragma once
#include <functional>
#include <map>
#include <vector>

#include "table/rule/action_info.h"
#include "table/rule/table_links.h"

// Stands for the table screen's action handlers in tests: every started row is recorded and
// ended at once, after a number of frames, or never, as the test sets it per code.
class RecordingActionHandler : public CActionHandlerLink {
public:
    static constexpr int kNever = -1;

    // Reports one action's end (`CGameRuleHDM::OnActionEnd`).
    explicit RecordingActionHandler(std::function<void()> endAction = {})
        : m_EndAction(std::move(endAction)) {}
    void SetEndAction(std::function<void()> endAction) { m_EndAction = std::move(endAction); }

    // 0 ends at once (the default), n > 0 after n frames, kNever not at all.
    void EndAfter(int code, int frames) { m_Frames[code] = frames; }
    // Runs when a row of the code starts, before its end is decided.
    void OnStart(int code, std::function<void(const CActionInfo&)> hook) { m_Hooks[code] = hook; }

    void StartAction(const CActionInfo& row) override {
        m_Started.push_back(row);
        if (auto hook = m_Hooks.find(row.code); hook != m_Hooks.end()) hook->second(row);
        const auto it = m_Frames.find(row.code);
        const int frames = it == m_Frames.end() ? 0 : it->second;
        if (frames == 0) {
            End();
        } else if (frames > 0) {
            m_Pending.push_back(frames);
        }
    }
    void ResetChipStacks() override { ++m_nChipStackResets; }

    // One frame: rows whose frames have passed end.
    void Tick() {
        int due = 0;
        for (int& left : m_Pending) due += --left == 0 ? 1 : 0;
        std::erase(m_Pending, 0);
        for (int i = 0; i < due; ++i) End();
    }

    const std::vector<CActionInfo>& Started() const { return m_Started; }
    std::vector<int> StartedCodes() const {
        std::vector<int> codes;
        for (const CActionInfo& row : m_Started) codes.push_back(row.code);
        return codes;
    }
    void ClearStarted() { m_Started.clear(); }
    int ChipStackResets() const { return m_nChipStackResets; }

private:
    void End() {
        if (m_EndAction) m_EndAction();
    }

    std::function<void()> m_EndAction;
    std::map<int, int> m_Frames;
    std::map<int, std::function<void(const CActionInfo&)>> m_Hooks;
    std::vector<CActionInfo> m_Started;
    std::vector<int> m_Pending;
    int m_nChipStackResets = 0;
};
