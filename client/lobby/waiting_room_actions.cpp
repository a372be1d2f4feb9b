// The lobby's control notifications and the requests and screen changes they make.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "lobby/lobby_rows.h"
#include "lobby/waiting_room.h"
#include "platform/virtual_keys.h"

namespace {

// Turns clicks, key presses and list events from the lobby's controls into server requests, screen
// changes and pop-ups. OnNotify receives each event, sorts it by code and control id, and hands
// button clicks to OnClick; the handlers then check the records the lobby already holds before
// they send anything. Channel and room joins write the chosen target into the members first and
// send the request last. The room, seat and user lists share one row layout for players, with the
// ID in column 0 and the user number in column 4, which the menu and selection code depends on.
constexpr int kClickEffect = 1;
constexpr int kNoticeType = 0;

void PlayClick() {
    if (gSoundSystem != nullptr) gSoundSystem->PlayEffect(kClickEffect);
}

// Valid only for the list codes, where param carries a row pointer; for an edit key the same param
// is the key code.
CUIListRow* RowOf(UINotifyParam param) {
    return reinterpret_cast<CUIListRow*>(param);
}

// Gives null for a null row or a missing column, so callers need just one test. The text belongs
// to the item and is not a copy, so it must not be used after the row is deleted.
const char* RowText(const CUIListRow* row, int column) {
    const CUIListItem* item = row != nullptr ? row->GetItem(column) : nullptr;
    return item != nullptr ? item->m_szText : nullptr;
}

// A null row or missing column gives -1, which callers read as no user number; 0 counts as a real
// value.
int RowNumber(const CUIListRow* row, int column) {
    const CUIListItem* item = row != nullptr ? row->GetItem(column) : nullptr;
    return item != nullptr ? item->m_nValue : -1;
}

}  // namespace

int CWaitingRoom::OnNotify(CUIWindow* sender, int code, UINotifyParam param) {
    if (sender == nullptr) return 0;
    const int id = sender->GetId();
    switch (code) {
        case UI_NOTIFY_CLICKED:
            // Button clicks carry no data that is needed here, so the id alone picks the action.
            OnClick(id);
            break;
        case UI_NOTIFY_EDIT_KEY:
            if (id == lobby_id::kChatEdit) SendChat(static_cast<int>(param));
            break;
        case UI_NOTIFY_LIST_SELECT:
            // The true marks a choice made by the player, which makes OnMainSelChange open the
            // selected-room screen as well as fill the seat list.
            if (id == lobby_id::kRoomList) OnMainSelChange(RowOf(param), true);
            if (id == lobby_id::kUserList || id == lobby_id::kSeatList) {
                OnUserSelChange(RowOf(param));
            }
            break;
        case UI_NOTIFY_LIST_DBLCLK:
            if (id == lobby_id::kChannelList) OnChLBDbClick(RowOf(param));
            if (id == lobby_id::kRoomList) JoinRoom(RowOf(param));
            if (id == lobby_id::kUserList || id == lobby_id::kSeatList) {
                RequestRowUserInfo(RowOf(param));
            }
            break;
        case UI_NOTIFY_LIST_RCLICK:
            if (id == lobby_id::kUserList) ShowUserPopupMenu(RowOf(param));
            if (id == lobby_id::kSeatList) ShowSeatPopupMenu(RowOf(param));
            break;
        case UI_NOTIFY_PANEL_CLICKED:
            if (id == lobby_id::kAvatar) ShowOwnPopupMenu();
            break;
        default:
            break;
    }
    return 0;
}

