#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/main_wnd.h"
#include "core/app/screen_links.h"
#include "core/widgets/ui_window.h"
#include "table/desk/desk_ids.h"
#include "table/desk/desk_keys.h"
#include "table/desk/drawable_registry.h"
#include "table/desk/table_view.h"
#include "table/panels/panel_host.h"
#include "table/rule/game_rule_hdm.h"

class CImageButton;
class CMoneyButton;
class CUIListView;
class CUIEdit;
class CBitmapPanel;
class CHDMChipBoard;
class CHDMWinnerPopUp;
class CSoundOptionPopUp;
class CGameInfoPopUp;
class CQuickChatList;
class CMatchGameConfirmPopUp;
class COneButtonPanel;
class CDeskChat;
class CTablePanel;

// The table screen: the root widget of the table. It owns every control of the table, turns
// their notifications into game actions, handles the mouse beyond the children, sends the
// leave request and keeps the registry of free-standing drawables. It draws nothing itself:
// the rule's tick draws the table through the view, which draws this tree at its place.
// It is the rule's screen link, the core's table link, the main window's screen, the view's
// layers, the panels' host and the key handler's host.
class CDeskTop : public CUIWindow,
                 public CTableScreenLink,
                 public CTableLink,
                 public CMainWndScreen,
                 public CDeskLayers,
                 public CPanelHost,
                 public CDeskKeysHost {
public:
    // The rule and the view live beside the screen; only their addresses are kept here.
    CDeskTop(CGameRuleHDM& rule, const TableLinks& links, CTableView& view);
    ~CDeskTop() override;

    // ---- Controls (desk_controls.cpp) ----
    int CreateControls() override;
    void DestroyControls();
    CUIWindow* FindControl(int id) const;
    bool IsOnMenuButton(int x, int y) const;
    void ResetFonts();

    // ---- Exit and away (desk_exit.cpp) ----
    void OnExitButton();
    void OnAwayButton();
    // Reason 0 the player's own request, 1 a forced leave; the flag is not read.
    void RequestExitRoom(int reason, bool exitFlag);

    // ---- Mouse (desk_mouse.cpp) ----
    int OnMouseMove(int x, int y) override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int x, int y) override;
    int OnRButtonDown(int x, int y) override;
    int OnRButtonUp(int x, int y) override;
    int OnMouseDrag(int x, int y) override;
    int OnMouseExtra(int x, int y) override;
    int OnLButtonDblClk(int x, int y) override;
    int OnMouseWheel(int delta) override;
    int OnKeyDown(int key) override;

    // ---- Notifications (desk_notify.cpp) ----
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    // ---- Seat menu (desk_seat_menu.cpp) ----
    // The server seat with a user under a point of the picture, -1 for none.
    int FindSeatAt(int x, int y) const;
    void OnSeatMenu(int x, int y);

    // ---- Drawable registry ----
    bool AddSprite(CUIWindow* window) override;
    bool RemoveSprite(CUIWindow* window) override;
    void DeleteSprites();
    const CDrawableRegistry& GetRegistry() const { return m_Registry; }

    // ---- CDeskLayers (desk_layers.cpp) ----
    void DrawSprites() override;
    void DrawWidgetTree() override;
    void DrawParentlessPanels() override;
    bool IsGameInfoPanelShown() const override;
    void DrawGameInfoPanel() override;
    bool IsControlShown(int id) const override;
    void ShowWinnerPanel(const std::string_view ids[6], const bool holdemWinner[6], int durationMs,
                         std::function<void()> onClose) override;
    void ShowChipBoard(const CChipBoardInfo& board) override;

    // ---- CTableScreenLink (desk_screen_link.cpp) ----
    void AddNoticeMessage(const char* text, std::uint32_t color, int kind) override;
    void ShowControl(int id, bool shown) override;
    void EnableControl(int id, bool enabled) override;
    void SetControlAmount(int id, std::int64_t amount) override;
    void SetControlPlain(int id) override;
    void SetControlImages(int id, int normal, int over, int down) override;
    // kTwelveButtonSet shows the twelve buttons and hides the seven, else the opposite.
    void ShowBetButtonSet(int set) override;
    void ShowGameInfoPanel(int mode, int durationMs) override;
    void HideGameInfoPanel() override;
    void HideChipBoard() override;
    bool IsChipBoardShown() const override;
    void ClearUserList() override;
    void AddUserListRow(const char* id, int userNumber) override;
    void ShowSeatPanel(int screenPos, bool shown) override;
    void HideRoomButtons() override;
    void ExitRoom(int reason, bool exitFlag) override;
    void RemoveSprite(CArrivedCard* sprite) override;
    void DeleteDrawables() override;
    bool IsWindowActive() const override;
    void FlashWindow() override;
    void RestoreWindow() override;
    void ShowTableScreen() override;
    bool IsControlHeld(int id) const override;
    bool IsControlEnabled(int id) const override;
    std::int64_t GetControlAmount(int id) const override;
    void HideReplayPrompt() override;
    void DrawTable() override;

    // ---- CTableLink (desk_table_link.cpp) ----
    void AddChatMessage(const char* body, int bodyLength, bool memo, bool own) override;
    void SetRoomOwner() override;
    void OnRecvReturnToLobby(const char* body) override;
    void PushPacket(std::uint32_t packetId, int length, const char* body) override;
    void DispatchKeyDown(int virtualKey) override;
    void ResetWindowModeButton() override;
    void OnFrame() override;
    // Resets the layout when a table is entered; nothing for argument 0.
    void OnEnterRoom(int argument) override;
    void SetMyUserNo(int userNo) override;
    void InitGameRule(int a, int b) override;
    void NewGame() override;
    void SetGameStatus(const char* body, int bodyLength, bool eventStatus) override;
    void ApplyFirstGameStatus(bool eventStatus) override;
    void OnLeaveRoom() override;
    void ClearChatLists() override;
    void AddOwnSeatMoney(std::int64_t amount, int grade) override;
    void CreateTableControls() override;
    void LoadTableResources() override;
    void DestroyTableControls() override;

    // ---- CMainWndScreen ----
    CUIWindow* GetRoot() override { return this; }
    bool IsOnTopButton(int x, int y) override { return IsOnMenuButton(x, y); }
    int GetChildWindowRects(plat::Rect* rects, int max) override;
    void OnMainWindowFocus() override;
    void OnMainWindowMove(int, int) override {}

    // ---- CPanelHost (desk_panel_host.cpp) ----
    void SetModalFocus(bool on) override;
    void SetFocusedChild(CUIWindow* child) override { SetFocusChild(child); }
    void FocusMainWindow() override;
    void SendMacroChat(const char* phrase) override;
    void SaveReplay() override;
    void CheckExitThenDone() override;
    void ApplySoundBackground(std::uint32_t value) override;
    void SetEffectsOn(bool on) override;
    void SetMusicWanted(bool wanted) override;
    void RestartTableMusic(bool on) override;
    std::uint32_t FrameTime() const override;
    void Trace(const char* text) override;

    // ---- CDeskKeysHost (desk_panel_host.cpp) ----
    bool IsReplayPromptShown() const override;
    void ForwardKey(int virtualKey) override;
    const char* GetQuickChatPhrase(int number) const override;

    // ---- State ----
    bool IsRaiseUpHeld() const { return m_bRaiseUpHeld; }
    bool IsRaiseDownHeld() const { return m_bRaiseDownHeld; }
    bool HasModalFocus() const { return m_bModalFocus; }
    CUIEdit* GetChatEdit() const { return m_pChatEdit; }
    CUIListView* GetChatList() const { return m_pChatList; }
    CDeskChat* GetChat() const { return m_pChat.get(); }
    CHDMWinnerPopUp* GetWinnerPanel() const { return m_pWinnerPanel; }

