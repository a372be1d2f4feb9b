#pragma once
#include <cstdint>

class CUIWindow;

// What the table's pop-up panels reach on the screen and around it. The table screen
// implements it; tests record.
class CPanelHost {
public:
    virtual ~CPanelHost() = default;
    // `CDeskTop::SetModalFocus`: false gives the keys back to the chat edit.
    virtual void SetModalFocus(bool on) = 0;
    // The screen's focused child; null for none.
    virtual void SetFocusedChild(CUIWindow* child) = 0;
    // The keys go back to the screen's hot keys (`SetFocus` on the main window).
    virtual void FocusMainWindow() = 0;
    // `CDeskTop::SendMacroChat`: one of the quick-chat phrases.
    virtual void SendMacroChat(const char* phrase) = 0;
    // `CDeskTop::SaveReplay`: saves the hand just played and hides the prompt.
    virtual void SaveReplay() = 0;
    // `CGameRuleHDM::CheckExitThenDone`: the winners panel has closed.
    virtual void CheckExitThenDone() = 0;
    // The sound choices take effect: the voices by the "SoundBackground" value
    // (`CSoundSystem::ApplySoundBackground`), the effects switch, the lobby's music wish.
    virtual void ApplySoundBackground(std::uint32_t value) = 0;
    virtual void SetEffectsOn(bool on) = 0;
    virtual void SetMusicWanted(bool wanted) = 0;
    // On: the table music starts about 2,000 ms from now (the rule's `m_MusicStart` := the
    // system clock, `m_bMusicArmed` := true). Off: `CSoundSystem::StopGameRoomBGM` and
    // `m_bMusicArmed` := false.
    virtual void RestartTableMusic(bool on) = 0;
    // `GetFrameTime`.
    virtual std::uint32_t FrameTime() const = 0;
    // `SetTraceMessage`.
    virtual void Trace(const char* text) = 0;
};
