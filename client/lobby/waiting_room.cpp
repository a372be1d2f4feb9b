/*
 * Builds the lobby's controls, switches them between the channel-list, room-list and selected-room
 * modes, and turns clicks and keys into requests, pop-ups or opened web pages. Create fills
 * m_Controls, which owns the widgets; the named pointers only refer into it, and DestroyControls
 * clears both together. The Show methods set m_nMode first and then call ApplyModeVisibility,
 * which reads it. The chat target chooser is owned apart from m_Controls and is replaced in
 * OnEnterGame and DestroyControls.
 */
#include "lobby/waiting_room.h"

#include <algorithm>
#include <cstring>

#include "core/app/client_app.h"
#include "core/app/client_core.h"
#include "core/app/web_settings.h"
#include "core/display/ddraw_screen.h"
#include "core/net/packet_ids.h"
#include "core/widgets/bitmap_panel.h"
#include "core/widgets/ctrl_rect.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "core/widgets/ui_scroll_bar.h"
#include "lobby/popups/exit_popup.h"
#include "lobby/popups/message_box_popup.h"
#include "lobby/popups/player_info_popup.h"
#include "lobby/popups/report_popup.h"
#include "platform/clock.h"
#include "platform/draw_text.h"
#include "platform/open_url.h"
#include "platform/paths.h"
#include "platform/spawn.h"
#include "platform/virtual_keys.h"

int gWaitingRoomSoundState = 0;
// Points at the lobby's own m_UserInfo from Create until DestroyControls; it is null when no lobby
// has set it.
CGameUserInfo* g_pUserInfo = nullptr;

namespace {

constexpr int kClickSound = 1;
constexpr int kNoSound = -1;
constexpr int kAvatarResource = 485;
constexpr int kAvatarWidth = 88;
constexpr int kAvatarHeight = 140;
constexpr std::uint32_t kSelectionFill = 0xFFD7E2E8;
constexpr std::uint32_t kSelectionText = 0xFF000000;
constexpr std::uint32_t kChatEditBackground = 0xFFFFFF;
constexpr int kListFont = 12;
// The edit that SetGameRoomRegions leaves out of the drawn area while the table chat is shown.
constexpr int kTableChatEdit = 16031;

// The sponsor banner's hot rectangle in channel 5.
constexpr plat::Rect kSponsorBanner{566, 505, 921, 583};

// One row of a button table. The pointer to member lets a single loop store each new button in its
// own named field.
struct ButtonSpec {
    int id;
    int normal;
    int pressed;
    int hover;
    int sound;
    bool shown;
    CImageButton* CWaitingRoom::*member;
};

}  // namespace

LobbyLauncher DefaultLobbyLauncher() {
    return {plat::programFolder(), [](std::string_view url) { return plat::openUrl(url); },
            [](const std::string& program, const std::vector<std::string>& arguments) {
                return plat::spawnProgram(program, arguments);
            }};
}

// The chooser exists from the start, though without an owner window, because ShowControl,
// IsControlShown and StartRoomListEntry use m_ChatTarget without a null check.
CWaitingRoom::CWaitingRoom()
    : CUIWindow(kChildSlots), m_ChatTarget(std::make_unique<CChatTargetCombo>(nullptr)) {
    SetRect(0, 0, kScreenWidth, kScreenHeight);
    SetVisible(true);
}

// Goes through DestroyControls so that neither the main window's screen slot nor g_pUserInfo keeps
// pointing at a lobby that is gone.
CWaitingRoom::~CWaitingRoom() {
    DestroyControls();
}

// ---- controls ----

bool CWaitingRoom::Create() {
    // Makes a repeated Create start from nothing instead of adding a second set of controls. It
    // has to come before g_pUserInfo is set, since DestroyControls clears that pointer.
    DestroyControls();
    CreateButtons();
    CreateLists();
    g_pUserInfo = &m_UserInfo;
    CWebSettings web = LoadWebSettings();
    m_strHomePageUrl = web.m_strHomePageUrl;
    m_strSponsorPageUrl = web.m_strSponsorPageUrl;
    // The main window gets the lobby only after its controls exist. Without a main window the
    // lobby is still built, just not registered.
    if (gClientCore != nullptr && gClientCore->GetMainWnd() != nullptr) {
        gClientCore->GetMainWnd()->SetScreen(3, this);
    }
    return true;
}

