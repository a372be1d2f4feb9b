/*
 * Gives CDeskTop bodies that mostly do nothing: the input and notification handlers return 0, and
 * the setters drop their arguments. A few forward instead: the sprite calls go to m_Registry,
 * DrawWidgetTree to Draw, DrawTable to the view and ExitRoom to RequestExitRoom. Apart from the
 * registry's contents, the one piece of state changed directly here is m_bModalFocus.
 */
#include "table/desk/desk_top.h"

int CDeskTop::CreateControls() {
    return 1;
}
// Can run more than once, as when the table screen and then the desk's own destructor call it: the
// registry nulls each slot it deletes, so a second pass finds nothing.
void CDeskTop::DestroyControls() {
    m_Registry.DeleteAll();
}
CUIWindow* CDeskTop::FindControl(int id) {
    return FindById(id);
}
bool CDeskTop::IsOnMenuButton(int, int) const {
    return false;
}
void CDeskTop::ResetFonts() {}
void CDeskTop::OnExitButton() {}
void CDeskTop::OnAwayButton() {}
void CDeskTop::RequestExitRoom(int, bool) {}
void CDeskTop::SaveReplay() {}
// The flag decides where DispatchKeyDown sends a key: to the focused child while it is set, to the
// desk's own OnKeyDown otherwise.
void CDeskTop::SetModalFocus(bool modal) {
    m_bModalFocus = modal;
}
int CDeskTop::OnMouseMove(int, int) {
    return 0;
}
int CDeskTop::OnLButtonDown(int, int) {
    return 0;
}
int CDeskTop::OnLButtonUp(int, int) {
    return 0;
}
int CDeskTop::OnRButtonDown(int, int) {
    return 0;
}
int CDeskTop::OnRButtonUp(int, int) {
    return 0;
}
int CDeskTop::OnMouseDrag(int, int) {
    return 0;
}
int CDeskTop::OnMouseExtra(int, int) {
    return 0;
}
int CDeskTop::OnLButtonDblClk(int, int) {
    return 0;
}
int CDeskTop::OnMouseWheel(int) {
    return 0;
}
int CDeskTop::OnKeyDown(int) {
    return 0;
}
int CDeskTop::OnNotify(CUIWindow*, int, UINotifyParam) {
    return 0;
}
// A negative seat means no seat, and OnSeatMenu stops on it.
int CDeskTop::FindSeatAt(int, int) const {
    return -1;
}
void CDeskTop::OnSeatMenu(int, int) {}
// On false the window is not in the registry, so DeleteAll will not free it and it stays with the
// caller.
bool CDeskTop::AddSprite(CUIWindow* window) {
    return m_Registry.Add(window);
}
// Only unlinks the window; it is not deleted, so whoever removes it must see to its lifetime.
bool CDeskTop::RemoveSprite(CUIWindow* window) {
    return m_Registry.Remove(window);
}
void CDeskTop::DeleteSprites() {
    m_Registry.DeleteAll();
}
void CDeskTop::DrawSprites() {}
void CDeskTop::DrawWidgetTree() {
    Draw();
}
void CDeskTop::DrawParentlessPanels() {}
// While this is false, the view skips the info panel and the second text layer that follows it.
bool CDeskTop::IsGameInfoPanelShown() const {
    return false;
}
void CDeskTop::DrawGameInfoPanel() {}
void CDeskTop::AddNoticeMessage(const char*, std::uint32_t, int) {}
void CDeskTop::ShowControl(int, bool) {}
void CDeskTop::EnableControl(int, bool) {}
void CDeskTop::SetControlAmount(int, std::int64_t) {}
void CDeskTop::SetControlPlain(int) {}
void CDeskTop::SetControlImages(int, int, int, int) {}
void CDeskTop::ShowBetButtonSet(int) {}
void CDeskTop::ShowGameInfoPanel(int, int) {}
void CDeskTop::HideGameInfoPanel() {}
void CDeskTop::HideChipBoard() {}
bool CDeskTop::IsChipBoardShown() const {
    return false;
}
void CDeskTop::ClearUserList() {}
void CDeskTop::AddUserListRow(const char*, int) {}
void CDeskTop::ShowSeatPanel(int, bool) {}
void CDeskTop::HideRoomButtons() {}
void CDeskTop::ExitRoom(int reason, bool flag) {
    RequestExitRoom(reason, flag);
}
void CDeskTop::RemoveSprite(CArrivedCard*) {}
void CDeskTop::DeleteDrawables() {
    DeleteSprites();
}
bool CDeskTop::IsWindowActive() const {
    return true;
}
void CDeskTop::FlashWindow() {}
void CDeskTop::RestoreWindow() {}
void CDeskTop::ShowTableScreen() {}
void CDeskTop::OnBtnDie(bool) {}
bool CDeskTop::IsControlHeld(int) const {
    return false;
}
void CDeskTop::HideReplayPrompt() {}
// Control comes back from the view during this call, since its layers use the desk for the
// sprites, the widget tree and the panels.
void CDeskTop::DrawTable() {
    m_View.DrawTable();
}
void CDeskTop::AddChatMessage(const char*, bool, bool) {}
void CDeskTop::SetRoomOwner() {}
void CDeskTop::OnRecvReturnToLobby(const char*) {}
void CDeskTop::PushPacket(std::uint32_t, int, const char*) {}
void CDeskTop::DispatchKeyDown(int) {}
void CDeskTop::ResetWindowModeButton() {}
void CDeskTop::OnFrame() {}
void CDeskTop::OnEnterRoom(int) {}
void CDeskTop::SetMyUserNo(int) {}
void CDeskTop::InitGameRule(int, int) {}
void CDeskTop::NewGame() {}
void CDeskTop::SetGameStatus(const char*, int, bool) {}
void CDeskTop::ApplyFirstGameStatus(bool) {}
void CDeskTop::OnLeaveRoom() {}
void CDeskTop::ClearChatLists() {}
void CDeskTop::AddOwnSeatMoney(std::int64_t, int) {}
// Zero tells the caller that no rectangle was written, so the array's contents must not be read.
int CDeskTop::GetChildWindowRects(plat::Rect*, int) {
    return 0;
}
void CDeskTop::OnMainWindowFocus() {}
