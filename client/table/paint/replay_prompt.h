#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The save-replay prompt's opening animation, which ends by showing the prompt panel 16080,
// and the animation that confirms a saved replay.
class CReplayPrompt {
public:
    static constexpr int kPromptPanel = 16080;
    static constexpr std::uint32_t kStepMs = 81;  // a step lasts at least this

    CReplayPrompt(CGameRuleHDM& rule, const TableLinks& links);

    void StartReplayPrompt();
    void StartReplaySaved();
    void DrawReplayPrompt();
    void DrawReplaySaved();
    bool IsPromptRunning() const { return m_Prompt.active; }
    bool IsSavedRunning() const { return m_Saved.active; }

private:
    struct Record {
        bool active = false;
        int step = 0;
        std::uint32_t lastStep = 0;
    };
    // True when the record's step moved on.
    bool Advance(Record& record);

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    Record m_Prompt;
    Record m_Saved;
};
