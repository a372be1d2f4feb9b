/*
 * Plays two short tile animations at one spot, each driven by its own record of step and last step
 * time. A start call puts the record at step 0, and the draw calls, made once a frame, paint the
 * step and let Advance move it on when it has lasted long enough. A record that runs past its last
 * step is reset, which makes its draw call return at once.
 */
#include "table/paint/replay_prompt.h"

#include "core/display/image_manager.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kX = 362;
constexpr int kY = 457;
constexpr int kPromptFirstTile = 307;
constexpr int kPromptLastStep = 4;
constexpr int kSavedPromptTile = 316;  // plus the prompt's step, in the first saved steps
constexpr int kSavedPromptSteps = 3;
constexpr int kSavedTile = 313;  // minus the step
constexpr int kSavedLastStep = 5;

}  // namespace

CReplayPrompt::CReplayPrompt(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CReplayPrompt::StartReplayPrompt() {
    m_Prompt = {true, 0, m_Links.service->SystemTime()};
}

void CReplayPrompt::StartReplaySaved() {
    m_Saved = {true, 0, m_Links.service->SystemTime()};
}

bool CReplayPrompt::Advance(Record& record) {
    const std::uint32_t now = m_Links.service->SystemTime();
    // The difference is unsigned, so it stays right when the clock wraps. A late frame moves on
    // one step only, so no tile is skipped.
    if (now - record.lastStep < kStepMs) return false;
    ++record.step;
    record.lastStep = now;
    return true;
}

void CReplayPrompt::DrawReplayPrompt() {
    if (!m_Prompt.active) return;
    gImageManager->DrawTileEx(kPromptFirstTile + m_Prompt.step, kX, kY, kTileOpaque);
    // Steps 0 to 4 draw tiles 307 to 311. Reaching step 5 resets the record, so the panel is shown
    // once for each run.
    if (Advance(m_Prompt) && m_Prompt.step > kPromptLastStep) {
        m_Prompt = {};
        m_Links.screen->ShowControl(kPromptPanel, true);
    }
}

void CReplayPrompt::DrawReplaySaved() {
    if (!m_Saved.active) return;
    if (m_Saved.step < kSavedPromptSteps)
        gImageManager->DrawTileEx(kSavedPromptTile + m_Prompt.step, kX, kY, kTileOpaque);
    gImageManager->DrawTileEx(kSavedTile - m_Saved.step, kX, kY, kTileOpaque);
    if (Advance(m_Saved) && m_Saved.step > kSavedLastStep) m_Saved = {};
}