void CWaitingRoom::CreateButtons() {
    // Child order is drawing order, and the reverse of the hit order.
    static constexpr ButtonSpec kTopButtons[] = {
        {15001, -1, 75, 76, kClickSound, true, &CWaitingRoom::m_pOptionButton},
        {15000, -1, 1229, 1230, kClickSound, true, &CWaitingRoom::m_pScreenshotButton},
        {15003, -1, 1233, 1234, kNoSound, true, &CWaitingRoom::m_pMinimizeButton},
        {15004, -1, 1235, 1236, kNoSound, true, &CWaitingRoom::m_pScreenModeButton},
        {15005, -1, 1237, 1238, kNoSound, true, &CWaitingRoom::m_pExitButton},
        {15010, -1, 1404, 1405, kClickSound, true, &CWaitingRoom::m_pCloseButton},
        {15012, -1, 1395, 1396, kClickSound, false, &CWaitingRoom::m_pHomePageButton},
        {15013, -1, 1426, 1425, kClickSound, false, &CWaitingRoom::m_pRankingButton},
        {15014, -1, 1428, 1427, kClickSound, false, &CWaitingRoom::m_pRechargeButton},
        {15050, 993, 995, 994, kClickSound, false, &CWaitingRoom::m_pOptionByte2Button},
        {15051, 1470, 1472, 1471, kClickSound, false, &CWaitingRoom::m_pOptionByte1Button},
        {15052, -1, 1460, 1459, kClickSound, true, &CWaitingRoom::m_pChannelListButton},
        {15053, 1464, 1466, 1465, kClickSound, false, &CWaitingRoom::m_pTournamentNoticeButton},
        {15055, -1, 1480, 1479, kClickSound, true, &CWaitingRoom::m_pReplayerButton},
        {15028, -1, 1221, 1222, kClickSound, false, &CWaitingRoom::m_pBackButton},
        {15029, -1, 1223, 1224, kClickSound, false, &CWaitingRoom::m_pEnterButton},
        {15030, -1, 77, 78, kClickSound, false, &CWaitingRoom::m_pQuickJoinButton},
        {15027, -1, 1273, 1274, kClickSound, false, &CWaitingRoom::m_pReportButton},
    };
    for (const ButtonSpec& b : kTopButtons) {
        // The layout table holds edges, while the button takes a width and a height, hence the
        // subtractions below.
        const RECT& r = *GetCtrlRect(b.id);
        auto button = std::make_unique<CImageButton>(this, b.id, r.left, r.top, r.right - r.left,
                                                     r.bottom - r.top, b.normal, b.pressed, b.hover,
                                                     -1, b.sound, 1, -1, 0);
        button->SetVisible(b.shown);
        // Taken before the move, since the unique_ptr is empty afterwards. The address stays valid
        // when m_Controls grows, because only the owning pointers move, not the widgets.
        this->*b.member = button.get();
        m_Controls.push_back(std::move(button));
    }
}

namespace {

// Layout of one list. The scroll offsets go with the column widths: the room list's ordinary
// columns end at 435 + 54 = 489 and the user columns at 272 + 60 = 332, which are the scrollDx
// values of those lists. Changing a width means checking the offset too.
struct ListSpec {
    int id;
    int scrollDx;
    int scrollDy;
    int scrollWidth;
    int scrollHeight;
    int childSlots;
    int columns;
    int rowHeight;
    bool selectionColors;
};

// The column count has to cover the highest index passed to AddColumn: the room list uses 0 to 6
// and so asks for 7, the user lists use 0 to 4 and ask for 5.
constexpr ListSpec kRoomListSpec{lobby_id::kRoomList, 489, -24, 22, 323, 5, 7, 25, true};
constexpr ListSpec kChatListSpec{lobby_id::kChatList, 499, 1, 22, 135, 5, 1, 16, false};
constexpr ListSpec kChannelListSpec{lobby_id::kChannelList, 489, -24, 22, 323, 5, 5, 25, true};
constexpr ListSpec kUserListSpec{lobby_id::kUserList, 332, 0, 22, 323, 6, 5, 25, true};
constexpr ListSpec kSeatListSpec{lobby_id::kSeatList, 332, 0, 22, 173, 5, 5, 25, true};

}  // namespace

// Builds a list from its spec and hands ownership to the given vector; the returned pointer is
// valid only while that vector keeps the list. Columns and row height are left to the caller.
static CUIListView* MakeList(CWaitingRoom* parent, const ListSpec& spec,
                             std::vector<std::unique_ptr<CUIWindow>>& owner) {
    const RECT& r = *GetCtrlRect(spec.id);
    auto list = std::make_unique<CUIListView>(
        parent, spec.id, r.left, r.top, r.right - r.left, r.bottom - r.top, spec.scrollDx,
        spec.scrollDy, spec.scrollWidth, spec.scrollHeight, true, spec.childSlots);
    list->SetFont(kListFont, false);
    list->SetColumnCount(spec.columns);
    list->SetSelectionColors(spec.selectionColors ? kSelectionFill : 0, kSelectionText);
    // Lists start hidden, so nothing empty shows before a mode asks for it.
    list->SetVisible(false);
    CUIListView* raw = list.get();
    owner.push_back(std::move(list));
    return raw;
}

