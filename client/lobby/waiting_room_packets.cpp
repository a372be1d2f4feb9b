// The lobby's packet dispatcher and the handlers of its lists, refusals and own record.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app/client_core.h"
#include "core/display/ddraw_screen.h"
#include "core/net/packet_ids.h"
#include "core/net/packet_sizes.h"
#include "core/net/startup_records.h"
#include "money_text/format_money.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "lobby/lobby_rows.h"
#include "lobby/popups/exit_popup.h"
#include "lobby/popups/player_info_popup.h"
#include "lobby/waiting_room.h"
#include "platform/message_queue.h"

namespace {

constexpr std::uint32_t kGrey = 0xFF616161;
constexpr std::uint32_t kBlue = 0xFF2180A7;
constexpr std::uint32_t kPurple = 0xFF7E1FAD;
constexpr int kGaugeTile = 1416;
constexpr int kGaugeFlag = 13;
constexpr int kAvatarTiles = 1600;
constexpr int kGradeTiles = 1480;
constexpr int kConnectionSound = 0;

// The hidden number column of a row: the record's table index or the user number.
int HiddenNumber(const CUIListRow* row, int column) {
    // A missing row or item gives -1, which the callers treat as no record, so -1 must not be used
    // as a real index or number.
    const CUIListItem* item = row != nullptr ? row->GetItem(column) : nullptr;
    return item != nullptr ? item->m_nValue : -1;
}

// The row builders add their columns in ascending order from 0 and pass the select flag with
// column 0 alone.
void AddText(CUIListView* list, int column, const char* text, std::uint32_t color, bool bold,
             bool select = false) {
    auto* item = new CUIListItem;
    item->SetText(text, color, 0, 0, bold ? 1 : 0);
    list->AddItem(column, item, select);
}

void AddNumber(CUIListView* list, int column, int value, bool select = false) {
    auto* item = new CUIListItem;
    item->SetValues(value, 0);
    list->AddItem(column, item, select);
}

// The shown text and the sort key travel separately, since formatted money or a word such as
// \"waiting\" would not sort by value.
void AddMoneyText(CUIListView* list, int column, const char* text, std::int64_t sortKey) {
    auto* item = new CUIListItem;
    item->SetMoneyText(text, sortKey, kGrey, 0, 0, 0);
    list->AddItem(column, item, false);
}

}  // namespace

