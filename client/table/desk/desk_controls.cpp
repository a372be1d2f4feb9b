// The table screen's controls: creation in child order, destruction, lookup.
#include <algorithm>

#include "core/widgets/bitmap_panel.h"
#include "core/widgets/ctrl_rect.h"
#include "core/widgets/image_button.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "core/widgets/ui_scroll_bar.h"
#include "table/desk/desk_chat.h"
#include "table/desk/desk_top.h"
#include "table/panels/game_info_popup.h"
#include "table/panels/hdm_winner_popup.h"
#include "table/panels/match_game_confirm_popup.h"
#include "table/panels/one_button_panel.h"
#include "table/panels/quick_chat_list.h"
#include "table/panels/sound_option_popup.h"
#include "table/screen/chip_board.h"
#include "table/screen/money_button.h"

namespace {

constexpr int kClickSound = 1;
constexpr int kStepSound = 48;
constexpr int kNoSound = -1;
constexpr int kFontSize = 12;
constexpr int kChatEditLimit = 128;
constexpr int kListRowHeight = 14;
constexpr int kScrollWidth = 10;
constexpr std::uint32_t kChatSelectedText = 0xFFDBC730;
constexpr int kChatThumb = 495;
constexpr int kChatThumbLength = 9;
constexpr int kUserThumb = 1201;
constexpr int kUserThumbLength = 17;
constexpr int kUserTextWidth = 135;
// Before the first table the chat edit is white with black text.
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;

// One row of the button tables below, passed on to MakeButton field by field; `shown` is the
// visibility the button starts with.
struct ButtonSpec {
    int id;
    int normal;
    int pressed;
    int hover;
    int sound;
    bool shown;
};

// The top bar and the corner buttons, in child order.
constexpr ButtonSpec kTopButtons[] = {
    {desk_id::kRoomKind, 496, 497, 498, kClickSound, true},
    {desk_id::kRoomInfo, -1, 60, 61, kClickSound, true},
    {desk_id::kMenu, -1, 139, 55, kClickSound, true},
    {desk_id::kMinimize, -1, 1282, 1283, kNoSound, true},
    {desk_id::kScreenMode, -1, 1284, 1285, kNoSound, true},
    {desk_id::kClose, -1, 1286, 1287, kNoSound, true},
    {desk_id::kExit, -1, 64, 65, kClickSound, true},
    {desk_id::kChatReport, -1, 1288, 1289, kClickSound, true},
    {desk_id::kSoundOption, -1, 1290, 1291, kClickSound, true},
    {desk_id::kCapture, -1, 1292, 1293, kClickSound, true},
};

// The match and leave buttons, in child order.
constexpr ButtonSpec kRoomButtons[] = {
    {desk_id::kMatchConfirmToggle, 1522, 1524, 1523, kClickSound, false},
    {desk_id::kLeave, -1, 1517, 1516, kClickSound, false},
    {desk_id::kAway, 1526, 1528, 1527, kClickSound, false},
    {desk_id::kLeaveYes, -1, 1519, 1518, kClickSound, false},
    {desk_id::kLeaveNo, -1, 1521, 1520, kClickSound, false},
};

// The chat tools, the observer join and the match notice, in child order; the chat blocks
// start off.
constexpr ButtonSpec kChatButtons[] = {
    {desk_id::kQuickChat, -1, 187, 186, kClickSound, true},
    {desk_id::kGeneralChatBlock, 703, 705, 704, kClickSound, true},
    {desk_id::kObserverChatBlock, 709, 711, 710, kClickSound, true},
    {desk_id::kObserverJoin, 741, 743, 742, kClickSound, false},
};

// The raise steps repeat while held and click with their own sound.
int SoundOfTwelve(int id) {
    return id == bet_button::kStepDown || id == bet_button::kStepUp ? kStepSound : kClickSound;
}

// A position with a size, as the control constructors take it, where RECT holds four edges.
struct Box {
    int x, y, width, height;
};

// An ID without a rectangle gives a box of zero size at the origin, so its control is still
// created. A rectangle from left 10 to right 110 gives x 10 and width 100.
Box BoxOf(int id) {
    const RECT* r = GetCtrlRect(id);
    if (r == nullptr) return {0, 0, 0, 0};
    return {r->left, r->top, r->right - r->left, r->bottom - r->top};
}

}  // namespace

template <typename Control, typename... Args>
Control* CDeskTop::Make(Args&&... args) {
    auto control = std::make_unique<Control>(std::forward<Args>(args)...);
    // The raw pointer is taken before the move empties `control`. m_Controls owns the object; the
    // pointer returned is only for use and is dead once DestroyControls has run. The order of the
    // Make calls is the order of m_Controls.
    Control* raw = control.get();
    m_Controls.push_back(std::move(control));
    return raw;
}