void CWaitingRoom::OnClick(int id) {
    switch (id) {
        case lobby_id::kScreenshot:
            SaveScreenshot();
            break;
        case lobby_id::kOptions:
            OnOptionButton();
            break;
        case lobby_id::kMinimize:
            OnMinimizeButton();
            break;
        case lobby_id::kScreenMode:
            OnScreenModeButton();
            break;
        case lobby_id::kExit:
            OnExitButton();
            break;
        case lobby_id::kClose:
            OnCloseButton();
            break;
        case lobby_id::kHomePage:
            OnHomePageButton();
            break;
        case lobby_id::kRanking:
            OnRankingButton();
            break;
        case lobby_id::kRecharge:
            OnRechargeButton();
            break;
        case lobby_id::kRoomListButton:
            OnWaitingRoomButton();
            break;
        case lobby_id::kReport:
            ReportChat(nullptr);
            break;
        case lobby_id::kBack:
            OnBackButton();
            break;
        case lobby_id::kEnter:
            // Enter and quick join do nothing while the joined channel is a tournament channel.
            // Double clicks on rows do not pass through here, so they are not held back by this
            // test.
            if (!m_bTournamentChannel) OnEnterButton();
            break;
        case lobby_id::kQuickJoin:
            if (!m_bTournamentChannel) QuickJoin();
            break;
        case lobby_id::kRefresh:
            OnRefreshButton();
            break;
        case lobby_id::kAllUsers:
            ShowAllUsers();
            break;
        case lobby_id::kWaitingUsers:
            ShowWaitingUsers();
            break;
        case lobby_id::kOptionByte2:
            SendOptionByte(2);
            break;
        case lobby_id::kOptionByte1:
            SendOptionByte(1);
            break;
        case lobby_id::kChannelListButton:
            OnChannelListButton();
            break;
        case lobby_id::kTournamentNotice:
            ShowTournamentWarning();
            break;
        case lobby_id::kReplayer:
            RunReplayer();
            break;
        default:
            break;
    }
}

// ---- mode buttons ----

void CWaitingRoom::OnChannelListButton() {
    ShowChannelList();
}

void CWaitingRoom::OnWaitingRoomButton() {
    ShowRoomList(false);
    // The two buttons are alternatives: a tournament channel shows its notice button, any other
    // channel the channel-list button.
    ShowControl(m_bTournamentChannel ? lobby_id::kTournamentNotice : lobby_id::kChannelListButton,
                true);
}

void CWaitingRoom::OnBackButton() {
    // From the channel list there is no earlier screen to go back to, so the button asks for the
    // list again instead.
    if (m_nMode == kModeChannelList) {
        RefreshChannelList();
    } else {
        ShowChannelList();
    }
}

void CWaitingRoom::RefreshChannelList() {
    std::uint8_t body[kChannelListRequestSize];
    // Before any channel is joined m_ServerID is still -1, which goes out as 4294967295.
    WritePacketU32(body, static_cast<std::uint32_t>(m_ServerID));
    Send(PID_C2S_REQUEST_CHANNEL_LIST, body, sizeof body);
    // The old rows go at once, without waiting for the answer, so no channel from the old list can
    // be double-clicked meanwhile.
    if (m_pChannelList != nullptr) m_pChannelList->DeleteAllRows();
}

void CWaitingRoom::OnEnterButton() {
    if (m_nMode == kModeChannelList) {
        EnterSelectedChannel();
    } else if (m_pRoomList != nullptr && m_pRoomList->GetSelectedRow() != nullptr) {
        JoinRoom(m_pRoomList->GetSelectedRow());
    }
}

void CWaitingRoom::EnterSelectedChannel() {
    if (m_pChannelList != nullptr && m_pChannelList->GetSelectedRow() != nullptr) {
        OnChLBDbClick(m_pChannelList->GetSelectedRow());
    }
}

void CWaitingRoom::OnRefreshButton() {
    ShowRoomList(false);
}

void CWaitingRoom::SendAutoJoin() {
    // Server and channel are both 0 and the last field is 1, where a join of a chosen channel
    // sends its two numbers and 0. The lobby's own channel members stay untouched.
    const auto body = JoinChannelRequest{0, 0, 1}.Encode();
    Send(PID_C2GAME_REQUEST_JOIN, body.data(), JoinChannelRequest::kSize);
    SetTraceMessage("PID_C2GAME_REQUEST_JOIN Sended");
}

void CWaitingRoom::SendOptionByte(std::uint8_t value) {
    Send(PID_C2S_REQUEST_OPTION_BYTE, &value, kOptionByteRequestSize);
}

// ---- channel and room choices ----