// Checks the body size once, then hands the body to one handler by packet id. Handlers that need
// more than the minimum, or that read a list, also get the body length and check it themselves.
void CWaitingRoom::OnRecvClientPacket(std::uint32_t packetId, int length, const char* body) {
    SetTraceMessage("OnRecvClientPacket:%d,%d", static_cast<int>(packetId), length);
    // The length covers eight bytes more than the body: a length of 20 leaves a body of 12. Below
    // 8 the result is negative and the packet is dropped.
    const int bodyLength = length - 8;
    // The handlers for another user's record and for bought chips take no length and read at fixed
    // offsets, so they depend on this check. A new handler of that kind needs its minimum size
    // known to HasMinimumBody.
    if (body == nullptr || bodyLength < 0 || !HasMinimumBody(packetId, bodyLength)) {
        SetTraceMessage("lobby packet %u dropped: body of %d bytes", packetId, bodyLength);
        return;
    }
    switch (packetId) {
        case PID_S2C_RESPOND_USER_INFO:
            OnRecvUserInfo(body, bodyLength);
            break;
        case PID_S2C_RESPOND_CHANNEL_LIST:
            OnRecvChannelList(body, bodyLength);
            break;
        case PID_S2C_RESPOND_OTHER_USER_INFO:
            OnRecvOtherUserInfo(body);
            break;
        case PID_S2C_RESPOND_INVITE_ACCEPT:
            OnRecvInviteAccept(body, bodyLength);
            break;
        case PID_S2C_NOTIFY_VERSION_CHECK:
            OnRecvVersionCheck(body, bodyLength);
            break;
        case PID_GAME2C_NOTIFY_IMPOSSIBLE:
            OnRecieveGame2CNotifyImpossiblePacket(body, bodyLength);
            break;
        case PID_GAME2C_RESPOND_JOIN:
            OnRecvJoinChannel(body, bodyLength);
            break;
        case PID_GAME2C_RESPOND_EXIT_CH:
            OnRecvRespondExitCh();
            break;
        case PID_GAME2C_RESPOND_WAITING_PLAYER:
            OnRecieveGame2CRespondWaitingPlayerPacket(body, bodyLength);
            break;
        case PID_GAME2C_RESPOND_ROOM_LIST:
            OnRecvRoomList(body, bodyLength);
            break;
        case PID_GAME2C_NOTIFY_CHAT:
            OnRecvChat(body, bodyLength, nullptr);
            break;
        case PID_GAME2C_RESPOND_REFILL:
            OnRecvRefill(body, bodyLength);
            break;
        case PID_GAME2C_PROVIDE_GAME_STATUS_HDM:
            // Both status packets lead into the game room by the same method; the flag alone tells
            // the event kind from the normal one.
            EnterGameRoom(body, bodyLength, false);
            break;
        case PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM:
            EnterGameRoom(body, bodyLength, true);
            break;
        case PID_GAME2C_RESPOND_TOURNAMENT_JOIN:
            OnRecvTournamentJoin(body, bodyLength);
            break;
        case PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE:
            OnRecvTournamentPrize(body, bodyLength);
            break;
        case PID_GAME2C_NOTIFY_TOURNAMENT_STATUS:
            OnRecvTournamentStatus(body, bodyLength);
            break;
        case PID_GAME2C_NOTIFY_MATCH_GAME_STATUS:
            OnRecvMatchGameStatus(body, bodyLength);
            break;
        case PID_GAME2C_RESPOND_RANKING:
            OnRecvRanking(body, bodyLength);
            break;
        case PID_GAME2C_RESPOND_BUY_CHIP:
            OnRecvGame2RespondBuyChip(body);
            break;
        // Tournament pop-ups.
        case PID_S2C_NOTIFY_TOURNAMENT_ADVANCE:
            OnRecvTournamentAdvance(body, bodyLength);
            break;
        case PID_S2C_NOTIFY_TOURNAMENT_RESULT:
            OnRecvTournamentResult(body, bodyLength);
            break;
        default:
            // 6100013, and anything unknown.
            break;
    }
}

// ---- the own record ----

void CWaitingRoom::OnRecvUserInfo(const char* body, int bodyLength) {
    if (bodyLength < CGameUserInfo::kSize) return;
    SetTraceMessage("##PACKET## PID_S2C_RESPOND_USER_INFO 받음");
    m_UserInfo = ReadRecord<CGameUserInfo>(body);
    // The own record is held twice, once as the user's data and once for the panel. Later changes
    // to money and grade must reach both copies, which is why they go through ChangeBothMoney and
    // paired grade assignments.
    m_PanelInfo = m_UserInfo;
    CTendencyPick pick{};
    CalcTendency(m_PanelInfo.m_PlayStyle, pick);
    GetTendencyText(m_szPlayStyle, pick);
    m_LastAnswerMoney = m_UserInfo.m_Money;
}

// Adds the same signed delta to each copy instead of copying one over the other, so a difference
// between the two would remain.
void CWaitingRoom::ChangeBothMoney(std::int64_t delta) {
    m_UserInfo.m_Money = AddMoney(m_UserInfo.m_Money, delta);
    m_PanelInfo.m_Money = AddMoney(m_PanelInfo.m_Money, delta);
}

