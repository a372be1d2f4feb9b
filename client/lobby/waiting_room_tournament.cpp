// The tournament and match-game messages of the lobby, and the tournament pop-ups they show.
#include <cinttypes>

#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "core/util/match_game_notice.h"
#include "lobby/lobby_notice.h"
#include "lobby/tournament/tx_lobby_data.h"
#include "lobby/tournament_state.h"
#include "lobby/waiting_room.h"
#include "platform/clock.h"

namespace {

// Handles the tournament and match-game packets. Each receiver drops a missing or short body
// before it reads at fixed offsets, then updates the user's record or the tournament block and
// shows what follows from it. The block carries values between packets: the entry fee stored by a
// status packet is what joining the channel later takes off. The pop-ups form one set, built when
// first needed and refilled for each showing; code that merely closes or steps them leaves a set
// not yet built alone.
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
    // One state can both send a request and show a message; 0 and kNoMessage switch off either
    // half.
    if (step.request != 0) SendEmpty(step.request);
    if (step.messageType != TournamentStateStep::kNoMessage) ShowTXMessage(step.messageType);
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
            // The money field is read for this result alone; the refusals below only pick a
            // message.
            EnterTournamentChannel(ReadPacketI64(body + TournamentJoinAnswer::kMoneyOffset));
            break;
        case kTournamentFeeBalance:
            ShowTXMessage(kTXMessageFeeBalance);
            break;
        case kTournamentText:
            ShowTXMessage(kTXMessageText);
            break;
        case kTournamentNotice:
            ShowTXMessage(kTXMessageNotice);
            break;
        // An unknown code leaves its trace line above and shows nothing.
        default:
            break;
    }
}

void CWaitingRoom::EnterTournamentChannel(std::int64_t tournamentMoney) {
    SetRoomColumns(true);
    m_bTournamentChannel = true;
    const std::int64_t entryFee = m_TournamentBlock.m_EntryFee;
    // The fee is taken in this state only, and the state moves on at once, so a second join answer
    // does not charge again. A fee of 5000 changes both records by -5000.
    if (m_UserInfo.m_TournamentState == kStateEntryFee) {
        // Both records, so the user panel shows what was taken.
        ChangeBothMoney(-entryFee);
        m_UserInfo.m_TournamentState = kStateEntered;
    }
    // The client's own record and the panel's copy are separate, and DrawMyInfo draws the copy;
    // both have to be written.
    m_UserInfo.m_TournamentMoney = tournamentMoney;
    m_PanelInfo.m_TournamentMoney = tournamentMoney;
    m_Stakes[1] = entryFee;
    SetTraceMessage("토너먼트 머니 %" PRId64, tournamentMoney);
    ShowRoomList(true);
    ShowControl(lobby_id::kChannelListButton, false);
    ShowControl(lobby_id::kTournamentNotice, true);
    if (gSoundSystem != nullptr) gSoundSystem->PlayVoice(kTournamentVoice);
    SetUserListHeaders(153, 155, 154);
    // Read after the fee step, so a player who has just paid counts as entered here.
    const int state = m_UserInfo.m_TournamentState;
    // An eliminated player still gets the channel and its room list, with a message that the game
    // rooms are closed to him.
    if (state == kStateEliminated) {
        ShowGameMessage(nullptr, "토너먼트에 탈락하여 더 이상 \n 게임방에 참가하실 수 없습니다.");
    } else if ((state == kStateEntryFee || state == kStateEntered) &&
               m_TournamentStatus == kTournamentRunning) {
        CTXPopUpSet& popUps = GetTXPopUps();
        // The warning gives way to the waiting pop-up shown below.
        if (popUps.warning.IsShown()) popUps.warning.ClosePopUp(CTXPopUp::kResultOk);
        const CTXStartExData data = TXEntranceData(m_TournamentBlock);
        // StepEntranceTitle moves the title for this type only.
        popUps.startEx.m_nMessageType = CTXStartEx::kTypeWaiting;
        popUps.startEx.SetData(&data, sizeof data);
        // ForgetTournamentStateAfterEntrance looks at this mark: if it were off, the own
        // tournament state would be reset to 0 there.
        popUps.startEx.SetNeverShown(true);
        ShowTXPopUp(popUps.startEx);
        SetTraceMessage("토너먼트 채널: 머니 %" PRId64, entryFee);
    }
}