void CWaitingRoom::CreateLists() {
    // The member must be set before CreateRoomColumns, which works on m_pRoomList and takes no
    // parameter. The channel list below depends on the same order.
    m_pRoomList = MakeList(this, kRoomListSpec, m_Controls);
    CreateRoomColumns();
    m_pRoomList->SetRowHeight(kRoomListSpec.rowHeight);

    m_pChatList = MakeList(this, kChatListSpec, m_Controls);
    // A single column as wide as the list, so a chat line has the full width.
    m_pChatList->AddColumn(0, 0, m_pChatList->Rect().width(), 0, 2, -1, -1, -1, 7, 3, 0, 0, 0);
    m_pChatList->SetRowHeight(kChatListSpec.rowHeight);

    const RECT& edit = *GetCtrlRect(lobby_id::kChatEdit);
    auto chatEdit = std::make_unique<CUIEdit>(this, lobby_id::kChatEdit, edit.left, edit.top,
                                              edit.right - edit.left, edit.bottom - edit.top,
                                              kChatEditLimit, 1);
    chatEdit->SetFont(kListFont, false);
    chatEdit->SetBkColor(kChatEditBackground);
    chatEdit->Show(false);
    m_pChatEdit = chatEdit.get();
    m_Controls.push_back(std::move(chatEdit));

    const RECT& rb = *GetCtrlRect(lobby_id::kRoomListButton);
    auto roomListButton = std::make_unique<CImageButton>(
        this, lobby_id::kRoomListButton, rb.left, rb.top, rb.right - rb.left, rb.bottom - rb.top,
        -1, 1207, 1208, -1, kClickSound, 1, -1, 0);
    roomListButton->SetVisible(false);
    m_pRoomListButton = roomListButton.get();
    m_Controls.push_back(std::move(roomListButton));

    m_pChannelList = MakeList(this, kChannelListSpec, m_Controls);
    CreateChannelColumns();
    m_pChannelList->SetRowHeight(kChannelListSpec.rowHeight);

    static constexpr ButtonSpec kFilterButtons[] = {
        {lobby_id::kAllUsers, 1239, 1240, 1240, kNoSound, false, &CWaitingRoom::m_pAllUsersButton},
        {lobby_id::kWaitingUsers, -1, 1244, 1244, kNoSound, false,
         &CWaitingRoom::m_pWaitingUsersButton},
    };
    for (const ButtonSpec& b : kFilterButtons) {
        const RECT& r = *GetCtrlRect(b.id);
        auto button = std::make_unique<CImageButton>(this, b.id, r.left, r.top, r.right - r.left,
                                                     r.bottom - r.top, b.normal, b.pressed, b.hover,
                                                     -1, b.sound, 1, -1, 0);
        button->SetVisible(false);
        this->*b.member = button.get();
        m_Controls.push_back(std::move(button));
    }

    m_pUserList = MakeList(this, kUserListSpec, m_Controls);
    CreateUserColumns(m_pUserList, 130);
    m_pUserList->SetRowHeight(kUserListSpec.rowHeight);
    m_pUserList->SetSortState(0, 0);

    const RECT& rr = *GetCtrlRect(lobby_id::kRefresh);
    auto refresh = std::make_unique<CImageButton>(this, lobby_id::kRefresh, rr.left, rr.top,
                                                  rr.right - rr.left, rr.bottom - rr.top, -1, 1245,
                                                  1246, -1, kNoSound, 1, -1, 0);
    refresh->SetVisible(false);
    m_pRefreshButton = refresh.get();
    m_Controls.push_back(std::move(refresh));

    m_pSeatList = MakeList(this, kSeatListSpec, m_Controls);
    CreateUserColumns(m_pSeatList, 132);
    m_pSeatList->SetRowHeight(kSeatListSpec.rowHeight);
    m_pSeatList->SetSortState(0, 0);

    const RECT& ra = *GetCtrlRect(lobby_id::kAvatar);
    auto avatar = std::make_unique<CBitmapPanel>(this, lobby_id::kAvatar, ra.left, ra.top,
                                                 kAvatarWidth, kAvatarHeight);
    // Unlike the lists and the chat line, the avatar panel is visible from creation.
    avatar->SetVisible(true);
    // Without a display (tests) the panel stays empty.
    if (gDDrawScreen != nullptr && !plat::failed(avatar->CreateSurface())) {
        avatar->LoadBitmapRes(kAvatarResource, "");
    }
    m_pAvatarPanel = avatar.get();
    m_Controls.push_back(std::move(avatar));
}

// Columns 0 to 3 are the same for every channel. Columns 4 to 6 depend on the kind of channel and
// come from SetRoomColumns, which starts here with the ordinary layout.
void CWaitingRoom::CreateRoomColumns() {
    CUIListView* l = m_pRoomList;
    l->AddColumn(0, 0, 44, 0, 3, -1, -1, -1, 12, 3, 0, 0, 0);
    l->AddColumn(1, 45, 210, 0, 2, -1, -1, -1, 12, 7, 0, 0, 0);
    l->AddColumn(2, 236, 76, 0, 2, -1, -1, -1, 0, 7, 0, 0, plat::DT_CENTER);
    l->AddColumn(3, 313, 76, 0, 2, -1, -1, -1, 0, 7, 0, 0, plat::DT_CENTER);
    SetRoomColumns(false);
}

