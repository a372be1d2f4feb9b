#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/main_wnd.h"
#include "core/app/screen_links.h"
#include "core/net/lobby_records.h"
#include "core/widgets/ui_window.h"
#include "lobby/chat_target_combo.h"
#include "lobby/game_end_result.h"
#include "lobby/play_style.h"
#include "lobby/popups/user_popup_menu.h"
#include "lobby/tournament/tx_popup_set.h"
#include "lobby/waiting_room_modes.h"

class CBitmapPanel;
class CPlayerInfoPopUp;
class CImageButton;
class CReportPopUp;
class CUIEdit;
class CUIListRow;
class CUIListView;
namespace plat {
class Font;
}

// Process-wide: 0 when the client starts, -1 once the first channel list has sounded the
// connection, 3 once the lobby has been entered (which silences it).
extern int gWaitingRoomSoundState;
// The own record, once the lobby's controls exist.
extern CGameUserInfo* g_pUserInfo;

// The last game result the table hands back: kind (0: nothing to tell), reason, a value.
struct CLastGameResult {
    std::int16_t kind = 0;
    std::int16_t reason = 0;
    std::int16_t value = 0;
    std::uint8_t rest[10] = {};
};
static_assert(sizeof(CLastGameResult) == 16);

// How the lobby reaches the desktop: web pages and the replay viewer in the program folder.
// Tests replace it.
struct LobbyLauncher {
    std::filesystem::path programFolder;
    std::function<bool(std::string_view url)> openUrl;
    std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>
        spawn;
};
LobbyLauncher DefaultLobbyLauncher();

// The waiting room: the channel list, the room list with the channel's users, or one
// selected room with its seats; the lobby chat; the own user panel and the top buttons. It
// keeps the own record and the channel, room and user records the server sends.
//
// The state, the sends and the visibility of the controls live apart from the drawing:
// waiting_room.cpp (construction, controls, modes, keys, mouse, window buttons, entry),
// waiting_room_packets.cpp (the dispatcher and the list handlers), waiting_room_actions.cpp
// (notifications and actions), waiting_room_settings.cpp, waiting_room_draw.cpp (drawing and
// images), waiting_room_tick.cpp (tick, notices, table passages) and waiting_room_chat.cpp
// (chat lines, invitations, tournament and match-game messages).
class CWaitingRoom : public CUIWindow, public CLobbyLink, public CMainWndScreen {
public:
    static constexpr int kChildSlots = 100;
    static constexpr int kMaxChannels = 100;
    static constexpr int kMaxRooms = 50;
    static constexpr int kMaxUsers = 300;
    static constexpr int kNameSize = 33;
    static constexpr int kChatEditLimit = 224;
    static constexpr int kChatTextLimit = 256;
    static constexpr int kSponsorChannel = 5;
    static constexpr const char* kReplayerProgram = "Corvantile_Replayer";

    CWaitingRoom();
    ~CWaitingRoom() override;

    // ---- Controls and life (waiting_room.cpp) ----
    bool Create() override;
    void DestroyControls() override;
    void ResetFonts() override;
    void UpdateScreenModeButton() override;
    bool IsOnTopButton(int x, int y) override;
    void OnEnterGame() override;
    void ShowChannelList();
    void ShowRoomList(bool first);
    void ShowRoomSelected();
    // Sets the controls of the mode table for the current mode.
    void ApplyModeVisibility();
    // The panel copy becomes the own record again; both user lists lose their selection.
    void ClearUserSelection();
    // The four rectangles around the chat edit, so the display never paints over it.
    void SetWaitingRoomDirtyRegions();
    void SetChatRegions() { SetWaitingRoomDirtyRegions(); }
    // Around the table's chat edit when it is shown, else the whole screen.
    void SetGameRoomRegions(bool tableChatShown);