void CWaitingRoom::OnRecvTournamentStatus(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < TournamentStatusNotice::kSize) {
        SetTraceMessage("##ERROR## tournament status of %d bytes dropped", bodyLength);
        return;
    }
    // The cast fixes the sign on every platform: a byte of 0xFF reads as -1, where a plain char
    // might give 255.
    const auto state = static_cast<std::int8_t>(body[TournamentStatusNotice::kStateOffset]);
    m_UserInfo.m_TournamentState = state;
    // Stored before the state is run, because a message shown by that step can take its data from
    // this block.
    m_TournamentBlock.m_EntryFee = ReadPacketI64(body + TournamentStatusNotice::kEntryFeeOffset);
    SetTraceMessage("토너먼트 상테:%d", state);
    // A packet is not a click, so the state is run as for a single selection.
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
    // The prize is added locally first; the request below then asks the server for the user's
    // record.
    ChangeBothMoney(prize);
    SetTraceMessage("%s 상금 %" PRId64 " 받았다.", m_UserInfo.m_szID, prize);
    m_UserInfo.m_TournamentState = 0;
    const std::uint8_t request[kUserInfoRequestSize] = {};
    Send(PID_C2S_REQUEST_USER_INFO, request, sizeof request);
    SetTraceMessage("##PACKET## PID_C2S_REQUEST_USER_INFO 요청.");
    // The winner gets the money and the refresh but no placing pop-up here; place 2 and below go
    // on.
    if (place == kWinnerPlace) return;
    const CTXPopUpData data = TXPlacedData(place, prize);
    CTXMessage& message = GetTXPopUps().message;
    // Sets both type fields as ShowTXMessage does, but the data comes from the place and prize of
    // this packet, not from the tournament block.
    m_nTXMessageType = kTXMessagePrize;
    message.m_nMessageType = kTXMessagePrize;
    message.SetData(&data, sizeof data);
    ShowTXPopUp(message);
}

void CWaitingRoom::OnRecvMatchGameStatus(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < MatchGameStatusNotice::kSize) {
        SetTraceMessage("##ERROR## match-game status of %d bytes dropped", bodyLength);
        return;
    }
    const std::int32_t status = ReadPacketI32(body + MatchGameStatusNotice::kStatusOffset);
    const std::int32_t minutes = ReadPacketI32(body + MatchGameStatusNotice::kMinutesOffset);
    SetTraceMessage("매치 게임 상태 받음 Status:%d", status);
    // Only the low byte is kept: a status of 258 (0x102) is stored as 2. The notices below are
    // built from the full value.
    m_TournamentBlock.m_MatchGameStatus = static_cast<std::int8_t>(status & 0xFF);
    m_TournamentBlock.m_MatchGameFee = ReadPacketI64(body + MatchGameStatusNotice::kFeeOffset);
    const MatchGameNotices notices = MatchGameStatusNotices(status, minutes);
    for (const std::string& line : notices.lines) AddNotice(line.c_str(), kNoticeMatchGame);
    if (notices.effect && gSoundSystem != nullptr) gSoundSystem->PlayEffect(kMatchGameEffect);
    // The ended status lasts only for this call. Back at 0, the block no longer reports a finished
    // match game to later readers.
    if (m_TournamentBlock.m_MatchGameStatus == kMatchGameEnded) {
        m_TournamentBlock.m_MatchGameStatus = 0;
    }
}

// ---- the tournament pop-ups ----

CTXPopUpSet& CWaitingRoom::GetTXPopUps() {
    // Built on first use and kept, so later calls return the same pop-ups with the data and marks
    // they were given.
    if (!m_TXPopUps) {
        m_TXPopUps = std::make_unique<CTXPopUpSet>(
            gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr, this);
    }
    return *m_TXPopUps;
}

void CWaitingRoom::ShowTXPopUp(CTXPopUp& popUp) {
    // The whole set shares one dialog template; without a core the pop-up gets no parent window.
    popUp.ShowPopUp(CTXPopUp::IDD_EXIT_POPUP,
                    gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr);
}