// The place and size come from the ID's rectangle alone, so callers choose only images, sound and
// visibility.
CImageButton* CDeskTop::MakeButton(int id, int normal, int pressed, int hover, int sound,
                                   bool shown) {
    const Box b = BoxOf(id);
    CImageButton* button = Make<CImageButton>(this, id, b.x, b.y, b.width, b.height, normal,
                                              pressed, hover, -1, sound, 1, -1, 0);
    button->SetVisible(shown);
    return button;
}

template <typename Panel>
Panel* CDeskTop::MakePanel(int id, bool child, int childLimit) {
    // `child` changes just the second constructor argument, this screen or null. The first is this
    // screen either way.
    const Box b = BoxOf(id);
    return Make<Panel>(this, child ? this : nullptr, id, b.x, b.y, b.width, b.height, childLimit);
}

// Builds the whole set anew and always returns 1. The order of the calls is the child order, so
// moving one changes which control comes before another. A second call is allowed, since the old
// set is destroyed first; pointers taken from the old set don't survive it.
int CDeskTop::CreateControls() {
    DestroyControls();
    CreateTopButtons();
    m_pWinnerPanel = MakePanel<CHDMWinnerPopUp>(desk_id::kWinnerPanel, true, 1);
    CreateRoomButtons();
    CreateBetButtons();
    m_pReplayPrompt = MakePanel<COneButtonPanel>(desk_id::kReplayPrompt, false, 3);
    CreateChatTools();
    CreateLists();
    m_pGameInfoPanel = MakePanel<CGameInfoPopUp>(desk_id::kGameInfoPanel, false, 2);
    const Box board = BoxOf(desk_id::kChipBoard);
    // The chip board has its own Make call because its constructor also takes the view and has no
    // child limit.
    m_pHDMChipBoard = Make<CHDMChipBoard>(&m_View, this, desk_id::kChipBoard, board.x, board.y,
                                          board.width, board.height);
    m_pSoundOptionPanel = MakePanel<CSoundOptionPopUp>(desk_id::kSoundOptionPanel, true, 3);
    m_pMatchConfirmPanel = MakePanel<CMatchGameConfirmPopUp>(desk_id::kMatchConfirmPanel, false, 3);
    m_pQuickChatList = MakePanel<CQuickChatList>(desk_id::kQuickChatList, false, 1);
    CreateSeatPanels();
    // The chat keeps references to the list and the edit, so CreateLists must have run before
    // these pointers are dereferenced.
    m_pChat = std::make_unique<CDeskChat>(*m_pChatList, *m_pChatEdit, m_Rule, m_Links,
                                          m_Rule.m_bChatHint);
    // The key handler in turn takes the chat, so it's made last.
    m_pKeys = std::make_unique<CDeskKeys>(*this, *m_pChat, m_Rule, m_Links);
    return 1;
}

// `members` runs parallel to kTopButtons: row i of the table fills the pointer at position i. A
// button added, removed or moved in one must be changed in the other too, or the pointers name the
// wrong buttons.
void CDeskTop::CreateTopButtons() {
    CImageButton** members[] = {&m_pRoomKindButton, &m_pRoomInfoButton,   &m_pMenuButton,
                                &m_pMinimizeButton, &m_pScreenModeButton, &m_pCloseButton,
                                &m_pExitButton,     &m_pChatReportButton, &m_pSoundOptionButton,
                                &m_pCaptureButton};
    for (std::size_t i = 0; i < std::size(kTopButtons); ++i) {
        const ButtonSpec& s = kTopButtons[i];
        *members[i] = MakeButton(s.id, s.normal, s.pressed, s.hover, s.sound, s.shown);
    }
}

void CDeskTop::CreateRoomButtons() {
    // The members keep the order 16073, 16075, 16074, 16076, 16077.
    CImageButton** members[] = {&m_pRoomButtons[0], &m_pRoomButtons[2], &m_pRoomButtons[1],
                                &m_pRoomButtons[3], &m_pRoomButtons[4]};
    // Creation follows the table, the slots do not: the second row, kLeave, goes to slot 2 and the
    // third, kAway, to slot 1. Code that indexes m_pRoomButtons must use the slot order.
    for (std::size_t i = 0; i < std::size(kRoomButtons); ++i) {
        const ButtonSpec& s = kRoomButtons[i];
        *members[i] = MakeButton(s.id, s.normal, s.pressed, s.hover, s.sound, s.shown);
    }
}