// Gives columns 4 to 6 the layout for one kind of channel, under the same indexes each time, so
// the list's seven columns are enough for both. Columns 0 to 3 are not touched: in the tournament
// layout column 5 runs from 247 to 400 and so lies over columns 2 and 3, which start at 236 and
// 313.
void CWaitingRoom::SetRoomColumns(bool tournament) {
    CUIListView* l = m_pRoomList;
    if (l == nullptr) return;
    // Set after the null check, so the flag changes only when the columns do.
    m_bTournamentColumns = tournament;
    if (tournament) {
        l->AddColumn(4, 247, 10, 0, 2, -1, -1, -1, 1, 7, 0, 0, plat::DT_CENTER);
        l->AddColumn(5, 247, 153, 0, 2, -1, -1, -1, 7, 7, 0, 0, plat::DT_CENTER);
        l->AddColumn(6, 401, 89, 0, 2, -1, -1, -1, 7, 7, 0, 0, plat::DT_CENTER);
        return;
    }
    l->AddColumn(4, 390, 44, 0, 2, -1, -1, -1, 0, 7, 0, 0, plat::DT_CENTER);
    l->AddColumn(5, 435, 54, 0, 2, -1, -1, -1, 3, 7, 0, 0, plat::DT_CENTER);
    // The ordinary layout fills the width with columns 0 to 5, so column 6 gets width 0 instead of
    // being left with its tournament width of 89.
    l->AddColumn(6, 490, 0, 0, 1, -1, -1, -1, 0, 0, 0, 0, 0);
}

void CWaitingRoom::CreateChannelColumns() {
    CUIListView* l = m_pChannelList;
    l->AddColumn(0, 0, 44, 0, 5, -1, -1, -1, 6, 7, 0, 0, plat::DT_CENTER);
    l->AddColumn(1, 45, 252, 0, 2, -1, -1, -1, 13, 7, 0, 0, 0);
    l->AddColumn(2, 298, 130, 0, 2, -1, -1, -1, 0, 7, 0, 0, plat::DT_CENTER);
    l->AddColumn(3, 429, 58, 0, 2, -1, -1, -1, 0, 7, 0, 0, plat::DT_CENTER);
    l->AddColumn(4, 488, 0, 0, 1, -1, -1, -1, 0, 0, 0, 0, 0);
}

// Shared by the user list and the seat list. Column 1 starts at 132 whatever the first width is:
// the user list's 130 leaves a gap of 2, the seat list's 132 reaches right up to it. A first width
// above 132 would overlap column 1.
void CWaitingRoom::CreateUserColumns(CUIListView* l, int firstColumnWidth) {
    constexpr int kHeader = 24;
    l->AddColumn(0, 0, firstColumnWidth, kHeader, 7, -1, 145, 141, 7, 5, 28, 5, 0);
    l->AddColumn(1, 132, 39, kHeader, 3, -1, 144, 140, 9, 4, 0, 0, plat::DT_CENTER);
    l->AddColumn(2, 173, 98, kHeader, 6, -1, 146, 142, 12, 5, 0, 0, 0);
    l->AddColumn(3, 272, 60, kHeader, 6, -1, 147, 143, 10, 5, 0, 0, 0);
    l->AddColumn(4, 332, 0, kHeader, 1, -1, -1, -1, 0, 0, 0, 0, 0);
}

// Changes the header pictures of column 2 in both lists together, so they look alike whichever one
// the mode shows. CreateUserColumns gave that column -1, 146 and 142.
void CWaitingRoom::SetUserListHeaders(int normal, int pressed, int hover) {
    if (m_pUserList != nullptr) m_pUserList->SetHeaderImages(2, normal, pressed, hover);
    if (m_pSeatList != nullptr) m_pSeatList->SetHeaderImages(2, normal, pressed, hover);
}

