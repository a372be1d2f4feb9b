// The ranking answer with its pop-up, and the recharge page.
#include <cstring>
#include <string>

#include "core/app/client_core.h"
#include "core/app/reg_key_holder.h"
#include "core/net/packet_ids.h"
#include "lobby/popups/ranking_popup.h"
#include "lobby/popups/recharge_url.h"
#include "lobby/waiting_room.h"

void CWaitingRoom::OnRecvRanking(const char* body, int bodyLength) {
    if (bodyLength < CRankingData::kSize) {
        SetTraceMessage("ranking of %d bytes dropped", bodyLength);
        return;
    }
    CRankingPopUp popUp;
    popUp.SetData(body);
    if (RunRankingPopUp(popUp) != plat::IDOK) return;
    const char* id = popUp.GetSelectedId();
    if (id == nullptr) return;
    switch (popUp.GetResult()) {
        case CRankingPopUp::kResultViewInfo: {
            // A full 32-byte ID has no room for its end in the request: cut, it could name
            // another player.
            if (strnlen(id, kOtherUserInfoRequestSize) >= kOtherUserInfoRequestSize) {
                SetTraceMessage("ranking: an ID of 32 bytes is not asked for");
                return;
            }
            char request[kOtherUserInfoRequestSize];
            CopyRecordText(request, sizeof request, id);
            Send(PID_C2S_REQUEST_OTHER_USER_INFO, request, sizeof request);
            break;
        }
        case CRankingPopUp::kResultReport:
            ReportChat(id);
            break;
        default:
            break;
    }
}

void CWaitingRoom::OnRechargeButton() {
    // The page lives in the desktop's browser: the lobby goes on running meanwhile. The salt
    // is read at each use and never traced.
    CRegKeyHolder key;
    key.Open();
    const std::string page = key.GetString(kRechargePageSetting, kDefaultRechargePageAddress);
    std::string salt = key.GetString(kRechargeSaltSetting, kDefaultRechargeSalt);
    const int account = gClientCore != nullptr ? gClientCore->GetAccountNumber() : 0;
    const std::string url = RechargeUrl(page, m_UserInfo.m_szID, m_ServerTime, account, salt);
    salt.assign(salt.size(), '\0');
    if (!m_Launcher.openUrl(url)) SetTraceMessage("the recharge page did not open");
}