// Makes the twelve buttons, then the seven, then the two pre-fold buttons. In both loops the index
// gives the control ID and the ID gives the images, so renumbering the IDs would also change the
// pictures.
void CDeskTop::CreateBetButtons() {
    for (int i = 0; i < 12; ++i) {
        // An ID of 16000, for example, would give the images 483, 471 and 509. The first two
        // offsets differ by 12, the number of buttons, so the two runs of images lie next to each
        // other without overlapping.
        const int id = desk_id::kFirstTwelveBet + i;
        const Box b = BoxOf(id);
        m_pTwelveBetButtons[i] =
            Make<CMoneyButton>(this, id, b.x, b.y, b.width, b.height, -1, id - 15517, id - 15529,
                               id - 15491, SoundOfTwelve(id), false, -1);
    }
    for (int i = 0; i < 7; ++i) {
        // The last image uses the same offset as in the loop above, 15491, so equal steps in the
        // ID give equal steps in that run for both groups. The first offset is this group's own.
        const int id = desk_id::kFirstSevenBet + i;
        const Box b = BoxOf(id);
        m_pSevenBetButtons[i] =
            Make<CMoneyButton>(this, id, b.x, b.y, b.width, b.height, -1, id - 15510, -1,
                               id - 15491, kClickSound, false, -1);
    }
    // The off state takes slot 0 and the on state slot 1. Their images are fixed numbers, 542 to
    // 544 and 545 to 547, not derived from the ID.
    const Box off = BoxOf(desk_id::kPreFoldOff);
    m_pPreFoldButtons[0] =
        Make<CMoneyButton>(this, desk_id::kPreFoldOff, off.x, off.y, off.width, off.height, 542,
                           544, 543, -1, kClickSound, false, -1);
    const Box on = BoxOf(desk_id::kPreFoldOn);
    m_pPreFoldButtons[1] = Make<CMoneyButton>(this, desk_id::kPreFoldOn, on.x, on.y, on.width,
                                              on.height, 545, 547, 546, -1, kClickSound, false, -1);
}

void CDeskTop::CreateChatTools() {
    // Slots follow the table: 0 quick chat, 1 general block, 2 observer block, 3 observer join.
    // The block buttons start with 703 and 709 and their companions, the same images SetChatBlock
    // puts back when a block is switched off.
    for (std::size_t i = 0; i < std::size(kChatButtons); ++i) {
        const ButtonSpec& s = kChatButtons[i];
        m_pChatToolButtons[i] = MakeButton(s.id, s.normal, s.pressed, s.hover, s.sound, s.shown);
    }
    m_pMatchNoticeButton = MakeButton(desk_id::kMatchNotice, 1573, 1574, 1575, kClickSound, false);
}

// Makes the chat list, the user list and the chat edit, in that order. CreateControls hands the
// first and the last of them to the chat.
void CDeskTop::CreateLists() {
    const Box c = BoxOf(desk_id::kChatList);
    // The numbers after the list's own box place the scroll bar at x = c.width, so it stands just
    // right of the list and has the same height.
    m_pChatList = Make<CUIListView>(this, desk_id::kChatList, c.x, c.y, c.width, c.height, c.width,
                                    0, kScrollWidth, c.height, false, 5);
    m_pChatList->SetFont(kFontSize, false);
    m_pChatList->SetColumnCount(1);
    m_pChatList->AddColumn(0, 0, 330, 0, 2, -1, -1, -1, 0, 0, 0, 0, 0);
    m_pChatList->SetRowHeight(kListRowHeight);
    m_pChatList->SetSelectionColors(0, kChatSelectedText);
    // A list may have no scroll bar; then there are no thumb images to set.
    if (CUIScrollBar* bar = m_pChatList->GetScrollBar())
        bar->SetThumbImages(kChatThumb, kChatThumb, kChatThumbLength);
    // The chat list starts hidden, unlike the user list below.
    m_pChatList->SetVisible(false);

    const Box u = BoxOf(desk_id::kUserList);
    m_pUserList = Make<CUIListView>(this, desk_id::kUserList, u.x, u.y, u.width, u.height, u.width,
                                    0, kScrollWidth, u.height, false, 5);
    m_pUserList->SetFont(kFontSize, false);
    m_pUserList->SetColumnCount(2);
    m_pUserList->AddColumn(0, 0, kUserTextWidth, 0, 2, -1, -1, -1, 0, 0, 0, 0, 0);
    // The second column starts at x 135, where the text column ends.
    m_pUserList->AddColumn(1, kUserTextWidth, 0, 0, 1, -1, -1, -1, 0, 0, 0, 0, 0);
    m_pUserList->SetRowHeight(kListRowHeight);
    if (CUIScrollBar* bar = m_pUserList->GetScrollBar())
        bar->SetThumbImages(kUserThumb, kUserThumb, kUserThumbLength);
    m_pUserList->SetVisible(true);

    const Box e = BoxOf(desk_id::kChatEdit);
    m_pChatEdit =
        Make<CUIEdit>(this, desk_id::kChatEdit, e.x, e.y, e.width, e.height, kChatEditLimit, 1);
    m_pChatEdit->SetFont(kFontSize, false);
    m_pChatEdit->SetBkColor(kWhite);
    m_pChatEdit->SetTextColor(kBlack);
    // Hidden until ToggleChatEdit opens it in table state.
    m_pChatEdit->Show(false);
}