    int OnMouseMove(int x, int y) override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int x, int y) override;
    int OnKeyDown(int key) override;
    void DispatchKeyDown(int virtualKey) override;

    void OnOptionButton();
    void OnMinimizeButton();
    void OnScreenModeButton();
    void OnExitButton() override;
    void OnCloseButton();
    void OnHomePageButton();
    void OnRankingButton();
    void OnRechargeButton();
    void OpenSponsorPage();

    // The main window's screen.
    CUIWindow* GetRoot() override { return this; }
    int GetChildWindowRects(plat::Rect* rects, int max) override;
    void OnMainWindowFocus() override;
    void OnMainWindowMove(int x, int y) override;

    // ---- Drawing and images (waiting_room_draw.cpp) ----
    bool LoadWaitingRoomImages() override;
    void ReleaseWaitingRoomImages();
    int Draw() override;
    void DrawWaitingRoom() override;
    int DrawMyInfo();
    int DrawSelectedRoomInfo();
    int DrawChannelName();
    // The frame's layer under the controls: background, panels and their texts.
    int DrawBackgroundLayer();
    // Once per stay in a room list, a while after it was entered, when music is wanted.
    void StartWaitingMusic();

    // ---- Server messages (waiting_room_packets.cpp) ----
    void OnRecvClientPacket(std::uint32_t packetId, int length, const char* body) override;
    void OnRecvUserInfo(const char* body, int bodyLength);
    void OnRecvChannelList(const char* body, int bodyLength);
    void OnRecvOtherUserInfo(const char* body) override;
    void OnRecvVersionCheck(const char* body, int bodyLength);
    void OnRecieveGame2CNotifyImpossiblePacket(const char* body, int bodyLength);
    void OnRecvJoinChannel(const char* body, int bodyLength);
    void OnRecvRespondExitCh();
    void OnRecieveGame2CRespondWaitingPlayerPacket(const char* body, int bodyLength);
    void OnRecvRoomList(const char* body, int bodyLength) override;
    void OnRecvRefill(const char* body, int bodyLength);
    void OnRecvRanking(const char* body, int bodyLength);
    void OnRecvGame2RespondBuyChip(const char* body) override;
    void RefreshRoomList();
    void RefreshUserList();
    void RefreshChannelRows();
    void ResortUserList();
    // The channel user with that number, or null.
    const CWaitingPlayer* FindUser(int userNo) const;
    // The number of the channel user with exactly that ID, or -1.
    int FindUserNo(const char* id) const;

    // ---- Notifications and actions (waiting_room_actions.cpp) ----
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;
    void OnChannelListButton();
    void OnWaitingRoomButton();
    void OnBackButton();
    void OnEnterButton();
    void OnRefreshButton();
    void SendAutoJoin();
    void RefreshChannelList();
    void EnterSelectedChannel();
    void OnChLBDbClick(CUIListRow* row);
    void JoinRoom(CUIListRow* row);
    void QuickJoin();
    void OnMainSelChange(CUIListRow* row, bool userAction);
    void OnUserSelChange(CUIListRow* row);
    void ShowAllUsers();
    void ShowWaitingUsers();
    void ShowUserPopupMenu(CUIListRow* row);
    void ShowSeatPopupMenu(CUIListRow* row);
    void ShowOwnPopupMenu();
    void RequestRowUserInfo(CUIListRow* row);
    void SendChat(int key);
    void ReportChat(const char* reportedId);
    void ShowTournamentWarning();
    void RunReplayer();
    void SendOptionByte(std::uint8_t value);
    // What the tournament state byte asks for a tournament channel: the status's pop-up, or on
    // a double click the entrance request (waiting_room_chat.cpp).
    void RunTournamentState(int state, bool doubleClick);

    // ---- Report pop-up (waiting_room_report.cpp) ----
    // Replaces the report pop-up with a new one over the main window, holding the chat lines
    // (read up to their NUL, at most 1023 bytes) and, when not null, the reported ID.
    void ShowReportPopUp(const char* chatText, const char* targetId);
    // The report pop-up last opened, or null.
    CReportPopUp* GetReportPopUp() const { return m_pReportPopUp.get(); }

    // ---- Settings (waiting_room_settings.cpp) ----
    void LoadSettings();
    void SetMusicWanted(bool wanted) override { m_bMusicWanted = wanted; }

    // ---- Tick, notices and table passages (waiting_room_tick.cpp) ----
    void OnTick() override;
    void RequestRefresh();
    void AddNotice(const char* text, int type);
    void GoToDeskTop(int argument);
    // A game status arrived: the lobby hands the player to the table.
    void EnterGameRoom(const char* body, int bodyLength, bool eventStatus);
    void OnEnterGameRoom() override;
    void SetReturnPending(bool pending) { m_bReturnPending = pending; }
    void SetLastGameResult(const CLastGameResult& result) { m_LastGameResult = result; }
    void ClearLastGameResult() { m_LastGameResult = {}; }
    void SetMoneySnapshot(int wins, int losses, std::int64_t money);
    void SetLastRoomNo(int roomNo) { m_nLastRoomNo = roomNo; }
    int GetLastRoomNo() const { return m_nLastRoomNo; }
    void SetStakes(const std::int64_t stakes[4]) {
        for (int k = 0; k < 4; ++k) m_Stakes[k] = stakes[k];
    }
    void SetBannedForTimeDelay(bool banned) { m_bBannedForTimeDelay = banned; }
    void OnReturnFromGameRoom();
    void ShowReturnNotices();
    void ShowGameEndResult();
    void SaveScreenshot();

    // ---- Chat, invitations, tournaments (waiting_room_chat.cpp) ----
    // A chat packet, or the echo of the player's own whisper to `whisperTo`.
    void OnRecvChat(const char* body, int bodyLength, const char* whisperTo);
    void AddChatLine(const char* text, std::uint32_t color);
    void OnChatRefused(int code, int userNo);
    void OnRecvInviteAccept(const char* body, int bodyLength);
    void OnRecvTournamentJoin(const char* body, int bodyLength);
    void OnRecvTournamentStatus(const char* body, int bodyLength);
    void OnRecvTournamentPrize(const char* body, int bodyLength);
    void OnRecvMatchGameStatus(const char* body, int bodyLength);
    int GetMatchGameState() const { return m_TournamentBlock.m_MatchGameKind; }
    // The table's match-game status keeps the block's status byte and fee.
    void SetMatchGameStatus(int status, std::int64_t fee) {
        m_TournamentBlock.m_MatchGameStatus = static_cast<std::int8_t>(status & 0xFF);
        m_TournamentBlock.m_MatchGameFee = fee;
    }
    // Room-list columns 4 to 6 for a tournament channel, or the normal ones again.
    void SetRoomColumns(bool tournament);
    // The font the chat lines are measured with; null: the lobby font of the text layer.
    void SetChatFont(const plat::Font* font) { m_pChatFont = font; }
    // The type of the last tournament message shown (-1 none), and the last return's decision
    // with its money change.
    int GetTournamentMessageType() const { return m_nTXMessageType; }
    const GameEndDecision& GetGameEndDecision() const { return m_GameEnd; }
    std::int64_t GetGameEndMoneyChange() const { return m_GameEndMoneyChange; }

    // ---- Tournament pop-ups (waiting_room_tournament.cpp) ----
    // The seven pop-ups over the main window, made on first use.
    CTXPopUpSet& GetTXPopUps();
    void OnRecvTournamentAdvance(const char* body, int bodyLength);
    void OnRecvTournamentResult(const char* body, int bodyLength);
    // A tournament message of a type, with what the tournament block gives that type.
    void ShowTXMessage(int type);
    // Shows a pop-up of the family over the main window.
    void ShowTXPopUp(CTXPopUp& popUp);
    // Closes the entrance and the notice pop-ups when a table is entered.
    void CloseEntrancePopUps();
    // Steps the entrance pop-up's waiting title on the lobby tick.
    void StepEntranceTitle();
    // After the start or entrance pop-up has been shown, a channel join forgets the own
    // tournament state.
    void ForgetTournamentStateAfterEntrance();

    // ---- State read by the other screens and by tests ----
    const char* GetOwnUserId() const override;
    const CGameUserInfo& GetUserInfo() const { return m_UserInfo; }
    CGameUserInfo& GetUserInfo() { return m_UserInfo; }
    const CGameUserInfo& GetPanelInfo() const { return m_PanelInfo; }
    CGameUserInfo& GetPanelInfo() { return m_PanelInfo; }
    int GetMode() const { return m_nMode; }
    int GetServerID() const { return m_ServerID; }
    int GetChannelID() const { return m_ChannelID; }
    const char* GetChannelName() const { return m_szChannelName; }
    const char* GetServerName() const { return m_szServerName; }
    const char* GetJoinedRoomTitle() const { return m_szJoinedRoomTitle; }
    bool IsTournamentChannel() const { return m_bTournamentChannel; }
    bool HasTournamentColumns() const { return m_bTournamentColumns; }
    bool IsLobbyEntered() const { return m_bLobbyEntered; }
    bool IsReturnPending() const { return m_bReturnPending; }
    bool IsWhisperOn() const { return m_bRecvWhisper; }
    bool IsMusicWanted() const { return m_bMusicWanted; }
    bool IsShowAllUsers() const { return m_bShowAllUsers; }
    int GetChannelCount() const { return m_nChannelCount; }
    int GetRoomCount() const { return m_nRoomCount; }
    int GetUserCount() const { return m_nUserCount; }
    const CChannelInfo& GetChannel(int i) const { return m_Channels[i]; }
    const CRoomListInfo& GetRoom(int i) const { return m_Rooms[i]; }
    const CWaitingPlayer& GetUser(int i) const { return m_Users[i]; }
    const CRoomListInfo* GetSelectedRoom() const { return m_pSelectedRoom; }
    const std::int64_t* GetStakes() const { return m_Stakes; }
    std::int64_t GetHoldemMinMoney() const { return m_Stakes[0]; }
    std::int64_t GetMinJoinMoney() const { return m_Stakes[2]; }
    int GetTournamentStatus() const { return m_TournamentStatus; }
    const CTournamentBlock& GetTournamentBlock() const { return m_TournamentBlock; }
    int GetServerTime() const { return m_ServerTime; }
    const CLastGameResult& GetLastGameResult() const { return m_LastGameResult; }
    const char* GetPlayStyleText() const { return m_szPlayStyle; }
    int GetLastRequestTime() const { return m_nLastRequestTime; }

    CUIListView* GetChannelList() const { return m_pChannelList; }
    CUIListView* GetRoomList() const { return m_pRoomList; }
    CUIListView* GetChatList() const { return m_pChatList; }
    CUIListView* GetUserList() const { return m_pUserList; }
    CUIListView* GetSeatList() const { return m_pSeatList; }
    CUIEdit* GetChatEdit() const { return m_pChatEdit; }
    CChatTargetCombo& GetChatTarget() { return *m_ChatTarget; }
    // The control of a lobby id, or null (the chooser is no widget: see IsControlShown).
    CUIWindow* GetControl(int id) const;
    bool IsControlShown(int id) const;

    void SetLauncher(LobbyLauncher launcher) { m_Launcher = std::move(launcher); }

    // ---- The user menu and the player-info pop-up ----
    CUserPopupMenu& GetUserMenu() { return m_UserMenu; }
    // The pop-up of the last user-info answer, or null.
    CPlayerInfoPopUp* GetPlayerInfoPopUp() const { return m_pPlayerInfo.get(); }
    void ClosePlayerInfoPopUp();

