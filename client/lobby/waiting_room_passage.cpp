// The passages between the lobby and a table, and what the way back tells.
#include <cinttypes>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "money_text/format_money.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "lobby/lobby_notice.h"
#include "lobby/popups/exit_popup.h"
#include "lobby/tournament_state.h"
#include "lobby/waiting_room.h"
#include "platform/clock.h"

namespace {

// Takes the player from the lobby to a table and back, then turns the end of the visit into
// notices, an answer to the server and perhaps a result pop-up. The way in stores the record and
// money as a snapshot, and the way back measures the money against it. The two halves meet through
// the table: EnterGameRoom starts its rule, which calls back into OnEnterGameRoom before the game
// status is applied. Without a table the entry is dropped, while the return skips only the table's
// own step.
CTableLink* Table() {
    return gClientCore != nullptr ? gClientCore->GetTable() : nullptr;
}

}  // namespace

void CWaitingRoom::GoToDeskTop(int argument) {
    if (CTableLink* table = Table()) table->OnEnterRoom(argument);
}

void CWaitingRoom::EnterGameRoom(const char* body, int bodyLength, bool eventStatus) {
    SetTraceMessage(eventStatus ? "##PACKET## PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM"
                                : "##PACKET## PID_GAME2C_PROVIDE_GAME_STATUS_HDM");
    // Tested before anything changes, so a dropped status leaves the lobby and its pop-ups as they
    // were.
    CTableLink* table = Table();
    if (table == nullptr) {
        SetTraceMessage("##ERROR## game status without a table: dropped");
        return;
    }
    GoToDeskTop(1);
    CloseEntrancePopUps();
    table->SetMyUserNo(m_UserInfo.m_nUserNo);
    // It switches the client to the table and calls OnEnterGameRoom.
    table->InitGameRule(0, 0);
    table->NewGame();
    // A negative length is passed on as 0. The body has to be handed over before
    // ApplyFirstGameStatus puts it to use.
    table->SetGameStatus(body, bodyLength < 0 ? 0 : bodyLength, eventStatus);
    table->ApplyFirstGameStatus(eventStatus);
    if (gSoundSystem != nullptr) gSoundSystem->StopWaitingMusic();
}

void CWaitingRoom::OnEnterGameRoom() {
    ShowControl(lobby_id::kChatTarget, false);
    ShowControl(lobby_id::kChatEdit, false);
    if (gSoundSystem != nullptr) gSoundSystem->StopWaitingMusic();
    SetGameRoomRegions(false);
    if (CTableLink* table = Table()) table->ClearChatLists();
    // ShowGameEndResult reads this result on the way back; left in place, an earlier game's result
    // could be shown for this visit.
    ClearLastGameResult();
    // The starting point for the money change: it has to be taken before the game moves any money.
    SetMoneySnapshot(m_UserInfo.m_nWin, m_UserInfo.m_nLose, m_UserInfo.m_Money);
}

void CWaitingRoom::SetMoneySnapshot(int wins, int losses, std::int64_t money) {
    m_nPreWin = wins;
    m_nPreLose = losses;
    m_PreMoney = money;
}

void CWaitingRoom::OnReturnFromGameRoom() {
    if (CTableLink* table = Table()) table->OnLeaveRoom();
    ShowControl(lobby_id::kChatTarget, true);
    // Any value but 2 sends the screenshot lines to the lobby's notices instead of the table's.
    gScreenState = 3;
    ClearUserSelection();
    if (gSoundSystem != nullptr) gSoundSystem->StopGameRoomBGM();
    // The waiting music starts again a while after the return.
    m_bMusicStarted = false;
    m_nRoomListEntryTime = plat::tickCount();
    // The list is emptied before the notices below are added, since they are chat lines too.
    if (m_pChatList != nullptr) m_pChatList->DeleteAllRows();
    if (m_pChatEdit != nullptr) m_pChatEdit->SetText("");
    ShowReturnNotices();
    if (m_bBannedForTimeDelay) {
        AddNotice("You are banned due to time delay.", kNoticeInfo);
        // Cleared once told, so the next return does not repeat it.
        m_bBannedForTimeDelay = false;
    }
    ShowGameEndResult();
}

void CWaitingRoom::ShowReturnNotices() {
    SetTraceMessage("###방금전 게임방에서의 손익### g_pUserInfo->m_Money : %" PRId64
                    " , m_PreMoney : %" PRId64,
                    m_UserInfo.m_Money, m_PreMoney);
    char text[64];
    std::snprintf(text, sizeof text, "You have entered Room %d.", m_nLastRoomNo);
    AddNotice(text, kNoticeInfo);
    std::snprintf(text, sizeof text, "You have left Room %d", m_nLastRoomNo);
    AddNotice(text, kNoticeInfo);
    // Tells the player that all the money is gone; a negative sum counts the same as zero.
    if (m_UserInfo.m_Money <= 0) AddNotice("올인되었습니다.", kNoticeInfo);
}

void CWaitingRoom::ShowGameEndResult() {
    // Signed: 10000 at entry and 7500 now give -2500, a loss.
    const std::int64_t moneyChange = m_UserInfo.m_Money - m_PreMoney;
    FocusMainWindow();
    // The decision's parts are independent: a game end without a notice can still send an answer
    // or open the pop-up.
    const GameEndDecision decision =
        DecideGameEndResult(m_LastGameResult.kind, m_LastGameResult.reason, m_bTournamentChannel);
    char money[MONEY_TEXT_SIZE];
    char text[128];
    switch (decision.notice) {
        case GameEndNotice::Win:
            // The notice names a stake entry; the change worked out above goes to the pop-up and
            // to m_GameEndMoneyChange.
            FormatMoneyComma(m_Stakes[3], money, false);
            std::snprintf(text, sizeof text, "you made $%s, and got win", money);
            AddNotice(text, kNoticeInfo);
            break;
        case GameEndNotice::BannedForBetMoney:
            FormatMoneyComma(m_Stakes[0], money, false);
            std::snprintf(text, sizeof text, " you are banned due to lack of bet money $%s.",
                          money);
            AddNotice(text, kNoticeInfo);
            break;
        case GameEndNotice::HalfEntryFeeLost:
            AddNotice("You lost 50% of your entry fee so 1 loss is added to your record.",
                      kNoticeInfo);
            break;
        case GameEndNotice::None:
            break;
    }
    if (decision.tournamentMessage) ShowTXMessage(kTXMessageGameEnd);
    // 0 means that the server expects no packet for this ending.
    if (decision.ack != 0) SendEmpty(decision.ack);
    FocusMainWindow();
    // Kept whether or not a pop-up follows.
    m_GameEnd = decision;
    m_GameEndMoneyChange = moneyChange;
    if (decision.resultPopUpMode != GameEndDecision::kNoPopUp) {
        ShowGameResultPopUp(m_LastGameResult, m_UserInfo.m_Money, moneyChange,
                            decision.resultPopUpMode);
    }
}