// Panel p has the ID kFirstSeatPanel + p, so it can be reached by its index here or by its ID
// through FindControl. All six start hidden.
void CDeskTop::CreateSeatPanels() {
    for (int p = 0; p < 6; ++p) {
        const int id = desk_id::kFirstSeatPanel + p;
        const Box b = BoxOf(id);
        m_pSeatPanels[p] = Make<CBitmapPanel>(this, id, b.x, b.y, b.width, b.height);
        m_pSeatPanels[p]->SetVisible(false);
    }
}

// Takes everything down in the reverse of its dependencies: the key handler uses the chat, and the
// chat refers to the list and the edit, so both go before the controls do. With nothing created it
// does no harm, which CreateControls relies on for its first call.
void CDeskTop::DestroyControls() {
    m_pKeys.reset();
    m_pChat.reset();
    DeleteSprites();
    // Children leave the screen as they go; the last made goes first.
    while (!m_Controls.empty()) m_Controls.pop_back();
    // These members don't own their controls and would dangle now. Null lets checks such as those
    // in ResetFonts tell that no control is there, so a new control member needs its line here as
    // well.
    m_pRoomKindButton = m_pRoomInfoButton = m_pMenuButton = nullptr;
    m_pMinimizeButton = m_pScreenModeButton = m_pCloseButton = m_pExitButton = nullptr;
    m_pChatReportButton = m_pSoundOptionButton = m_pCaptureButton = nullptr;
    m_pMatchNoticeButton = nullptr;
    m_pUserList = m_pChatList = nullptr;
    m_pChatEdit = nullptr;
    m_pHDMChipBoard = nullptr;
    m_pReplayPrompt = nullptr;
    m_pGameInfoPanel = nullptr;
    m_pWinnerPanel = nullptr;
    m_pSoundOptionPanel = nullptr;
    m_pQuickChatList = nullptr;
    m_pMatchConfirmPanel = nullptr;
    m_pSeatPanels.fill(nullptr);
    m_pPreFoldButtons.fill(nullptr);
    m_pTwelveBetButtons.fill(nullptr);
    m_pSevenBetButtons.fill(nullptr);
    m_pChatToolButtons.fill(nullptr);
    m_pRoomButtons.fill(nullptr);
}

// Searches in creation order and returns the first match, or null for an unknown ID. The control
// stays owned by m_Controls.
CUIWindow* CDeskTop::FindControl(int id) const {
    for (const auto& c : m_Controls) {
        if (c->GetId() == id) return c.get();
    }
    return nullptr;
}

// The entries are null before CreateControls and after DestroyControls, so callers must check each
// one.
std::array<CUIWindow*, 4> CDeskTop::ParentlessPanels() const {
    return {m_pSoundOptionPanel, m_pReplayPrompt, m_pQuickChatList, m_pMatchConfirmPanel};
}

// Tests the rectangles of the IDs, not the controls, so a hidden button counts as well and no
// control needs to exist. The exit button isn't among the IDs listed.
bool CDeskTop::IsOnMenuButton(int x, int y) const {
    for (int id : {desk_id::kRoomKind, desk_id::kRoomInfo, desk_id::kMenu, desk_id::kMinimize,
                   desk_id::kScreenMode, desk_id::kClose, desk_id::kSoundOption, desk_id::kCapture,
                   desk_id::kChatReport}) {
        const RECT* r = GetCtrlRect(id);
        // The right and bottom edges are outside: a rectangle from 10 to 20 is hit from 10 to 19.
        if (r != nullptr && x >= r->left && x < r->right && y >= r->top && y < r->bottom)
            return true;
    }
    return false;
}

// Sets the same font as CreateLists on the three controls that got one there. The null checks
// allow a call while no controls exist.
void CDeskTop::ResetFonts() {
    if (m_pChatEdit != nullptr) m_pChatEdit->SetFont(kFontSize, false);
    if (m_pUserList != nullptr) m_pUserList->SetFont(kFontSize, false);
    if (m_pChatList != nullptr) m_pChatList->SetFont(kFontSize, false);
}