void CWaitingRoom::OnRecvGame2RespondBuyChip(const char* body) {
    SetTraceMessage("OnRecvGame2RespondBuyChip ");
    // The grade byte is signed: 0xFF is read as -1, not 255.
    const auto grade = static_cast<std::int8_t>(body[BuyChipAnswer::kGradeOffset]);
    // This is an amount to add, not the new balance.
    const std::int64_t amount = ReadPacketI64(body + BuyChipAnswer::kAmountOffset);
    ChangeBothMoney(amount);
    m_UserInfo.m_nGrade = grade;
    m_PanelInfo.m_nGrade = grade;
    CTableLink* table = gClientCore != nullptr ? gClientCore->GetTable() : nullptr;
    // At a table the own seat shows money too, so it gets the same amount and grade; in the lobby
    // the two records are enough.
    if (gScreenState == 2 && table != nullptr) table->AddOwnSeatMoney(amount, grade);
}

void CWaitingRoom::OnRecvRefill(const char* body, int bodyLength) {
    if (bodyLength < RefillAnswer::kSize) return;
    // This special count marks an answer to be ignored. It is tested before anything is written,
    // so grade and money stay untouched.
    if (ReadPacketI16(body + RefillAnswer::kCountOffset) == RefillAnswer::kIgnoredCount) return;
    const auto grade = static_cast<std::int8_t>(body[RefillAnswer::kGradeOffset]);
    m_UserInfo.m_nGrade = grade;
    m_PanelInfo.m_nGrade = grade;
    const std::int64_t amount = ReadPacketI64(body + RefillAnswer::kAmountOffset);
    ChangeBothMoney(amount);
    // Must follow ChangeBothMoney, because the pop-up is given the balance after the refill. With
    // 1000 before and 500 added it receives 1500 and 500.
    ShowRefillPopUp(m_LastGameResult, m_UserInfo.m_Money, amount,
                    ReadPacketI16(body + RefillAnswer::kCountOffset),
                    ReadPacketI16(body + RefillAnswer::kValueOffset));
}

void CWaitingRoom::OnRecvOtherUserInfo(const char* body) {
    // Zero means the user was not found; a pop-up already open for someone else then stays open.
    if (ReadPacketI32(body + OtherUserInfoAnswer::kFoundOffset) == 0) return;
    // At most one player pop-up exists. The old one goes before the new one is created, so if
    // Create fails none is left open.
    ClosePlayerInfoPopUp();
    auto popUp = std::make_unique<CPlayerInfoPopUp>(*this);
    if (!popUp->Create()) return;
    // Centred over the main window's client area.
    const int left = (kScreenWidth - CPlayerInfoPopUp::kWidth) / 2;
    const int top = (kScreenHeight - CPlayerInfoPopUp::kHeight) / 2;
    plat::Point at{left, top};
    const CMainWnd* mainWnd = gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr;
    // A pop-up that is not hosted is placed in screen coordinates, so the centred point is
    // converted from the client area. A hosted one, or a missing main window, keeps the point as
    // it is.
    if (!popUp->isHosted() && mainWnd != nullptr) at = mainWnd->clientToScreen(at);
    popUp->setPosition(at.x, at.y);
    const auto record = ReadRecord<CGameUserInfo>(body + OtherUserInfoAnswer::kRecordOffset);
    CTendencyPick pick{};
    CalcTendency(record.m_PlayStyle, pick);
    // The tendency and the record are set before the pop-up is shown, so it never appears empty.
    popUp->SetTendency(pick);
    popUp->SetUserInfo(record);
    popUp->show(true);
    // Ownership passes to the lobby here; on the earlier return the local pointer destroys the
    // pop-up.
    m_pPlayerInfo = std::move(popUp);
}

void CWaitingRoom::ClosePlayerInfoPopUp() {
    m_pPlayerInfo.reset();
}

void CWaitingRoom::OnRecvVersionCheck(const char* body, int bodyLength) {
    // A negative first byte reports the mismatch: 0xFF reads as -1 and ends the program, while 0
    // and 1 pass without a word.
    if (bodyLength < kVersionCheckSize || static_cast<std::int8_t>(body[0]) >= 0) return;
    ShowGameMessage(nullptr, "버전 정보가 서버와 맞지 않습니다.");
    plat::postQuitMessage(0);
}

// ---- channels ----