void CWaitingRoom::DestroyControls() {
    // The pop-ups live over the main window: they go before the lobby's controls.
    m_pReportPopUp.reset();
    ClosePlayerInfoPopUp();
    // Makes a second call harmless, such as the destructor's after an explicit one. The pop-ups
    // above are closed even when there are no controls.
    if (m_Controls.empty()) return;
    ReleaseWaitingRoomImages();
    // The main window lets go of the lobby before the controls are deleted, so it cannot call into
    // a half-destroyed screen.
    if (gClientCore != nullptr && gClientCore->GetMainWnd() != nullptr) {
        gClientCore->GetMainWnd()->SetScreen(3, nullptr);
    }
    // Each control is unlinked from the window's child list while it still exists; clearing first
    // would leave that list with dangling pointers.
    for (auto& control : m_Controls) RemoveChild(control.get());
    m_Controls.clear();
    // The null checks elsewhere rely on these pointers being cleared with the widgets. A new
    // button member needs an entry here as well as its table row.
    for (CImageButton** button : {&m_pOptionButton,
                                  &m_pScreenshotButton,
                                  &m_pMinimizeButton,
                                  &m_pScreenModeButton,
                                  &m_pExitButton,
                                  &m_pCloseButton,
                                  &m_pHomePageButton,
                                  &m_pRankingButton,
                                  &m_pRechargeButton,
                                  &m_pOptionByte2Button,
                                  &m_pOptionByte1Button,
                                  &m_pChannelListButton,
                                  &m_pTournamentNoticeButton,
                                  &m_pReplayerButton,
                                  &m_pBackButton,
                                  &m_pEnterButton,
                                  &m_pQuickJoinButton,
                                  &m_pReportButton,
                                  &m_pRoomListButton,
                                  &m_pAllUsersButton,
                                  &m_pWaitingUsersButton,
                                  &m_pRefreshButton}) {
        *button = nullptr;
    }
    m_pRoomList = m_pChatList = m_pChannelList = m_pUserList = m_pSeatList = nullptr;
    m_pChatEdit = nullptr;
    m_pAvatarPanel = nullptr;
    m_pSelectedRoom = nullptr;
    // The chooser's window goes with the old chooser.
    m_ChatTarget = std::make_unique<CChatTargetCombo>(nullptr);
    // Cleared only if it still points at this lobby; if another one has set it since, that value
    // stays.
    if (g_pUserInfo == &m_UserInfo) g_pUserInfo = nullptr;
}

void CWaitingRoom::ResetFonts() {
    for (CUIListView* list : {m_pChannelList, m_pRoomList, m_pChatList, m_pUserList, m_pSeatList}) {
        if (list != nullptr) list->SetFont(kListFont, false);
    }
    if (m_pChatEdit != nullptr) m_pChatEdit->SetFont(kListFont, false);
}

void CWaitingRoom::UpdateScreenModeButton() {
    // The same three images as at creation, so the button looks the same in both screen modes.
    if (m_pScreenModeButton != nullptr) m_pScreenModeButton->SetImage(-1, 1235, 1236);
}

