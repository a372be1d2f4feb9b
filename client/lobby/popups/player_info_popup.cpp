/*
 * Shows one player's record in a modeless window and lets the viewer report that player. Create
 * makes the window hidden, and onInitDialog loads the pictures and makes the buttons. SetUserInfo
 * and SetTendency store the record, its radar levels and the tendency text, which onPaint then
 * reads without computing them again. Whether the report button shows is kept in a flag of its
 * own, so SetUserInfo works both before and after the window exists.
 */
#include "lobby/popups/player_info_popup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/display/text_layer.h"
#include "core/net/message_hook.h"
#include "money_text/format_money.h"
#include "lobby/popups/player_info_drawing.h"
#include "lobby/popups/report_target.h"
#include "lobby/waiting_room.h"
#include "table/rule/game_rule_hdm.h"

namespace {

constexpr const char* kFolder = ".\\c_image\\PlayerInfoPopUp\\";
constexpr const char* kBackFile = "PlayerInfoBack.bmp";
// Indexed by the result of GradeImageIndex, so the order must follow the grade numbers: 0 is
// 2.bmp, 8 is t.bmp, 12 is a.bmp.
constexpr const char* kGradeFiles[CPlayerInfoPopUp::kGradeImages] = {
    "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp", "8.bmp",
    "9.bmp", "t.bmp", "j.bmp", "q.bmp", "k.bmp", "a.bmp"};
constexpr const char* kWaitFile = "wait.bmp";
constexpr const char* kFlagSheet = ".\\c_image\\UI_IMAGE\\flags.bmp";
constexpr const char* kAvatar = ".\\c_resource\\bitmap\\485.bmp";

struct ButtonFaces {
    const char* normal;
    const char* over;
    const char* down;
};
constexpr ButtonFaces kOkFaces{".\\c_image\\UI_IMAGE\\ok_nor.bmp",
                               ".\\c_image\\UI_IMAGE\\ok_over.bmp",
                               ".\\c_image\\UI_IMAGE\\ok_down.bmp"};
constexpr ButtonFaces kReportFaces{".\\c_image\\PlayerInfoPopUp\\NotifyNor.bmp",
                                   ".\\c_image\\PlayerInfoPopUp\\NotifyOver.bmp",
                                   ".\\c_image\\PlayerInfoPopUp\\NotifyDown.bmp"};
constexpr ButtonFaces kCloseFaces{".\\c_image\\PlayerInfoPopUp\\PlayerInfoQuitBtnNor.bmp",
                                  ".\\c_image\\PlayerInfoPopUp\\PlayerInfoQuitBtnOver.bmp",
                                  ".\\c_image\\PlayerInfoPopUp\\PlayerInfoQuitBtnDown.bmp"};

constexpr plat::Rect kOkRect{144, 442, 208, 470};
constexpr plat::Rect kReportRect{20, 136, 95, 160};
constexpr plat::Rect kCloseRect{323, 5, 341, 25};

constexpr plat::Point kFirstPlace{336, 139};

constexpr plat::ColorRef kText = plat::makeColorRef(242, 28, 98);
constexpr plat::ColorRef kLabel = plat::makeColorRef(97, 97, 97);
constexpr plat::ColorRef kLosses = plat::makeColorRef(149, 138, 106);

constexpr plat::Rect kIdRect{158, 57, 328, 75};
constexpr plat::Rect kTendencyRect{31, 212, 321, 231};
constexpr plat::Rect kRankRect{184, 92, 230, 105};
constexpr plat::Rect kMoneyRect{196, 143, 331, 158};
constexpr plat::Point kGradeAt{132, 57};
constexpr plat::Point kWaitAt{83, 239};
constexpr plat::Point kRecordAt{184, 118};
constexpr plat::Point kAvatarAt{15, 41};
constexpr int kGradeWidth = 42;
constexpr int kGradeHeight = 36;
constexpr int kWaitWidth = 157;
constexpr int kWaitHeight = 22;
constexpr int kAvatarWidth = 86;
constexpr int kAvatarHeight = 125;
// Gaps in pixels that DrawGameInfo leaves after a piece of text before it starts the next one on
// the same line.
constexpr int kAfterRank = 1;
constexpr int kAfterWon = 7;
constexpr int kAfterLosses = 1;

constexpr int kTableScreen = 2;
// DT_NOPREFIX keeps an ampersand in an ID as a plain character; without it the text drawing would
// take it as an underline mark.
constexpr std::uint32_t kLine = plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_NOPREFIX;

plat::Bitmap LoadPicture(const char* file) {
    return plat::Bitmap::loadFile(std::string(kFolder) + file);
}

// A picture that did not load is skipped, so the rest of the pop-up still paints.
void Blit(plat::Painter& painter, plat::Point at, int width, int height,
          const plat::Bitmap& bitmap) {
    if (bitmap.valid()) painter.bitBlt(at.x, at.y, width, height, bitmap);
}

// A text from (x, y) on one line; returns its width.
int TextAt(plat::Painter& painter, int x, int y, const std::string& text) {
    // The box runs to the pop-up's right and bottom edges, so the text is not held to a column.
    // The width is measured in the font now set, so SetText has to come before this call.
    plat::Rect box{x, y, CPlayerInfoPopUp::kWidth, CPlayerInfoPopUp::kHeight};
    painter.drawText(text, box, kLine);
    return painter.textExtent(text).x;
}

void SetText(plat::Painter& painter, int size, bool bold, plat::ColorRef color) {
    painter.setFont(GetTextFont(size, bold));
    painter.setTextColor(color);
}

bool IsTableShowingResult() {
    // The rule object may be null, so it is tested before its status is read. While this holds,
    // DrawGameInfo puts the wait picture where the money would stand.
    return gScreenState == kTableScreen && gGameRuleHDM != nullptr &&
           gGameRuleHDM->m_PokerStatus == POKER_STATUS_RESULT;
}

}  // namespace