void CWaitingRoom::OnChLBDbClick(CUIListRow* row) {
    PlayClick();
    const CChannelInfo* channel = ChannelOfRow(row);
    if (channel == nullptr) return;
    // Tested before everything else, so a tournament channel never reaches the plain join below;
    // the true tells RunTournamentState that this was a double click.
    if (channel->m_Tournament == 1) {
        RunTournamentState(m_UserInfo.m_TournamentState, true);
        return;
    }
    // Already in this channel, so only the screen changes and no join is sent. This comes before
    // the user limit test, so a player can return to the own channel even when it is full.
    if (m_ChannelID == channel->m_nChannelID) {
        OnWaitingRoomButton();
        return;
    }
    // A full channel is refused silently: its row shows users and limit.
    if (channel->m_nUsers >= channel->m_nUserLimit) return;
    // The previous server, channel and name must be saved before the lines below overwrite them,
    // as they are needed while the join is still unanswered.
    m_JoinRestore.pending = true;
    m_JoinRestore.serverId = m_ServerID;
    m_JoinRestore.channelId = m_ChannelID;
    std::memcpy(m_JoinRestore.channelName, m_szChannelName, sizeof m_szChannelName);
    m_ServerID = channel->m_nServerID;
    m_ChannelID = channel->m_nChannelID;
    SetTraceMessage("##NOTIFY## TEST(OnChLBDbClick), m_ServerID : %d, m_ChannelID : %d", m_ServerID,
                    m_ChannelID);
    std::memcpy(m_szChannelName, channel->m_szName, sizeof m_szChannelName);
    const auto body = JoinChannelRequest{m_ServerID, m_ChannelID, 0}.Encode();
    Send(PID_C2GAME_REQUEST_JOIN, body.data(), JoinChannelRequest::kSize);
}

void CWaitingRoom::JoinRoom(CUIListRow* row) {
    const CRoomListInfo* room = RoomOfRow(row);
    if (room == nullptr) return;
    const CRoomBrief& r = room->m_Room;
    // A match-game room without the fast-turns option is left alone, before the click sound, so
    // the double click has no effect at all.
    if ((r.m_Option & kRoomOptionMatchGame) != 0 && (r.m_Option & kRoomOptionFastTurns) == 0) {
        return;
    }
    PlayClick();
    // Having exactly the minimum is enough: with a minimum of 500, a player with 500 goes on and
    // one with 499 gets the message.
    if (m_UserInfo.m_Money < r.m_MinMoney) {
        SetTraceMessage("Limit Money %lld, CRoomBrief is %d", static_cast<long long>(r.m_MinMoney),
                        CRoomBrief::kSize);
        char text[128];
        std::snprintf(text, sizeof text, "You need %s at least if you want join.",
                      DollarText(r.m_MinMoney, false).c_str());
        ShowGameMessage(nullptr, text);
        return;
    }
    // Title and stakes are kept before the request goes out, because GetJoinedRoomTitle,
    // GetHoldemMinMoney (index 0) and GetMinJoinMoney (index 2) read them from here and not from
    // the room record. The order of the four stakes must therefore stay as it is.
    std::memcpy(m_szJoinedRoomTitle, r.m_szTitle, sizeof m_szJoinedRoomTitle);
    m_Stakes[0] = r.m_BetMoney;
    m_Stakes[1] = r.m_RoomMoney;
    m_Stakes[2] = r.m_MinMoney;
    m_Stakes[3] = r.m_WinMoney;
    const auto body = JoinRoomRequest{r.m_nRoomNo, false}.Encode();
    Send(PID_C2GAME_REQUEST_JOIN_ROOM, body.data(), JoinRoomRequest::kSize);
}

void CWaitingRoom::QuickJoin() {
    // With no room list on screen, quick join means letting the server pick a channel.
    if (m_nMode == kModeChannelList) {
        SendAutoJoin();
        return;
    }
    if (m_UserInfo.m_Money <= 0) return;
    // Tells whether some listed room is open, is in the given state and allows quick join. All
    // three must hold for the same room.
    auto anyRoom = [this](std::uint8_t state) {
        for (int i = 0; i < m_nRoomCount; ++i) {
            const CRoomBrief& r = m_Rooms[i].m_Room;
            if ((r.m_Status & kRoomStatusOpen) != 0 && (r.m_Status & state) != 0 &&
                r.m_NoQuickJoin == 0) {
                return true;
            }
        }
        return false;
    };
    // One waiting or playing room is enough. The scan decides only whether to ask: the request
    // body is all zeros and names no room.
    if (anyRoom(kRoomStatusWaiting) || anyRoom(kRoomStatusPlaying)) {
        const std::uint8_t body[kQuickJoinRequestSize] = {};
        Send(PID_C2GAME_REQUEST_QUICK_JOIN, body, sizeof body);
        return;
    }
    if (m_bLobbyEntered) {
        ShowGameMessage(nullptr,
                        "There is no room you can play.\nJoin other channel suitable for you.");
    }
}

// ---- selections ----