// Tests the layout rectangles, not the widgets, so it also works before Create and does not care
// whether a button is shown. Right and bottom edges are excluded: a button from 10 to 30 covers x
// = 10 to 29.
bool CWaitingRoom::IsOnTopButton(int x, int y) {
    for (int id : {lobby_id::kMinimize, lobby_id::kScreenMode, lobby_id::kExit, lobby_id::kOptions,
                   lobby_id::kScreenshot}) {
        const RECT& r = *GetCtrlRect(id);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

// Finds a control by its id with a linear search; the first match wins. The result still belongs
// to m_Controls, and null means that no control there has the id.
CUIWindow* CWaitingRoom::GetControl(int id) const {
    for (const auto& control : m_Controls) {
        if (control->GetId() == id) return control.get();
    }
    return nullptr;
}

// An unknown id counts as hidden.
bool CWaitingRoom::IsControlShown(int id) const {
    if (id == lobby_id::kChatTarget) return m_ChatTarget->isVisible();
    const CUIWindow* control = GetControl(id);
    return control != nullptr && control->IsVisible();
}

// The chooser is not in m_Controls and the chat edit is switched with its own Show, so both are
// handled before the general lookup. An id without a control is ignored.
void CWaitingRoom::ShowControl(int id, bool show) {
    if (id == lobby_id::kChatTarget) {
        m_ChatTarget->ShowChooser(show);
        return;
    }
    if (id == lobby_id::kChatEdit) {
        if (m_pChatEdit != nullptr) m_pChatEdit->Show(show);
        return;
    }
    if (CUIWindow* control = GetControl(id)) control->SetVisible(show);
}

// ---- modes ----

void CWaitingRoom::ApplyModeVisibility() {
    // Keep leaves a control as earlier calls set it, so what is on screen can depend on the
    // previous mode as well as on this one. m_nMode and m_bTournamentChannel must be up to date
    // before the call.
    for (int id : kModeControls) {
        switch (LobbyModeVisibility(id, m_nMode, m_bTournamentChannel)) {
            case LobbyShown::Show:
                ShowControl(id, true);
                break;
            case LobbyShown::Hide:
                ShowControl(id, false);
                break;
            case LobbyShown::Keep:
                break;
        }
    }
}

void CWaitingRoom::ShowChannelList() {
    std::uint8_t body[kChannelListRequestSize];
    WritePacketU32(body, static_cast<std::uint32_t>(m_ServerID));
    Send(PID_C2S_REQUEST_CHANNEL_LIST, body, sizeof body);
    SetTraceMessage("##PACKET## PID_C2S_REQUEST_CHANNEL_LIST 요청.");
    SetWaitingRoomDirtyRegions();
    // The old rows go as soon as the new list is requested, and the selection is cleared with them
    // so that it does not refer to a deleted row.
    if (m_pChannelList != nullptr) {
        m_pChannelList->DeleteAllRows();
        m_pChannelList->SetSelectedRow(nullptr);
    }
    // The button's normal image is 69 while the channel list is up; ShowRoomList puts back -1, the
    // value from creation.
    if (m_pChannelListButton != nullptr) m_pChannelListButton->SetImage(69, 1215, 1216);
    m_nMode = kModeChannelList;
    ApplyModeVisibility();
    // The keyboard leaves the chat line here: the main window takes the focus and the channel list
    // becomes the focused child. ShowRoomList does the reverse.
    FocusMainWindow();
    SetFocusChild(m_pChannelList);
}

// With first true this is the entry into a channel: settings are loaded, old content is cleared
// and the enter request goes out before the room info request. With false it is a return within
// the channel, which keeps the chat, the rows and the filters and only asks for the rooms again.
void CWaitingRoom::ShowRoomList(bool first) {
    if (first) {
        LoadSettings();
        StartRoomListEntry();
        if (m_pChatEdit != nullptr) m_pChatEdit->SetText("");
        SendEmpty(PID_C2GAME_REQUEST_ENTER_WAITING_ROOM);
        if (gSoundSystem != nullptr) gSoundSystem->PlayWaitingMusic();
        SetWaitingRoomDirtyRegions();
    }
    if (m_pChannelListButton != nullptr) m_pChannelListButton->SetImage(-1, 1460, 1459);
    if (m_pRoomList != nullptr) m_pRoomList->SetSelectedRow(nullptr);
    SendEmpty(PID_C2GAME_REQUEST_ROOM_INFO);
    m_nLastRequestTime = GetFrameTime();
    m_nMode = kModeRoomList;
    ApplyModeVisibility();
    // Sent on every call, not just the first, while the flag is 1, but never in a tournament
    // channel.
    if (!m_bTournamentChannel && m_UserInfo.m_MatchGameFlag == 1) {
        SendEmpty(PID_C2GAME_REQUEST_MATCH_GAME_JOIN);
    }
    // Comes after ApplyModeVisibility, so the edit already has its visibility for this mode when
    // it takes the focus.
    if (m_pChatEdit != nullptr) m_pChatEdit->Edit().Control().focus();
    SetFocusChild(m_pChatEdit);
}

// The first entry of a channel's room list (also the invitation's): the all-users look, the
// music timer, empty lists and "To All".
void CWaitingRoom::StartRoomListEntry() {
    if (m_pAllUsersButton != nullptr) m_pAllUsersButton->SetImage(1239, 1239, 1240);
    if (m_pWaitingUsersButton != nullptr) m_pWaitingUsersButton->SetImage(-1, 1244, 1244);
    m_bShowAllRooms = true;
    m_bShowAllUsers = true;
    m_bMusicStarted = false;
    m_nRoomListEntryTime = plat::tickCount();
    if (m_pRoomList != nullptr) {
        m_pRoomList->DeleteAllRows();
        m_pRoomList->SetSelectedRow(nullptr);
    }
    // The chosen room is remembered apart from the list's own selection, so both have to be
    // cleared; otherwise the lobby would still hold a room from the channel it left.
    m_pSelectedRoom = nullptr;
    if (m_pChatList != nullptr) m_pChatList->DeleteAllRows();
    if (m_pUserList != nullptr) m_pUserList->DeleteAllRows();
    m_ChatTarget->ResetToAll();
}

// Switches to the selected-room view without sending anything. The old seat selection is dropped
// first, and the first seat is selected only once the mode's controls are in place.
void CWaitingRoom::ShowRoomSelected() {
    if (m_pSeatList != nullptr) m_pSeatList->SetSelectedRow(nullptr);
    m_nMode = kModeRoomSelected;
    ApplyModeVisibility();
    if (m_pChatEdit != nullptr) m_pChatEdit->Edit().Control().focus();
    if (m_pSeatList != nullptr) m_pSeatList->SelectFirst();
}

void CWaitingRoom::ClearUserSelection() {
    // With nobody selected the info panel falls back to the player's own data.
    m_PanelInfo = m_UserInfo;
    if (m_pUserList != nullptr) m_pUserList->SetSelectedRow(nullptr);
    if (m_pSeatList != nullptr) m_pSeatList->SetSelectedRow(nullptr);
}

void CWaitingRoom::SetWaitingRoomDirtyRegions() {
    if (gDDrawScreen == nullptr) return;
    const RECT& e = *GetCtrlRect(lobby_id::kChatEdit);
    // Four strips cover the screen around the chat edit, which is left out so that drawing does
    // not run over it. With an edit from (100, 500) to (400, 520), they would be everything above
    // 500, the parts left of 100 and right of 400 between 500 and 520, and everything below 520.
    const plat::Rect rects[4] = {{0, 0, kScreenWidth, e.top},
                                 {0, e.top, e.left, e.bottom},
                                 {e.right, e.top, kScreenWidth, e.bottom},
                                 {0, e.bottom, kScreenWidth, kScreenHeight}};
    gDDrawScreen->SetWindowRects(4, rects);
}

// With the table chat hidden there is nothing to spare and one rectangle covers the screen.
// Otherwise the screen is cut around the table chat's edit in the way SetWaitingRoomDirtyRegions
// does it.
void CWaitingRoom::SetGameRoomRegions(bool tableChatShown) {
    if (gDDrawScreen == nullptr) return;
    if (!tableChatShown) {
        const plat::Rect whole{0, 0, kScreenWidth, kScreenHeight};
        gDDrawScreen->SetWindowRects(1, &whole);
        return;
    }
    const RECT& e = *GetCtrlRect(kTableChatEdit);
    const plat::Rect rects[4] = {{0, 0, kScreenWidth, e.top},
                                 {0, e.top, e.left, e.bottom},
                                 {e.right, e.top, kScreenWidth, e.bottom},
                                 {0, e.bottom, kScreenWidth, kScreenHeight}};
    gDDrawScreen->SetWindowRects(4, rects);
}

// ---- keys and mouse ----

int CWaitingRoom::OnKeyDown(int key) {
    // Every child gets the key, not only the focused one. The count is read once, so if a handler
    // removes children the null check ends the loop early.
    const int count = GetChildCount();
    for (int i = 0; i < count; ++i) {
        CUIWindow* child = GetChild(i);
        if (child == nullptr) break;
        child->OnKeyDown(key);
    }
    // Runs after the children, so the edit has handled its own Enter by now. Enter brings the
    // focus back to the chat line only when it is elsewhere.
    if (key == plat::VK_RETURN && m_pChatEdit != nullptr &&
        !m_pChatEdit->Edit().Control().hasFocus()) {
        m_pChatEdit->Edit().Control().focus();
        SetFocusChild(m_pChatEdit);
    }
    return 0;
}

void CWaitingRoom::DispatchKeyDown(int virtualKey) {
    OnKeyDown(virtualKey);
}

int CWaitingRoom::OnLButtonDown(int x, int y) {
    // A click on the background drops the selections, which matters only where a room or a user
    // can be selected.
    if (m_nMode != kModeRoomList && m_nMode != kModeRoomSelected) return 0;
    // A null room list means the controls are not built; past this point the other pointers are
    // used unchecked, since Create makes them all together. Clicks inside the room list are left
    // to the list.
    if (m_pRoomList == nullptr || m_pRoomList->Contains(x, y)) return 0;
    const CUIListView* ownList = m_nMode == kModeRoomList ? m_pUserList : m_pSeatList;
    if (!ownList->Contains(x, y)) ClearUserSelection();
    const RECT& seats = *GetCtrlRect(lobby_id::kSeatList);
    const bool inSeats = x >= seats.left && x < seats.right && y >= seats.top && y < seats.bottom;
    // The scroll bar is tested separately because it need not lie inside the list's own rectangle.
    const CUIWindow* seatBar = m_pSeatList->GetScrollBar();
    const bool inSeatBar = seatBar != nullptr && seatBar->Contains(x, y);
    const RECT& refresh = *GetCtrlRect(lobby_id::kRefresh);
    const bool inRefresh =
        x >= refresh.left && x < refresh.right && y >= refresh.top && y < refresh.bottom;
    // These spots work on the selected room, so clicking them must not deselect it first.
    if (inSeats || inSeatBar || m_pEnterButton->Contains(x, y) || inRefresh) return 0;
    // The list's selection, the remembered room and the selection handler are brought in line
    // before the mode changes. In selected-room mode the click then returns to the room list and
    // asks for the rooms again; in room-list mode that last step is skipped, so stray clicks send
    // no room request.
    m_pRoomList->SetSelectedRow(nullptr);
    m_pSelectedRoom = nullptr;
    OnMainSelChange(nullptr, true);
    if (m_nMode != kModeRoomList) ShowRoomList(false);
    return 0;
}

int CWaitingRoom::OnMouseMove(int x, int y) {
    // The rectangle counts only in the sponsor channel. The cursor is set only when this result
    // changes, not on every move.
    const bool overBanner = m_ChannelID == kSponsorChannel && kSponsorBanner.contains({x, y});
    // The hand is the banner's only: leaving it gives the arrow back.
    if (overBanner != m_bHandCursor) {
        plat::setSystemCursor(overBanner ? plat::SystemCursor::Hand : plat::SystemCursor::Arrow);
        m_bHandCursor = overBanner;
    }
    return 0;
}

int CWaitingRoom::OnLButtonUp(int x, int y) {
    // Only the release is tested; where the press began plays no part.
    if (m_ChannelID == kSponsorChannel && kSponsorBanner.contains({x, y})) OpenSponsorPage();
    return 0;
}

// ---- the main window's screen ----

int CWaitingRoom::GetChildWindowRects(plat::Rect* rects, int max) {
    auto rectOf = [](int id) {
        const RECT& r = *GetCtrlRect(id);
        return plat::Rect{r.left, r.top, r.right, r.bottom};
    };
    // Four entries are the most a mode needs: the channel list fills three, the other modes four.
    plat::Rect found[4];
    int count = 0;
    if (m_nMode == kModeChannelList) {
        found[count++] = rectOf(15024);
        found[count++] = rectOf(15025);
        found[count++] = rectOf(15021);
    } else {
        found[count++] = rectOf(lobby_id::kChatTarget);
        found[count++] = rectOf(lobby_id::kChatEdit);
        // An empty rectangle holds the third place, so 15021 stays the fourth entry.
        found[count++] = plat::Rect{};
        found[count++] = rectOf(15021);
    }
    // Never writes more than the caller has room for: with four found and max 2, two are copied
    // and 2 is returned. A negative max counts as 0.
    const int written = std::min(count, std::max(max, 0));
    std::copy(found, found + written, rects);
    return written;
}

// Passes the main window's focus on to the chat line, but only while it is shown, so that a hidden
// edit does not swallow the keys in the channel list.
void CWaitingRoom::OnMainWindowFocus() {
    if (m_pChatEdit != nullptr && m_pChatEdit->IsVisible()) {
        m_pChatEdit->Edit().Control().focus();
    }
}

void CWaitingRoom::OnMainWindowMove(int x, int y) {
    // The chooser does not move along by itself, so it is told the new position.
    m_ChatTarget->FollowMainWindow(x, y);
}

// ---- window buttons ----

void CWaitingRoom::OnOptionButton() {
    ShowMessageBoxPopUp(CMessageBoxPopUp::MODE_OPTIONS, "");
}

void CWaitingRoom::OnMinimizeButton() {
    gClientApp.Minimize(1);
}

void CWaitingRoom::OnScreenModeButton() {
    gClientApp.SetGraphicMode(gClientApp.IsFullScreen() != 0 ? 0 : 1);
}

void CWaitingRoom::OnExitButton() {
    // The question gets the difference from the last answered amount: with 500 now and 200 then it
    // is 300, and after a loss it is negative. The client quits only if the answer is yes.
    if (AskCloseClient(m_UserInfo.m_Money - m_LastAnswerMoney)) QuitClient();
}

void CWaitingRoom::OnCloseButton() {
    // Takes the same path, so this button asks before quitting too.
    OnExitButton();
}

void CWaitingRoom::OnHomePageButton() {
    // The address comes from the web settings read in Create; until then it is empty.
    m_Launcher.openUrl(m_strHomePageUrl);
}

void CWaitingRoom::OpenSponsorPage() {
    m_Launcher.openUrl(m_strSponsorPageUrl);
}

void CWaitingRoom::OnRankingButton() {
    SendEmpty(PID_C2GAME_REQUEST_RANKING);
}

// ---- first entry ----

void CWaitingRoom::OnEnterGame() {
    m_bLobbyEntered = true;
    // The home page, ranking and recharge buttons were created hidden and appear only from here
    // on.
    for (int id : {lobby_id::kHomePage, lobby_id::kRanking, lobby_id::kRecharge,
                   lobby_id::kChannelListButton}) {
        ShowControl(id, true);
    }
    // Without a main window the ownerless chooser from the constructor stays in place, so
    // m_ChatTarget is still not null.
    if (CMainWnd* mainWnd = gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr) {
        mainWnd->show(true);
        // Made once the main window shows, the chooser is drawn inside its picture.
        m_ChatTarget = std::make_unique<CChatTargetCombo>(mainWnd);
        m_ChatTarget->Create();
    }
    m_ServerID = 0;
    SetTraceMessage("##NOTIFY## TEST(OnEnterGame), m_ServerID : %d", m_ServerID);
    // Zeroed so that the request never carries leftover stack bytes.
    std::uint8_t body[kUserInfoRequestSize] = {};
    Send(PID_C2S_REQUEST_USER_INFO, body, sizeof body);
    SetWaitingRoomDirtyRegions();
    gScreenState = 3;
    gWaitingRoomSoundState = 3;
    // Sets only the mode value. The mode's controls change when ApplyModeVisibility next runs, as
    // it does in ShowRoomList.
    m_nMode = kModeRoomList;
    SendAutoJoin();
    LoadSettings();
}

// ---- state ----

const char* CWaitingRoom::GetOwnUserId() const {
    // Null until this lobby is the current one and its id is filled in. The pointer leads into
    // m_UserInfo, so it must not be kept beyond the lobby's life, and its text changes when that
    // data does.
    return g_pUserInfo == &m_UserInfo && m_UserInfo.m_szID[0] != '\0' ? m_UserInfo.m_szID : nullptr;
}

bool CWaitingRoom::Send(std::uint32_t packetId, const void* body, int bodyLength) {
    // False means no socket or a failed send. The calls here ignore the result, so the lobby also
    // works without a connection.
    return gClientSocket != nullptr && gClientSocket->SendPacket(packetId, body, bodyLength) != 0;
}