void CWaitingRoom::OnRecvChannelList(const char* body, int bodyLength) {
    if (bodyLength < ChannelListAnswer::kHeadSize) return;
    ReadRecordText(m_szServerName, sizeof m_szServerName, body,
                   ChannelListAnswer::kServerNameField);
    // Records beyond kMaxChannels are left out, which keeps the writes inside m_Channels.
    const int count = std::min(ChannelListAnswer::RecordCount(bodyLength), kMaxChannels);
    for (int i = 0; i < count; ++i) {
        m_Channels[i] = ReadRecord<CChannelInfo>(body + ChannelListAnswer::kRecordsOffset +
                                                 i * CChannelInfo::kSize);
    }
    // Set after the records are in place and before the rows are rebuilt, since RefreshChannelRows
    // and ChannelOfRow both take their bounds from it.
    m_nChannelCount = count;
    RefreshChannelRows();
    // The connection sound belongs to the first channel list alone: the state moves from 0 to -1
    // here, even without a sound system, and later lists find it changed.
    if (gWaitingRoomSoundState == 0) {
        if (gSoundSystem != nullptr) gSoundSystem->PlayEffect(kConnectionSound);
        gWaitingRoomSoundState = -1;
    }
}

void CWaitingRoom::RefreshChannelRows() {
    if (m_pChannelList == nullptr) return;
    m_pChannelList->DeleteAllRows();
    for (int i = 0; i < m_nChannelCount; ++i) AddChannelRow(i);
    // The old rows are gone, so the list starts without a selection and the user has to choose a
    // channel again.
    m_pChannelList->SetSelectedRow(nullptr);
}

void CWaitingRoom::AddChannelRow(int index) {
    const CChannelInfo& c = m_Channels[index];
    const bool tournament = c.m_Tournament == 1;
    // A highlighted channel is blue unless it is a tournament channel, which stays grey and is set
    // apart by bold text.
    const std::uint32_t color = !tournament && c.m_Highlighted == 1 ? kBlue : kGrey;
    auto* gauge = new CUIListItem;
    gauge->SetGauge(kGaugeTile, ChannelGauge(c.m_nUsers, c.m_nUserLimit), kGaugeFlag);
    m_pChannelList->AddItem(0, gauge, false);
    AddText(m_pChannelList, 1, c.m_szName, color, tournament);
    AddText(m_pChannelList, 2, c.m_szDescription, color, tournament);
    char users[32];
    std::snprintf(users, sizeof users, "%d/%d", c.m_nUsers, c.m_nUserLimit);
    AddText(m_pChannelList, 3, users, color, tournament);
    // The hidden fifth column carries the index into m_Channels. ChannelOfRow reads it back, so
    // sorting the rows does not break the link to the record.
    AddNumber(m_pChannelList, 4, index);
}

const CChannelInfo* CWaitingRoom::ChannelOfRow(CUIListRow* row) const {
    const int index = HiddenNumber(row, 4);
    // The index is checked against the current count, so a row without a number, or one beyond a
    // shortened list, gives null.
    return index >= 0 && index < m_nChannelCount ? &m_Channels[index] : nullptr;
}

void CWaitingRoom::OnRecvJoinChannel(const char* body, int bodyLength) {
    if (bodyLength < JoinChannelAnswer::kSize) return;
    const int code = ReadPacketI32(body + JoinChannelAnswer::kCodeOffset);
    // The ids are taken over before the code is looked at; a refusal with a pending restore puts
    // the former ones back below.
    m_ServerID = ReadPacketI16(body + JoinChannelAnswer::kServerIdOffset);
    m_ChannelID = ReadPacketI16(body + JoinChannelAnswer::kChannelIdOffset);
    const JoinRestore restore = m_JoinRestore;
    // The saved channel serves one answer. Clearing it here keeps a later refusal from going back
    // to an outdated channel.
    m_JoinRestore = {};
    if (code < 0) {
        // The double click already named the asked channel; a refusal leaves the lobby in
        // the channel it was in.
        if (restore.pending) {
            m_ServerID = restore.serverId;
            m_ChannelID = restore.channelId;
            std::memcpy(m_szChannelName, restore.channelName, sizeof m_szChannelName);
        }
        // The limit is read from the answer for every refusal, but the money refusal is the one
        // that uses it.
        ShowJoinChannelRefusal(code, ReadPacketI64(body + JoinChannelAnswer::kMoneyLimitOffset));
        return;
    }
    switch (code) {
        case kJoinChannelJoined:
            ApplyJoinedChannel(body);
            break;
        case kJoinChannelLobbyEntered:
        case kJoinChannelLobbyLeft: {
            // Entering and leaving share this path: the flag follows the code, and the four
            // controls are shown or hidden by the flag.
            m_bLobbyEntered = code == kJoinChannelLobbyEntered;
            for (int id : {lobby_id::kHomePage, lobby_id::kRanking, lobby_id::kRecharge,
                           lobby_id::kChannelListButton}) {
                ShowControl(id, m_bLobbyEntered);
            }
            ShowRoomList(true);
            ClearUserSelection();
            if (gDDrawScreen != nullptr) gDDrawScreen->ForceRedraw(3);
            break;
        }
        default:
            break;
    }
}

