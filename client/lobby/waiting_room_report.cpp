// The report pop-up's openers: the lobby's chat report and every other opener's call.
#include "core/app/client_core.h"
#include "core/widgets/report_lines.h"
#include "lobby/popups/report_popup.h"
#include "lobby/waiting_room.h"

void CWaitingRoom::ReportChat(const char* reportedId) {
    if (m_pChatList == nullptr) return;
    ShowReportPopUp(CollectReportLines(*m_pChatList).c_str(), reportedId);
}

void CWaitingRoom::ShowReportPopUp(const char* chatText, const char* targetId) {
    // One at a time: the previous one goes with its window.
    m_pReportPopUp.reset();
    auto popUp = std::make_unique<CReportPopUp>();
    popUp->SetChatLog(chatText != nullptr ? chatText : "");
    if (targetId != nullptr) popUp->SetTarget(targetId);
    if (!popUp->createModeless()) {
        SetTraceMessage("the report pop-up could not be made");
        return;
    }
    m_pReportPopUp = std::move(popUp);
}
