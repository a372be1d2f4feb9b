// What the panels and the key handler reach on the screen.
#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/sound/sound_system.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_edit.h"
#include "table/desk/desk_chat.h"
#include "table/desk/desk_top.h"
#include "table/panels/one_button_panel.h"
#include "table/panels/quick_chat_list.h"

// While the focus is modal the screen's mouse handlers return early. Switching it on only sets the
// flag; switching it off also gives the focus back to the chat edit.
void CDeskTop::SetModalFocus(bool on) {
    m_bModalFocus = on;
    if (on || m_pChatEdit == nullptr) return;
    // A hidden chat edit takes no focus: the keys stay the table's hot keys.
    if (m_pChatEdit->IsVisible()) m_pChatEdit->Edit().Control().focus();
    // Done for a hidden edit too: it becomes the screen's focus child, though its inner control
    // was not focused.
    SetFocusChild(m_pChatEdit);
}

// The leading :: picks the free function; without it the method would call itself without end.
void CDeskTop::FocusMainWindow() {
    ::FocusMainWindow();
}

void CDeskTop::SendMacroChat(const char* phrase) {
    if (m_pChat) m_pChat->SendMacroChat(phrase);
}

// The prompt is hidden whether or not the save worked, so Space does not save a second time.
void CDeskTop::SaveReplay() {
    // A failed save has said so in the notices; only a saved replay is confirmed.
    if (m_Rule.SaveReplayFile()) m_View.Notices().replay.StartReplaySaved();
    HideReplayPrompt();
}

// The callback is taken out and the member cleared before the call. A callback that opens the
// winner panel again can then store a new one without losing it, and a second call here does
// nothing.
void CDeskTop::CheckExitThenDone() {
    auto onClose = std::move(m_OnWinnerPanelClosed);
    m_OnWinnerPanelClosed = nullptr;
    if (onClose) onClose();
}

void CDeskTop::ApplySoundBackground(std::uint32_t value) {
    if (gSoundSystem != nullptr) gSoundSystem->ApplySoundBackground(value);
}

void CDeskTop::SetEffectsOn(bool on) {
    if (gSoundSystem != nullptr) gSoundSystem->m_bEffectOn = on ? 1 : 0;
}

void CDeskTop::SetMusicWanted(bool wanted) {
    if (gClientCore != nullptr && gClientCore->GetLobby() != nullptr)
        gClientCore->GetLobby()->SetMusicWanted(wanted);
}

// Switching on only arms the music and notes the system time as its start; nothing is played here.
// Switching off also stops the music that is running.
void CDeskTop::RestartTableMusic(bool on) {
    m_Rule.m_bMusicArmed = on;
    m_Rule.m_MusicStart = m_Links.service->SystemTime();
    if (!on && gSoundSystem != nullptr) gSoundSystem->StopGameRoomBGM();
}

std::uint32_t CDeskTop::FrameTime() const {
    return m_Links.service->FrameTime();
}

void CDeskTop::Trace(const char* text) {
    m_Links.service->Trace(text);
}

bool CDeskTop::IsReplayPromptShown() const {
    return m_pReplayPrompt != nullptr && m_pReplayPrompt->IsVisible();
}

// Registered drawables get the key before the children. The child count is read again on each
// round, so the loop keeps to the current number if a key handler changes it.
void CDeskTop::ForwardKey(int virtualKey) {
    m_Registry.ForEach([virtualKey](CUIWindow& w) { w.OnKeyDown(virtualKey); });
    for (int slot = 0; slot < GetChildCount(); ++slot) GetChild(slot)->OnKeyDown(virtualKey);
}

// False for an unknown id and for a control that is not an image button, as well as for a disabled
// one.
bool CDeskTop::IsControlEnabled(int id) const {
    const auto* button = dynamic_cast<const CImageButton*>(FindControl(id));
    return button != nullptr && button->IsButton();
}

const char* CDeskTop::GetQuickChatPhrase(int number) const {
    return CQuickChatList::GetPhrase(number);
}
