// The core's side of the table: packets, keys, the frame and the passage from the lobby.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/widgets/ctrl_rect.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_edit.h"
#include "table/desk/desk_chat.h"
#include "table/desk/desk_top.h"
#include "table/rule/money.h"
#include "table/rule/seat_map.h"

// Without a chat object the line is dropped, not kept for later.
void CDeskTop::AddChatMessage(const char* body, int bodyLength, bool memo, bool own) {
    if (m_pChat) m_pChat->AddChatMessage(body, bodyLength, memo, own);
}

void CDeskTop::SetRoomOwner() {
    m_Rule.m_bRoomOwner = true;
}

void CDeskTop::OnRecvReturnToLobby(const char* body) {
    m_Rule.OnRecvReturnToLobby(body, ReturnToLobbyLayout::kSize);
}

void CDeskTop::PushPacket(std::uint32_t packetId, int length, const char* body) {
    m_Rule.PushPacket(packetId, length, body);
}

void CDeskTop::DispatchKeyDown(int virtualKey) {
    // Modal focus swallows the key: it goes to the focused child, or nowhere when no child has
    // focus, and never reaches the desk's own handler.
    if (m_bModalFocus) {
        if (CUIWindow* focused = GetFocusChild()) focused->OnKeyDown(virtualKey);
        return;
    }
    OnKeyDown(virtualKey);
}

void CDeskTop::ResetWindowModeButton() {
    if (m_pScreenModeButton != nullptr) m_pScreenModeButton->SetImage(-1, 1284, 1285);
}

void CDeskTop::OnFrame() {
    m_Rule.OnFrame();
    m_Rule.DoActions();
}

void CDeskTop::SetMyUserNo(int userNo) {
    m_Rule.m_MyUserNo = userNo;
}

void CDeskTop::InitGameRule(int a, int b) {
    m_Rule.InitGameRule(a != 0, b != 0);
}

void CDeskTop::NewGame() {
    m_Rule.NewGame();
}

void CDeskTop::SetGameStatus(const char* body, int bodyLength, bool eventStatus) {
    // An event room's status is never applied.
    if (eventStatus) return;
    // The buffer starts zeroed and has the full record size, so a short body leaves zeros in the
    // tail and a long one is cut. A null or empty body stores an all-zero record.
    std::array<char, GameStatusLayout::kSize> status{};
    // The length must be tested before the cast: a negative value would turn into a huge size, and
    // min would then pick the whole buffer and read past the body.
    if (body != nullptr && bodyLength > 0)
        std::memcpy(status.data(), body, std::min<std::size_t>(bodyLength, status.size()));
    m_Rule.StoreGameStatus(status.data());
}

// Separate from SetGameStatus, which only stores the record; event rooms skip both steps.
void CDeskTop::ApplyFirstGameStatus(bool eventStatus) {
    if (!eventStatus) m_Rule.OnRecvGameStatusHDM(true, false);
}

void CDeskTop::ClearChatLists() {
    if (m_pChat) m_pChat->ClearChatLists();
}

void CDeskTop::AddOwnSeatMoney(std::int64_t amount, int grade) {
    const int seat = m_Rule.m_MyIndex;
    // The own index may be no valid seat, and then neither money nor grade changes.
    if (!IsSeatIndex(seat)) return;
    GameStatusHead& status = m_Rule.m_GameStatusHDM;
    // The amount is added to the seat's money, while the grade below replaces the old one.
    status.SetSeatUserMoney(seat, SaturatingAdd(status.SeatUserMoney(seat), amount));
    status.SetSeatGrade(seat, grade);
}

int CDeskTop::GetChildWindowRects(plat::Rect* rects, int max) {
    int count = 0;
    // Entries are packed: without a chat edit, control 15022 takes slot 0. With max 1 and both
    // present, only the chat edit is reported.
    if (count < max && m_pChatEdit != nullptr) rects[count++] = m_pChatEdit->Rect();
    if (const RECT* r = GetCtrlRect(15022); r != nullptr && count < max)
        rects[count++] = {r->left, r->top, r->right, r->bottom};
    return count;
}

void CDeskTop::OnMainWindowFocus() {
    if (m_pChatEdit != nullptr && m_pChatEdit->IsVisible()) m_pChatEdit->Edit().Control().focus();
}