void CWaitingRoom::ShowJoinChannelRefusal(int code, std::int64_t moneyLimit) {
    switch (code) {
        case kJoinChannelFull:
            ShowGameMessage(nullptr,
                            "채널 제한인원이 꽉 차서 입장하실 수 없습니다.\n다른 채널을 "
                            "선택해주세요.");
            break;
        case kJoinChannelNetwork:
            ShowGameMessage(nullptr,
                            "네트웍이 불안합니다. 게임을 종료합니다.\n게임을 다시 시작해 주세요.");
            break;
        case kJoinChannelMoneyLimit:
            // A limit of zero or less gives no message, since the sentence would name no useful
            // amount.
            if (moneyLimit > 0) {
                char text[128];
                std::snprintf(text, sizeof text, "This channel is only for users who have under %s",
                              DollarText(moneyLimit, false).c_str());
                ShowGameMessage(nullptr, text);
            }
            break;
        default:
            break;
    }
}

void CWaitingRoom::ApplyJoinedChannel(const char* body) {
    ReadRecordText(m_szChannelName, sizeof m_szChannelName,
                   body + JoinChannelAnswer::kChannelNameOffset, JoinChannelAnswer::kNameField);
    ReadRecordText(m_szServerName, sizeof m_szServerName,
                   body + JoinChannelAnswer::kServerNameOffset, JoinChannelAnswer::kNameField);
    m_TournamentBlock = ReadRecord<CTournamentBlock>(body + JoinChannelAnswer::kTournamentOffset);
    // AddRoomRow reads this flag to decide whether the money column is filled, so it has to be
    // cleared before rooms of the new channel are listed.
    m_bTournamentChannel = false;
    ForgetTournamentStateAfterEntrance();
    // A tournament channel before redefined the room columns.
    if (m_bTournamentColumns) SetRoomColumns(false);
    ShowRoomList(true);
    m_TournamentStatus = static_cast<std::int8_t>(body[JoinChannelAnswer::kTournamentStatusOffset]);
    SetTraceMessage("일반 채널 조인할때 TournamentStatus:%d", m_TournamentStatus);
    ShowControl(lobby_id::kChannelListButton, true);
    ShowControl(lobby_id::kTournamentNotice, false);
    SetUserListHeaders(-1, 146, 142);
}

// ---- rooms ----