// The lobby is kept by reference and must outlive the pop-up. Without a client core the dialog
// gets no parent.
CPlayerInfoPopUp::CPlayerInfoPopUp(CWaitingRoom& lobby)
    : plat::Dialog(IDD_PLAYER_INFO, gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr),
      m_Lobby(lobby) {
    setSize(kWidth, kHeight);
    setDragBand(kDragBand);
}

CPlayerInfoPopUp::~CPlayerInfoPopUp() = default;

bool CPlayerInfoPopUp::Create() {
    if (!createModeless()) return false;
    show(false);
    return true;
}

void CPlayerInfoPopUp::SetUserInfo(const CGameUserInfo& info) {
    m_UserInfo = info;
    // Terminate comes before the strcmp below and before the ID is drawn, since both need a
    // terminated string.
    m_UserInfo.Terminate();
    for (int i = 0; i < TENDENCY_AXES; ++i)
        m_Levels[i] = ::GetTendencyLevel(m_UserInfo.m_PlayStyle[i]);
    const char* own = m_Lobby.GetOwnUserId();
    // With no own ID known the button stays available. The comparison is exact, so a difference in
    // letter case counts as another player.
    m_bReportShown = own == nullptr || std::strcmp(own, m_UserInfo.m_szID) != 0;
    // Before Create there is no button yet; onInitDialog applies the flag then.
    if (m_btnReport.exists()) m_btnReport.show(m_bReportShown);
}

void CPlayerInfoPopUp::SetTendency(const CTendencyPick& pick) {
    // The text is built from the stored pick. The leading :: is needed because the class has a
    // GetTendencyText of its own, which would hide the free function.
    m_Pick = pick;
    ::GetTendencyText(m_szTendency, m_Pick);
}

bool CPlayerInfoPopUp::IsReportButtonShown() const {
    return m_bReportShown;
}

bool CPlayerInfoPopUp::onInitDialog() {
    if (isHosted()) setPosition(kFirstPlace.x, kFirstPlace.y);
    LoadBitmaps();
    auto make = [this](CSkinButton& button, int id, const plat::Rect& rect, const ButtonFaces& f) {
        // The faces are loaded only for a button that was really created; one that fails does not
        // stop the others.
        if (button.Create(*this, id, rect)) button.LoadBitmaps(f.normal, f.over, f.down);
    };
    make(m_btnOk, IDC_OK, kOkRect, kOkFaces);
    make(m_btnReport, IDC_REPORT, kReportRect, kReportFaces);
    make(m_btnClose, IDC_CLOSE, kCloseRect, kCloseFaces);
    // Catches up with a SetUserInfo that ran before the button existed.
    if (m_btnReport.exists()) m_btnReport.show(m_bReportShown);
    return false;
}

// Runs once per window creation; onDestroy drops the same pictures again.
void CPlayerInfoPopUp::LoadBitmaps() {
    m_bmpBack = LoadPicture(kBackFile);
    for (int i = 0; i < kGradeImages; ++i) m_bmpGrades[i] = LoadPicture(kGradeFiles[i]);
    m_bmpWait = LoadPicture(kWaitFile);
    m_bmpFlags = plat::Bitmap::loadFile(kFlagSheet);
    m_bmpAvatar = plat::Bitmap::loadFile(kAvatar);
}