void CWaitingRoom::OnMainSelChange(CUIListRow* row, bool userAction) {
    // A null row is handled before the m_bUpdatingRooms test, so losing the selection during a
    // refill still drops the room pointer and empties the seat list.
    if (row == nullptr) {
        m_pSelectedRoom = nullptr;
        if (m_pSeatList != nullptr) m_pSeatList->DeleteAllRows();
        return;
    }
    // While the room list is being refilled, selections come from the code that adds rows and must
    // not rebuild the seat list.
    if (m_bUpdatingRooms) return;
    m_pSelectedRoom = RoomOfRow(row);
    if (m_pSelectedRoom == nullptr || m_pSeatList == nullptr) return;
    const CRoomBrief& r = m_pSelectedRoom->m_Room;
    SetTraceMessage("OnMainSelChange() No : %d, Name : %s, nGame : %d", r.m_nRoomNo, r.m_szTitle,
                    r.m_nGame);
    // Read before DeleteAllRows, since the selected row disappears with the others. The user
    // number is kept rather than the row, so the same player can be marked again in the new rows.
    const int selectedNo =
        m_pSeatList->GetSelectedRow() != nullptr ? RowNumber(m_pSeatList->GetSelectedRow(), 4) : -1;
    if (!userAction) m_pSeatList->SaveScrollPos();
    m_pSeatList->DeleteAllRows();
    for (const CWaitingPlayer& seat : m_pSelectedRoom->m_Seats) {
        // An empty ID marks a free seat, which gets no row.
        if (seat.m_szID[0] == '\0') continue;
        const CWaitingPlayer* user = FindUser(seat.m_nUserNo);
        char place[32];
        // A negative room number means the player sits in no room: -1 gives "waiting", while 12
        // gives "12 room".
        if (seat.m_nRoomNo < 0) {
            std::snprintf(place, sizeof place, "waiting");
        } else {
            std::snprintf(place, sizeof place, "%d room", seat.m_nRoomNo);
        }
        // The money of the channel's user record is preferred and the seat's own figure is used
        // only when the user is not listed. The test against -1 keeps a seat numbered -1 from
        // being marked when nothing was selected.
        AddPlayerRow(m_pSeatList, seat, user != nullptr ? user->m_Money : seat.m_Money, place,
                     seat.m_nRoomNo, selectedNo != -1 && seat.m_nUserNo == selectedNo);
    }
    // A player's choice starts with no seat selected and opens the room screen. A refresh instead
    // puts back the scroll position saved before the rows were deleted, so the list does not jump.
    if (userAction) {
        m_pSeatList->SetSelectedRow(nullptr);
        ShowRoomSelected();
    } else {
        m_pSeatList->RestoreScrollPos();
    }
}

void CWaitingRoom::OnUserSelChange(CUIListRow*) {
    // Selecting a user only marks the row.
}

void CWaitingRoom::ShowAllUsers() {
    // The flag is set before RefreshUserList so that the refill can go by it; ShowWaitingUsers
    // does the same with the opposite flag and swapped button images.
    m_bShowAllUsers = true;
    if (m_pAllUsersButton != nullptr) m_pAllUsersButton->SetImage(1239, 1239, 1240);
    if (m_pWaitingUsersButton != nullptr) m_pWaitingUsersButton->SetImage(-1, 1244, 1244);
    RefreshUserList();
}

void CWaitingRoom::ShowWaitingUsers() {
    m_bShowAllUsers = false;
    if (m_pAllUsersButton != nullptr) m_pAllUsersButton->SetImage(-1, 1240, 1240);
    if (m_pWaitingUsersButton != nullptr) m_pWaitingUsersButton->SetImage(1243, 1243, 1244);
    RefreshUserList();
}

// ---- users ----

void CWaitingRoom::ShowUserPopupMenu(CUIListRow* row) {
    const char* id = RowText(row, 0);
    if (id == nullptr) return;
    m_UserMenu.SetTarget(id, RowNumber(row, 4));
    m_UserMenu.TrackAtCursor();
}

// Seat rows hold the ID and user number in the same columns as user rows, so one menu routine
// serves both lists.
void CWaitingRoom::ShowSeatPopupMenu(CUIListRow* row) {
    ShowUserPopupMenu(row);
}