void CWaitingRoom::OnRecvRoomList(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < 0) return;
    // Without a pending return the list is dropped at a table and in channel list mode, where no
    // room rows are wanted.
    const bool atTable = gScreenState == 2;
    // With a return pending the list is taken in any mode: it is the way back from a table.
    if (!m_bReturnPending && (atTable || m_nMode == kModeChannelList)) return;
    // The uncapped number is kept because ServerTime below is given it along with the whole body;
    // storage and rows use the number capped at kMaxRooms.
    const int records = RoomListAnswer::RecordCount(bodyLength);
    const int count = std::min(records, kMaxRooms);
    // Stays set while the records and rows are being replaced, and is cleared before the selection
    // is reported again below.
    m_bUpdatingRooms = true;
    for (int i = 0; i < count; ++i) {
        m_Rooms[i] = ReadRecord<CRoomListInfo>(body + i * CRoomListInfo::kSize);
        const CRoomBrief& r = m_Rooms[i].m_Room;
        SetTraceMessage("Room[%d] No:%d ID:%d m_nGame:%d Option:%d m_nPlayer:%d", i, r.m_nRoomNo,
                        r.m_nRoomID, r.m_nGame, r.m_Option, r.m_nPlayer);
    }
    m_nRoomCount = count;
    RefreshRoomList();
    m_bUpdatingRooms = false;
    // The records were replaced even if the same room is still selected, so the selection is run
    // again to bring its details up to date.
    if (m_pRoomList != nullptr) OnMainSelChange(m_pRoomList->GetSelectedRow(), false);
    // The way back from a table ends here, once the fresh rooms are stored and listed. The pending
    // flag is cleared last, so one return is completed once.
    if (atTable && m_bReturnPending) {
        OnReturnFromGameRoom();
        SetWaitingRoomDirtyRegions();
        ShowRoomList(false);
        m_bReturnPending = false;
    }
    const std::int32_t serverTime = RoomListAnswer::ServerTime(body, bodyLength, records);
    // Zero or a negative time counts as none, and the last known server time is kept.
    if (serverTime > 0) {
        m_ServerTime = serverTime;
        SetTraceMessage("ServerTime : %d", m_ServerTime);
    }
}

// Rows name their room by its ID, so that a row made before the records were replaced finds
// the same room (or none) in the new ones.
CRoomListInfo* CWaitingRoom::RoomOfRow(CUIListRow* row) {
    if (row == nullptr || row->GetItem(6) == nullptr) return nullptr;
    const int roomId = HiddenNumber(row, 6);
    // The search covers the current records alone, so the row of a room that has closed finds
    // nothing and the caller must handle null.
    for (int i = 0; i < m_nRoomCount; ++i) {
        if (m_Rooms[i].m_Room.m_nRoomID == roomId) return &m_Rooms[i];
    }
    return nullptr;
}

void CWaitingRoom::RefreshRoomList() {
    if (m_pRoomList == nullptr) return;
    const CUIListRow* selected = m_pRoomList->GetSelectedRow();
    // The selection is remembered by room ID, because deleting the rows makes the row pointer
    // useless and the room's index may differ in the new list.
    const int selectedId = selected != nullptr ? HiddenNumber(selected, 6) : -1;
    m_pRoomList->SaveScrollPos();
    m_pRoomList->DeleteAllRows();
    bool reselected = false;
    for (int i = 0; i < m_nRoomCount; ++i) {
        const CRoomBrief& r = m_Rooms[i].m_Room;
        // With the filter on, rooms without the open bit get no row, though their records stay in
        // m_Rooms.
        if (!m_bShowAllRooms && (r.m_Status & kRoomStatusOpen) == 0) continue;
        const bool select = selectedId != -1 && r.m_nRoomID == selectedId;
        reselected = reselected || select;
        AddRoomRow(i, select);
    }
    // Reached when nothing was selected, or when the selected room has gone or is filtered out.
    // The selection is then cleared and the lobby falls back to the plain room list, so no details
    // of a missing room remain.
    if (!reselected) {
        OnMainSelChange(nullptr, false);
        if (m_nMode != kModeRoomList) ShowRoomList(false);
    }
    // Restored after all rows are back, so a periodic update does not throw the user to the top of
    // the list.
    m_pRoomList->RestoreScrollPos();
}