bool CPlayerInfoPopUp::onCommand(int controlId, int notifyCode) {
    // Other notifications from the same controls are left unhandled, so only a real click closes
    // or reports.
    if (notifyCode != plat::BN_CLICKED) return false;
    switch (controlId) {
        case IDC_OK:
        case IDC_CLOSE:
            OnCloseButton();
            return true;
        case IDC_REPORT:
            OnReportButton();
            return true;
        default:
            return false;
    }
}

void CPlayerInfoPopUp::OnReportButton() {
    // The ID comes from the stored record, so the report concerns the player now shown, whoever
    // was clicked in the lobby.
    ReportUser(m_Lobby, m_UserInfo.m_szID);
}

void CPlayerInfoPopUp::OnCloseButton() {
    RestoreMainSocketWindow();
    // Only hidden: the lobby deletes it with the next answer or at shutdown.
    endDialog(plat::IDOK);
}

void CPlayerInfoPopUp::onPaint(plat::Painter& painter) {
    // The screen behind keeps going while the pop-up repaints.
    if (gClientCore != nullptr) gClientCore->OnFrame();
    painter.setBackgroundTransparent(true);
    Blit(painter, {0, 0}, kWidth, kHeight, m_bmpBack);
    // The grade card reaches under the ID's first letters: drawn first, it leaves them whole.
    const int grade = GradeImageIndex(m_UserInfo.m_nGrade);
    // A grade outside the images comes back as -1 and must not reach the array; then no card is
    // drawn.
    if (grade >= 0) Blit(painter, kGradeAt, kGradeWidth, kGradeHeight, m_bmpGrades[grade]);
    SetText(painter, 18, true, kText);
    plat::Rect box = kIdRect;
    painter.drawText(m_UserInfo.m_szID, box, kLine);
    DrawTendency(painter, m_Levels);
    SetText(painter, 12, true, kText);
    box = kTendencyRect;
    painter.drawText(m_szTendency, box, plat::DT_CENTER | plat::DT_SINGLELINE | plat::DT_NOPREFIX);
    DrawGameInfo(painter);
    Blit(painter, kAvatarAt, kAvatarWidth, kAvatarHeight, m_bmpAvatar);
    DrawFlag(painter, m_bmpFlags, m_UserInfo.m_nNationFlag);
}

void CPlayerInfoPopUp::DrawGameInfo(plat::Painter& painter) {
    // The rank, money and record lines each switch fonts several times, so every piece of text
    // sets its own font and colour first.
    const CGameUserInfo& u = m_UserInfo;
    SetText(painter, 13, true, kText);
    const std::string rank = u.m_nRank < 1 ? "-" : std::to_string(u.m_nRank);
    plat::Rect box = kRankRect;
    painter.drawText(rank, box, kLine);
    // Measured while the rank's bold font is still set; after the next SetText the width would be
    // that of another font. A rank 20 pixels wide puts the suffix at 184 + 20 + 1 = 205.
    const int rankWidth = painter.textExtent(rank).x;
    SetText(painter, 12, false, kLabel);
    TextAt(painter, kRankRect.left + rankWidth + kAfterRank, kRankRect.top, "th");

    if (IsTableShowingResult()) {
        Blit(painter, kWaitAt, kWaitWidth, kWaitHeight, m_bmpWait);
    } else {
        char money[MONEY_TEXT_SIZE];
        FormatMoneyComma(u.m_Money, money, false);
        SetText(painter, 12, true, kText);
        box = kMoneyRect;
        painter.drawText(money, box, kLine);
    }

    // x moves on by each piece's width, so the line closes up whatever the number of digits. With
    // a win count 14 pixels wide and "won" 22 wide, the loss count starts at 184 + 14 + 22 + 7 =
    // 227.
    int x = kRecordAt.x;
    SetText(painter, 12, true, kText);
    x += TextAt(painter, x, kRecordAt.y, std::to_string(u.m_nWin));
    SetText(painter, 12, false, kLabel);
    x += TextAt(painter, x, kRecordAt.y, "won") + kAfterWon;
    SetText(painter, 12, true, kLosses);
    x += TextAt(painter, x, kRecordAt.y, std::to_string(u.m_nLose)) + kAfterLosses;
    SetText(painter, 12, false, kLabel);
    TextAt(painter, x, kRecordAt.y, "lose");
}

void CPlayerInfoPopUp::onDestroy() {
    m_bmpBack = {};
    m_bmpGrades = {};
    m_bmpWait = {};
    m_bmpFlags = {};
    m_bmpAvatar = {};
    // Called here as well as in OnCloseButton, so a pop-up destroyed without being closed first
    // makes the call too.
    RestoreMainSocketWindow();
}
