// Minimal tick, notices and table passages of the lobby until they land.
#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "lobby/waiting_room.h"

void CWaitingRoom::OnTick() {
    RequestRefresh();
}

void CWaitingRoom::RequestRefresh() {}

void CWaitingRoom::AddNotice(const char*, int) {}

void CWaitingRoom::GoToDeskTop(int argument) {
    if (CTableLink* table = gClientCore != nullptr ? gClientCore->GetTable() : nullptr) {
        table->OnEnterRoom(argument);
    }
}

void CWaitingRoom::EnterGameRoom(const char*, int, bool eventStatus) {
    SetTraceMessage(eventStatus ? "##PACKET## PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM"
                                : "##PACKET## PID_GAME2C_PROVIDE_GAME_STATUS_HDM");
}

void CWaitingRoom::OnEnterGameRoom() {}

void CWaitingRoom::SetMoneySnapshot(int wins, int losses, std::int64_t money) {
    m_nPreWin = wins;
    m_nPreLose = losses;
    m_PreMoney = money;
}

void CWaitingRoom::OnReturnFromGameRoom() {
    gScreenState = 3;
}

void CWaitingRoom::ShowReturnNotices() {}

void CWaitingRoom::ShowGameEndResult() {}

void CWaitingRoom::SaveScreenshot() {}
