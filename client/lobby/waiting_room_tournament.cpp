// The tournament and match-game messages of the lobby. The tournament pop-ups are not here:
// the lobby keeps the type of the message it would show.
#include <cinttypes>

#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "core/util/match_game_notice.h"
#include "lobby/lobby_notice.h"
#include "lobby/tournament_state.h"
#include "lobby/waiting_room.h"

namespace {

constexpr int kTournamentJoined = 1;
constexpr int kTournamentFeeBalance = -10;
constexpr int kTournamentText = -11;
constexpr int kTournamentNotice = -12;
// Own tournament states the join answer looks at.
constexpr int kStateEntryFee = 1;
constexpr int kStateEliminated = 3;
constexpr int kStateEntered = 5;
constexpr int kTournamentRunning = 3;
constexpr int kTournamentVoice = 1;
constexpr int kWinnerPlace = 1;
constexpr std::int8_t kMatchGameEnded = 2;

}  // namespace

void CWaitingRoom::RunTournamentState(int state, bool doubleClick) {
    const TournamentStateStep step = TournamentStateAction(state, doubleClick);
    if (step.request != 0) SendEmpty(step.request);
    if (step.messageType != TournamentStateStep::kNoMessage) m_nTXMessageType = step.messageType;
}

void CWaitingRoom::OnRecvTournamentJoin(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < TournamentJoinAnswer::kSize) {
        SetTraceMessage("##ERROR## tournament join answer of %d bytes dropped", bodyLength);
        return;
    }
    const std::int32_t result = ReadPacketI32(body + TournamentJoinAnswer::kResultOffset);
    m_ServerID = ReadPacketI16(body + TournamentJoinAnswer::kServerIdOffset);
    m_ChannelID = ReadPacketI16(body + TournamentJoinAnswer::kChannelIdOffset);
    ReadRecordText(m_szChannelName, sizeof m_szChannelName,
                   body + TournamentJoinAnswer::kChannelNameOffset,
                   TournamentJoinAnswer::kNameField);
    SetTraceMessage("RetCode:%d", result);
    switch (result) {
        case kTournamentJoined:
            EnterTournamentChannel(ReadPacketI64(body + TournamentJoinAnswer::kMoneyOffset));
            break;
        case kTournamentFeeBalance:
            m_nTXMessageType = kTXMessageFeeBalance;
            break;
        case kTournamentText:
            m_nTXMessageType = kTXMessageText;
            break;
        case kTournamentNotice:
            m_nTXMessageType = kTXMessageNotice;
            break;
        default:
            break;
    }
}

void CWaitingRoom::EnterTournamentChannel(std::int64_t tournamentMoney) {
    SetRoomColumns(true);
    m_bTournamentChannel = true;
    const std::int64_t entryFee = m_TournamentBlock.m_EntryFee;
    if (m_UserInfo.m_TournamentState == kStateEntryFee) {
        // Both records, so the user panel shows what was taken.
        ChangeBothMoney(-entryFee);
        m_UserInfo.m_TournamentState = kStateEntered;
    }
    m_UserInfo.m_TournamentMoney = tournamentMoney;
    m_PanelInfo.m_TournamentMoney = tournamentMoney;
    m_Stakes[1] = entryFee;
    SetTraceMessage("토너먼트 머니 %" PRId64, tournamentMoney);
    ShowRoomList(true);
    ShowControl(lobby_id::kChannelListButton, false);
    ShowControl(lobby_id::kTournamentNotice, true);
    if (gSoundSystem != nullptr) gSoundSystem->PlayVoice(kTournamentVoice);
    SetUserListHeaders(153, 155, 154);
    const int state = m_UserInfo.m_TournamentState;
    if (state == kStateEliminated) {
        ShowGameMessage(nullptr, "토너먼트에 탈락하여 더 이상 \n 게임방에 참가하실 수 없습니다.");
    } else if ((state == kStateEntryFee || state == kStateEntered) &&
               m_TournamentStatus == kTournamentRunning) {
        SetTraceMessage("토너먼트 채널: 머니 %" PRId64, entryFee);
    }
}

void CWaitingRoom::OnRecvTournamentStatus(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < TournamentStatusNotice::kSize) {
        SetTraceMessage("##ERROR## tournament status of %d bytes dropped", bodyLength);
        return;
    }
    const auto state = static_cast<std::int8_t>(body[TournamentStatusNotice::kStateOffset]);
    m_UserInfo.m_TournamentState = state;
    m_TournamentBlock.m_EntryFee = ReadPacketI64(body + TournamentStatusNotice::kEntryFeeOffset);
    SetTraceMessage("토너먼트 상테:%d", state);
    RunTournamentState(state, false);
}

void CWaitingRoom::OnRecvTournamentPrize(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < TournamentPrizeNotice::kSize) {
        SetTraceMessage("##ERROR## tournament prize of %d bytes dropped", bodyLength);
        return;
    }
    const std::int64_t prize = ReadPacketI64(body + TournamentPrizeNotice::kPrizeOffset);
    const std::int32_t place = ReadPacketI32(body + TournamentPrizeNotice::kPlaceOffset);
    SetTraceMessage("나 %d등 했다.", place);
    ChangeBothMoney(prize);
    SetTraceMessage("%s 상금 %" PRId64 " 받았다.", m_UserInfo.m_szID, prize);
    m_UserInfo.m_TournamentState = 0;
    const std::uint8_t request[kUserInfoRequestSize] = {};
    Send(PID_C2S_REQUEST_USER_INFO, request, sizeof request);
    SetTraceMessage("##PACKET## PID_C2S_REQUEST_USER_INFO 요청.");
    if (place != kWinnerPlace) m_nTXMessageType = kTXMessagePrize;
}

void CWaitingRoom::OnRecvMatchGameStatus(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < MatchGameStatusNotice::kSize) {
        SetTraceMessage("##ERROR## match-game status of %d bytes dropped", bodyLength);
        return;
    }
    const std::int32_t status = ReadPacketI32(body + MatchGameStatusNotice::kStatusOffset);
    const std::int32_t minutes = ReadPacketI32(body + MatchGameStatusNotice::kMinutesOffset);
    SetTraceMessage("매치 게임 상태 받음 Status:%d", status);
    m_TournamentBlock.m_MatchGameStatus = static_cast<std::int8_t>(status & 0xFF);
    m_TournamentBlock.m_MatchGameFee = ReadPacketI64(body + MatchGameStatusNotice::kFeeOffset);
    const MatchGameNotices notices = MatchGameStatusNotices(status, minutes);
    for (const std::string& line : notices.lines) AddNotice(line.c_str(), kNoticeMatchGame);
    if (notices.effect && gSoundSystem != nullptr) gSoundSystem->PlayEffect(kMatchGameEffect);
    if (m_TournamentBlock.m_MatchGameStatus == kMatchGameEnded) {
        m_TournamentBlock.m_MatchGameStatus = 0;
    }
}