void CWaitingRoom::ShowTXMessage(int type) {
    CTXMessage& message = GetTXPopUps().message;
    // The lobby's note of the type and the pop-up's own are set together and have to agree.
    m_nTXMessageType = type;
    message.m_nMessageType = type;
    // Types 0 and 2 keep the data they were given before.
    if (const std::optional<CTXPopUpData> data = TXMessageDataFromBlock(type, m_TournamentBlock)) {
        // The size is that of the data itself, not of the optional around it.
        message.SetData(&*data, sizeof *data);
    }
    ShowTXPopUp(message);
}

void CWaitingRoom::OnRecvTournamentAdvance(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < TournamentAdvanceNotice::kSize) {
        SetTraceMessage("##ERROR## tournament advance of %d bytes dropped", bodyLength);
        return;
    }
    const std::optional<TXAdvance> advance = BuildTXAdvance(body, m_TournamentStatus);
    // With nothing to build, a pop-up already on screen stays as it is.
    if (!advance) return;
    CTXPopUpSet& popUps = GetTXPopUps();
    // The two pop-ups are different classes; the casts to their common base let one reference
    // stand for either.
    CTXAdvancePopUp& popUp = advance->final ? static_cast<CTXAdvancePopUp&>(popUps.final)
                                            : static_cast<CTXAdvancePopUp&>(popUps.elimination);
    // An open one is closed first, so the new round's data comes with a fresh showing.
    if (popUp.IsShown()) popUp.ClosePopUp(CTXPopUp::kResultOk);
    popUp.SetData(&advance->data, sizeof advance->data);
    ShowTXPopUp(popUp);
    // Rows go in after the showing, in the order they were built.
    for (const CTXRankItem& row : advance->rows) popUp.GetRankList().AddItem(row, false);
}

void CWaitingRoom::OnRecvTournamentResult(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < TournamentResultNotice::kSize) {
        SetTraceMessage("##ERROR## tournament result of %d bytes dropped", bodyLength);
        return;
    }
    const TXResult result = BuildTXResult(body, m_TournamentBlock);
    CTXStatus& status = GetTXPopUps().status;
    if (status.IsShown()) status.ClosePopUp(CTXPopUp::kResultOk);
    // Page and data are both set while the pop-up is closed, ahead of the showing below.
    status.m_nPage = result.page;
    status.SetData(&result.data, sizeof result.data);
    const std::string first(FieldText(result.data.m_szPrizeTexts[0]));
    // The field may be full to its last byte with no end mark; strnlen keeps the read inside it.
    const std::string extra(body + TournamentResultNotice::kExtraPrizeOffset,
                            strnlen(body + TournamentResultNotice::kExtraPrizeOffset,
                                    TournamentResultNotice::kExtraPrizeField));
    SetTraceMessage("토너먼트 상태관련: %s", first.c_str());
    SetTraceMessage("%s", extra.c_str());
    ShowTXPopUp(status);
}

void CWaitingRoom::CloseEntrancePopUps() {
    // Tests the member instead of calling GetTXPopUps, which would build the whole set just to
    // find nothing open.
    if (!m_TXPopUps) return;
    if (m_TXPopUps->startEx.IsShown()) m_TXPopUps->startEx.ClosePopUp(CTXPopUp::kResultOk);
    if (m_TXPopUps->warning.IsShown()) m_TXPopUps->warning.ClosePopUp(CTXPopUp::kResultOk);
}

void CWaitingRoom::StepEntranceTitle() {
    if (!m_TXPopUps) return;
    CTXStartEx& startEx = m_TXPopUps->startEx;
    // Runs on every tick, so a hidden pop-up or one of another type has to cost nothing and stay
    // unchanged.
    if (startEx.IsShown() && startEx.m_nMessageType == CTXStartEx::kTypeWaiting) {
        startEx.StepTitle(plat::tickCount());
    }
}

void CWaitingRoom::ForgetTournamentStateAfterEntrance() {
    if (!m_TXPopUps) return;
    // The state survives only when both pop-ups carry the mark. With firstStart marked and startEx
    // not, it goes to 0.
    if (!m_TXPopUps->firstStart.IsNeverShown() || !m_TXPopUps->startEx.IsNeverShown()) {
        m_UserInfo.m_TournamentState = 0;
    }
}