void CWaitingRoom::AddRoomRow(int index, bool select) {
    const CRoomBrief& r = m_Rooms[index].m_Room;
    const std::uint32_t color = (r.m_Option & kRoomOptionMatchGame) != 0 ? kPurple : kGrey;
    AddNumber(m_pRoomList, 0, RoomStateTile(r.m_Status), select);
    AddText(m_pRoomList, 1, r.m_szTitle, color, false);
    // In a tournament channel the money column is a blank. Otherwise the temporary string lives
    // until this call ends, so its pointer must not be kept for later lines.
    AddText(m_pRoomList, 2, m_bTournamentChannel ? " " : DollarText(r.m_RoomMoney, false).c_str(),
            color, false);
    AddText(m_pRoomList, 3, FormatStakes(r.m_nBaseStake).c_str(), color, false);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", r.m_nPlayer, r.m_nSeat);
    AddText(m_pRoomList, 4, text, color, false);
    std::snprintf(text, sizeof text, "%d/%d ", r.m_nObserver, r.m_nMaxObserver);
    AddText(m_pRoomList, 5, text, color, false);
    // Hidden column 6 holds the room ID that RoomOfRow and the reselection in RefreshRoomList look
    // for.
    AddNumber(m_pRoomList, 6, r.m_nRoomID);
}

// ---- users ----

void CWaitingRoom::OnRecieveGame2CRespondWaitingPlayerPacket(const char* body, int bodyLength) {
    // Copied before the reset, so the whisper target can be chosen again once the new names are
    // in.
    const std::string chosen = m_ChatTarget->GetCurText();
    m_ChatTarget->ResetToAll();
    const int count = std::min(WaitingPlayerCount(bodyLength), kMaxUsers);
    for (int i = 0; i < count; ++i) {
        m_Users[i] = ReadRecord<CWaitingPlayer>(body + i * CWaitingPlayer::kSize);
        // The own name is left out of the whisper targets but stays in m_Users, so the own row
        // still appears in the user list.
        if (std::strcmp(m_Users[i].m_szID, m_UserInfo.m_szID) != 0) {
            m_ChatTarget->AddString(m_Users[i].m_szID);
        }
    }
    m_nUserCount = count;
    m_ChatTarget->Reselect(chosen);
    RefreshUserList();
    SetTraceMessage("OnRecieveGame2CRespondWaitingPlayerPacket 끝");
}

void CWaitingRoom::RefreshUserList() {
    if (m_pUserList == nullptr) return;
    // The selected user is remembered by number, since the list is rebuilt and may be in another
    // order afterwards.
    const int selectedNo = m_pUserList->GetSelectedRow() != nullptr
                               ? HiddenNumber(m_pUserList->GetSelectedRow(), 4)
                               : -1;
    m_pUserList->SaveScrollPos();
    m_pUserList->DeleteAllRows();
    for (int i = 0; i < m_nUserCount; ++i) {
        const CWaitingPlayer& user = m_Users[i];
        // A room number above 0 means the user sits in a room; such users are skipped unless all
        // users are shown.
        if (!m_bShowAllUsers && user.m_nRoomNo > 0) continue;
        char place[32];
        if (user.m_nRoomNo > 0) {
            std::snprintf(place, sizeof place, "%d Room ", user.m_nRoomNo);
        } else {
            std::snprintf(place, sizeof place, "waiting");
        }
        // The room number is also the sort key of the place column: room 12 shows \"12 Room \"
        // with key 12. The selection matches by user number, and -1 stands for no earlier
        // selection.
        AddPlayerRow(m_pUserList, user, user.m_Money, place, user.m_nRoomNo,
                     selectedNo != -1 && user.m_nUserNo == selectedNo);
    }
    // The rows went in by record order, so the sort is applied again before the scroll position is
    // restored.
    ResortUserList();
    m_pUserList->RestoreScrollPos();
}

void CWaitingRoom::AddPlayerRow(CUIListView* list, const CWaitingPlayer& player, std::int64_t money,
                                const char* place, int sortPlace, bool select) {
    auto* name = new CUIListItem;
    // Pictures are a base tile plus an offset: avatar 3 gives tile 1603, and grade 2 below gives
    // tile 1482.
    name->SetSpriteText(kAvatarTiles + player.m_nAvatar, player.m_szID, kGrey, 0);
    list->AddItem(0, name, select);
    AddNumber(list, 1, kGradeTiles + player.m_nGrade);
    AddMoneyText(list, 2, DollarText(money, true).c_str(), money);
    AddMoneyText(list, 3, place, sortPlace);
    AddNumber(list, 4, player.m_nUserNo);
}