private:
    // Each control is a child of the screen unless parentless; both kinds are owned here.
    template <typename Control, typename... Args>
    Control* Make(Args&&... args);
    CImageButton* MakeButton(int id, int normal, int pressed, int hover, int sound, bool shown);
    template <typename Panel>
    Panel* MakePanel(int id, bool child, int childLimit);
    void CreateTopButtons();
    void CreateRoomButtons();
    void CreateBetButtons();
    void CreateChatTools();
    void CreateLists();
    void CreateSeatPanels();
    // The panels that are no children: drawn and fed the mouse by hand.
    std::array<CUIWindow*, 4> ParentlessPanels() const;
    void ForwardToPanels(int (CTablePanel::*handler)(int, int), int x, int y);
    template <typename Handler>
    void ForwardToSprites(Handler handler, int x, int y);
    // The observer list's row pressed: that observer's record is asked for.
    void RequestObserverInfo(int row);
    void OnClicked(int id);
    bool OnBetButton(int id);
    void OnLeaveConfirm(bool leave);
    void ToggleChatBlockButton(int id);
    bool IsTableState() const;
    // The room option bit 3: 20-second turns, exit blocked.
    bool HasLongTurns() const;

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    CTableView& m_View;

    CImageButton* m_pRoomKindButton = nullptr;     // 16002
    CImageButton* m_pRoomInfoButton = nullptr;     // 16003
    CImageButton* m_pMenuButton = nullptr;         // 16000
    CImageButton* m_pMinimizeButton = nullptr;     // 16007
    CImageButton* m_pScreenModeButton = nullptr;   // 16008
    CImageButton* m_pCloseButton = nullptr;        // 16009
    CImageButton* m_pExitButton = nullptr;         // 16005
    CUIListView* m_pUserList = nullptr;            // 16029
    CUIEdit* m_pChatEdit = nullptr;                // 16030
    CImageButton* m_pChatReportButton = nullptr;   // 16006
    CImageButton* m_pSoundOptionButton = nullptr;  // 16015
    CImageButton* m_pCaptureButton = nullptr;      // 16016
    CUIListView* m_pChatList = nullptr;            // 16028
    std::array<CBitmapPanel*, 6> m_pSeatPanels{};
    CDrawableRegistry m_Registry;
    std::array<CMoneyButton*, 2> m_pPreFoldButtons{};     // 16066, 16067
    CImageButton* m_pMatchNoticeButton = nullptr;         // 16082
    COneButtonPanel* m_pReplayPrompt = nullptr;           // 16080
    std::array<CMoneyButton*, 12> m_pTwelveBetButtons{};  // 16047 to 16058
    std::array<CMoneyButton*, 7> m_pSevenBetButtons{};    // 16059 to 16065
    CGameInfoPopUp* m_pGameInfoPanel = nullptr;           // 16036
    CHDMWinnerPopUp* m_pWinnerPanel = nullptr;            // 16033
    CSoundOptionPopUp* m_pSoundOptionPanel = nullptr;     // 16035
    CQuickChatList* m_pQuickChatList = nullptr;           // 16068
    std::array<CImageButton*, 4> m_pChatToolButtons{};    // 16069 to 16072
    CHDMChipBoard* m_pHDMChipBoard = nullptr;             // 16034
    bool m_bRaiseUpHeld = false;
    bool m_bRaiseDownHeld = false;
    std::array<CImageButton*, 5> m_pRoomButtons{};           // 16073, 16075, 16074, 16076, 16077
    CMatchGameConfirmPopUp* m_pMatchConfirmPanel = nullptr;  // 16079
    bool m_bModalFocus = false;
    // A seat panel's right click waits for the press's picture point.
    bool m_bSeatMenuPending = false;
    std::vector<std::unique_ptr<CUIWindow>> m_Controls;
    std::unique_ptr<CDeskChat> m_pChat;
    std::unique_ptr<CDeskKeys> m_pKeys;
    std::function<void()> m_OnWinnerPanelClosed;
};

extern CDeskTop* gDeskTop;