private:
    void OnClick(int id);
    void EchoChat(const char* text, const char* whisperTo);
    void CreateButtons();
    void CreateLists();
    void CreateChannelColumns();
    void CreateRoomColumns();
    void CreateUserColumns(CUIListView* list, int firstColumnWidth);
    void ShowControl(int id, bool show);
    void SetUserListHeaders(int normal, int pressed, int hover);
    bool Send(std::uint32_t packetId, const void* body, int bodyLength);
    void SendEmpty(std::uint32_t packetId) { Send(packetId, nullptr, 0); }
    // The room record a room-list row names, or null.
    CRoomListInfo* RoomOfRow(CUIListRow* row);
    const CChannelInfo* ChannelOfRow(CUIListRow* row) const;
    void ApplyJoinedChannel(const char* body);
    void ShowJoinChannelRefusal(int code, std::int64_t moneyLimit);
    void AddChannelRow(int index);
    void AddRoomRow(int index, bool select);
    void AddPlayerRow(CUIListView* list, const CWaitingPlayer& player, std::int64_t money,
                      const char* place, int sortPlace, bool select);
    void RunRoomJoinRefusal(int code);
    void StartRoomListEntry();
    void ChangeBothMoney(std::int64_t delta);
    const plat::Font& ChatFont() const;
    void AddChatRow(const char* text, std::uint32_t color, int prefixLength,
                    std::uint32_t prefixColor);
    void RefuseWhisper(const char* sender);
    void EnterInvitedRoomList();
    void EnterTournamentChannel(std::int64_t tournamentMoney);

    // The own record and the copy the user panel draws.
    CGameUserInfo m_UserInfo{};
    CGameUserInfo m_PanelInfo{};
    char m_szPlayStyle[TENDENCY_TEXT_SIZE] = {};

    // The records the server sends, at most their capacity each.
    std::array<CChannelInfo, kMaxChannels> m_Channels{};
    int m_nChannelCount = 0;
    std::array<CRoomListInfo, kMaxRooms> m_Rooms{};
    int m_nRoomCount = 0;
    std::array<CWaitingPlayer, kMaxUsers> m_Users{};
    int m_nUserCount = 0;
    // Null or one of m_Rooms.
    CRoomListInfo* m_pSelectedRoom = nullptr;
    // Room-selection notifications do nothing while the room list is refilled.
    bool m_bUpdatingRooms = false;

    CTournamentBlock m_TournamentBlock{};
    int m_ChannelID = -1;
    int m_ServerID = -1;
    char m_szChannelName[kNameSize] = {};
    char m_szServerName[kNameSize] = {};
    char m_szJoinedRoomTitle[kNameSize] = {};
    bool m_bTournamentChannel = false;
    bool m_bLobbyEntered = false;
    bool m_bTournamentColumns = false;
    int m_TournamentStatus = 0;
    int m_ServerTime = 0;

    int m_nMode = kModeRoomList;
    bool m_bShowAllRooms = true;
    bool m_bShowAllUsers = true;
    bool m_bRecvWhisper = false;
    bool m_bMusicWanted = false;
    bool m_bMusicStarted = false;
    bool m_bHandCursor = false;
    std::uint32_t m_nRoomListEntryTime = 0;
    int m_nLastRequestTime = 0;

    // Kept when a table is entered and read on the way back.
    int m_nPreWin = 0;
    int m_nPreLose = 0;
    int m_nLastRoomNo = 0;
    std::int64_t m_PreMoney = 0;
    // The money at the last own-record answer.
    std::int64_t m_LastAnswerMoney = 0;
    bool m_bReturnPending = false;
    bool m_bBannedForTimeDelay = false;
    CLastGameResult m_LastGameResult{};
    // The stakes of the room being joined: bet money (m_Holdem_MinMoney), the money figure,
    // the minimum money to join and the amount a win names.
    std::int64_t m_Stakes[4] = {};

    const plat::Font* m_pChatFont = nullptr;
    int m_nTXMessageType = -1;
    GameEndDecision m_GameEnd{};
    std::int64_t m_GameEndMoneyChange = 0;
    std::unique_ptr<CTXPopUpSet> m_TXPopUps;

    // The channel the lobby was in while a chosen channel's join is answered.
    struct JoinRestore {
        bool pending = false;
        int serverId = -1;
        int channelId = -1;
        char channelName[kNameSize] = {};
    };
    JoinRestore m_JoinRestore;

    // The controls, all valid between Create and DestroyControls, else null.
    std::vector<std::unique_ptr<CUIWindow>> m_Controls;
    CImageButton* m_pOptionButton = nullptr;
    CImageButton* m_pScreenshotButton = nullptr;
    CImageButton* m_pMinimizeButton = nullptr;
    CImageButton* m_pScreenModeButton = nullptr;
    CImageButton* m_pExitButton = nullptr;
    CImageButton* m_pCloseButton = nullptr;
    CImageButton* m_pHomePageButton = nullptr;
    CImageButton* m_pRankingButton = nullptr;
    CImageButton* m_pRechargeButton = nullptr;
    CImageButton* m_pOptionByte2Button = nullptr;
    CImageButton* m_pOptionByte1Button = nullptr;
    CImageButton* m_pChannelListButton = nullptr;
    CImageButton* m_pTournamentNoticeButton = nullptr;
    CImageButton* m_pReplayerButton = nullptr;
    CImageButton* m_pBackButton = nullptr;
    CImageButton* m_pEnterButton = nullptr;
    CImageButton* m_pQuickJoinButton = nullptr;
    CImageButton* m_pReportButton = nullptr;
    CUIListView* m_pRoomList = nullptr;
    CUIListView* m_pChatList = nullptr;
    CUIEdit* m_pChatEdit = nullptr;
    CImageButton* m_pRoomListButton = nullptr;
    CUIListView* m_pChannelList = nullptr;
    CImageButton* m_pAllUsersButton = nullptr;
    CImageButton* m_pWaitingUsersButton = nullptr;
    CUIListView* m_pUserList = nullptr;
    CImageButton* m_pRefreshButton = nullptr;
    CUIListView* m_pSeatList = nullptr;
    CBitmapPanel* m_pAvatarPanel = nullptr;
    // Made again over the main window by Create; never null.
    std::unique_ptr<CChatTargetCombo> m_ChatTarget;

    // The one report pop-up, kept hidden after OK or cancel until the next replaces it.
    std::unique_ptr<CReportPopUp> m_pReportPopUp;

    LobbyLauncher m_Launcher = DefaultLobbyLauncher();
    std::string m_strHomePageUrl;
    std::string m_strSponsorPageUrl;

    // The user menu and the one player-info pop-up.
    CUserPopupMenu m_UserMenu{*this};
    std::unique_ptr<CPlayerInfoPopUp> m_pPlayerInfo;
};