void CWaitingRoom::ShowOwnPopupMenu() {
    // Taken from the own record and not from m_PanelInfo, which can differ until
    // ClearUserSelection resets it.
    m_UserMenu.SetTarget(m_UserInfo.m_szID, m_UserInfo.m_nUserNo);
    m_UserMenu.TrackAtCursor();
}

void CWaitingRoom::RequestRowUserInfo(CUIListRow* row) {
    const char* id = RowText(row, 0);
    // Stricter than the pop-up menu: a row without a user number is refused here, because the
    // request is made at once.
    if (id == nullptr || RowNumber(row, 4) < 0) return;
    m_UserMenu.SetTarget(id, RowNumber(row, 4));
    m_UserMenu.RequestUserInfo();
}

// ---- chat ----

void CWaitingRoom::SendChat(int key) {
    if (key != plat::VK_RETURN || m_pChatEdit == nullptr) return;
    // Copied because SelectToAll below changes the chooser, while the later comparison still needs
    // the name that was chosen.
    const std::string target = m_ChatTarget->GetCurText();
    const int userNo = FindUserNo(target.c_str());
    char text[kChatTextLimit + 1];
    // No such user covers two cases: the public target, which is not a user, and a whisper target
    // who has left. The chooser falls back to the public target in both, and only the second gets
    // a notice.
    if (userNo == -1) {
        m_ChatTarget->SelectToAll();
        if (target != CChatTargetCombo::kToAll) {
            AddNotice("You can't send whipering. He(she) is out.", kNoticeType);
        } else {
            m_pChatEdit->GetText(text, sizeof text);
            // An empty line returns early, so nothing is echoed or sent.
            if (text[0] == '\0') return;
            EchoChat(text, nullptr);
            const auto body = ChatRequest{0}.Encode(text);
            Send(PID_C2GAME_REQUEST_CHAT, body.data(), static_cast<int>(body.size()));
        }
    } else if (userNo == m_UserInfo.m_nUserNo) {
        // Enter reaches the lobby once a press, so every attempt is told.
        AddNotice("You can't send whipering to yourself.", kNoticeType);
    } else {
        m_pChatEdit->GetText(text, sizeof text);
        if (text[0] == '\0') return;
        EchoChat(text, target.c_str());
        // The same request serves both kinds of chat: the number 0 addresses everyone, a user
        // number makes it a whisper.
        const auto body = ChatRequest{userNo}.Encode(text);
        Send(PID_C2GAME_REQUEST_CHAT, body.data(), static_cast<int>(body.size()));
    }
    // Reached after a refused whisper too, so the typed line is dropped then as well.
    m_pChatEdit->SetText("");
}

// The player's own line as a chat body of type 0 from the own ID.
void CWaitingRoom::EchoChat(const char* text, const char* whisperTo) {
    // The zero fill ends the text with a NUL, and the extra byte leaves room for it when the text
    // has the full kChatTextLimit characters.
    char body[ChatNotice::kTextOffset + kChatTextLimit + 1] = {};
    body[ChatNotice::kTypeOffset] = kChatPublic;
    CopyRecordText(body + ChatNotice::kSenderOffset, ChatNotice::kSenderField, m_UserInfo.m_szID);
    const std::size_t length = strnlen(text, kChatTextLimit);
    std::memcpy(body + ChatNotice::kTextOffset, text, length);
    // Passing through OnRecvChat gives the own line the same treatment as a received one. The
    // length counts the NUL: "hi" gives kTextOffset + 3.
    OnRecvChat(body, ChatNotice::kTextOffset + static_cast<int>(length) + 1, whisperTo);
}

void CWaitingRoom::ShowTournamentWarning() {
    CTXWarning& warning = GetTXPopUps().warning;
    // The pop-up object is kept between uses, so the page is reset each time to open at page 0
    // again.
    warning.m_nPage = 0;
    ShowTXPopUp(warning);
}

// ---- the replay viewer ----

void CWaitingRoom::RunReplayer() {
    const std::filesystem::path program = m_Launcher.programFolder / kReplayerProgram;
    std::error_code ec;
    // The error_code form does not throw: a missing or unreadable path simply counts as no file.
    // Both this failure and a failed start go only to the trace, and the player sees no message.
    if (!std::filesystem::is_regular_file(program, ec)) {
        SetTraceMessage("the replay viewer %s is missing", program.c_str());
        return;
    }
    if (!m_Launcher.spawn(program.string(), {})) {
        SetTraceMessage("the replay viewer %s did not start", program.c_str());
    }
}