void CWaitingRoom::ResortUserList() {
    if (m_pUserList == nullptr) return;
    // Uses the list's present column and direction, so a refresh keeps the order the user has
    // chosen.
    m_pUserList->SortByColumn(m_pUserList->GetSortColumn(), m_pUserList->GetSortDirection() != 0);
}

// The pointer leads into m_Users, whose records the next player list overwrites, so it should not
// be held across packets.
const CWaitingPlayer* CWaitingRoom::FindUser(int userNo) const {
    for (int i = 0; i < m_nUserCount; ++i) {
        if (m_Users[i].m_nUserNo == userNo) return &m_Users[i];
    }
    return nullptr;
}

int CWaitingRoom::FindUserNo(const char* id) const {
    for (int i = 0; i < m_nUserCount; ++i) {
        // The whole name must match, including upper and lower case; an unknown name ends in -1.
        if (std::strcmp(m_Users[i].m_szID, id) == 0) return m_Users[i].m_nUserNo;
    }
    return -1;
}

// ---- refusals ----

void CWaitingRoom::OnRecieveGame2CNotifyImpossiblePacket(const char* body, int bodyLength) {
    // Head size covers the request and the code, which every refusal has. The user number lies
    // beyond it and is checked in the chat case.
    if (bodyLength < ImpossibleNotice::kHeadSize) return;
    const auto request =
        static_cast<std::uint32_t>(ReadPacketI32(body + ImpossibleNotice::kRequestOffset));
    const int code = ReadPacketI32(body + ImpossibleNotice::kCodeOffset);
    SetTraceMessage(
        "### UPGRADE ### OnRecieveGame2CNotifyImpossiblePacket() RequestID : %d, ErrorCode : %d",
        static_cast<int>(request), code);
    // The notice names the refused request, and the meaning of the code is looked up for that
    // request. Requests not listed here are traced and otherwise ignored.
    switch (request) {
        case PID_C2GAME_REQUEST_QUICK_JOIN:
            if (code == kRefusedNoRoom) {
                ShowGameMessage(nullptr,
                                "There is no room you can play.\nJoin other channel suitable for "
                                "you.");
            }
            break;
        case PID_C2GAME_REQUEST_JOIN_ROOM:
            RunRoomJoinRefusal(code);
            break;
        case PID_C2GAME_REQUEST_CHAT:
            // A chat refusal cannot be passed on without its user number, so a body that holds the
            // head alone is dropped here.
            if (bodyLength < ImpossibleNotice::kSize) {
                SetTraceMessage("chat refusal without its user dropped");
                break;
            }
            OnChatRefused(code, ReadPacketI32(body + ImpossibleNotice::kUserNoOffset));
            break;
        default:
            break;
    }
}

void CWaitingRoom::RunRoomJoinRefusal(int code) {
    switch (code) {
        // Both money codes lead to the same message, with the minimum taken from GetMinJoinMoney
        // and not from the packet.
        case kRefusedMoneyOld:
        case kRefusedMoney: {
            char text[128];
            std::snprintf(text, sizeof text, "You need %s at least if you want join.",
                          DollarText(GetMinJoinMoney(), false).c_str());
            ShowGameMessage(nullptr, text);
            break;
        }
        case kRefusedRoomFull:
            ShowGameMessage(nullptr, "The room is full.\nJoin other room.");
            break;
        case kRefusedMatchGame:
            ShowTXMessage(CTXMessage::kMatchGameEntryOver);
            break;
        default:
            break;
    }
    // Sent after every code, including those without a message: a refused join always asks the
    // server to put the user back in the waiting room.
    SendEmpty(PID_C2GAME_REQUEST_ENTER_WAITING_ROOM);
}

void CWaitingRoom::OnRecvRespondExitCh() {
    SetTraceMessage("OnRecvRespondExitCh");
}
