/*
 * Runs a modal ranking list in which the user can pick a player and ask to view or report that
 * player. The caller fills it with SetData and starts it through RunRankingPopUp; the mouse
 * handlers move the selected row, and a double click or a command ends the dialog through
 * EndWithResult. Painting, hit testing and the commands share the row layout and IsFilledRow, so
 * an empty row is neither drawn nor selectable. Afterwards the result code tells what was asked,
 * and GetSelectedId tells about whom.
 */
#include "lobby/popups/ranking_popup.h"

#include <cstring>
#include <string>
#include <utility>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/display/text_layer.h"
#include "money_text/format_money.h"
#include "lobby/waiting_room.h"

namespace {

constexpr const char* kBackFile = ".\\c_image\\UI_IMAGE\\UI_Rank_Back.bmp";
constexpr const char* kFlagsFile = ".\\c_image\\UI_IMAGE\\flags.bmp";
constexpr const char* kGradeFile = ".\\c_image\\UI_IMAGE\\grade.bmp";
constexpr const char* kHighlightFile = ".\\c_image\\UI_IMAGE\\rank_highlight.bmp";

constexpr plat::Rect kCloseRect{164, 397, 233, 429};
constexpr plat::Rect kSysCloseRect{363, 5, 383, 25};

// Rows are 25 pixels apart from y 100; the text of a row sits 4 pixels lower.
constexpr int kRowTop = 100;
constexpr int kRowHeight = 25;
constexpr int kTextTop = 104;
// Clicks count from x 13 to 364, while the selection is filled from 14 to 378: a click at x 370
// picks no row although the fill reaches there.
constexpr int kHitLeft = 13;
constexpr int kHitRight = 364;
constexpr int kSelectionLeft = 14;
constexpr int kSelectionRight = 378;
constexpr int kHighlightX = 14;

constexpr int kFontSize = 13;
// The colours here are written with blue in the high byte: 0xE8E2D7 is red 215, green 226, blue
// 232.
constexpr plat::ColorRef kSelectionFill = 0xE8E2D7;
constexpr plat::ColorRef kOwnText = 0xFFFFFF;
constexpr plat::ColorRef kRowText = 0x5A5A5A;
// Pure blue pixels of the flag and grade sheets are not drawn.
constexpr plat::ColorRef kSheetKey = 0xFF0000;

constexpr int kFlagCell = 16;
constexpr int kFlagPitch = 17;
constexpr int kFlagsPerRow = 30;
constexpr int kGradeWidth = 25;
constexpr int kGradeHeight = 20;
constexpr int kGradeSheetRight = 250;
constexpr int kMaxGrade = 12;

// The left and top tests matter for cells counted leftward, as in RankingGradeCell, where the
// offset can fall below zero.
std::optional<plat::Rect> InsideSheet(const plat::Rect& cell, int width, int height) {
    if (cell.left < 0 || cell.top < 0 || cell.right > width || cell.bottom > height) {
        return std::nullopt;
    }
    return cell;
}

RankingPopUpRunner& Runner() {
    // A local static is built on first use, so a runner can be set at any point of start-up.
    static RankingPopUpRunner runner;
    return runner;
}

}  // namespace

std::optional<plat::Rect> RankingFlagCell(int flag, int sheetWidth, int sheetHeight) {
    if (flag < 0) return std::nullopt;
    // Flag 65 is column 5 of row 2: left 85, top 34, so the cell is {85, 34, 101, 50}.
    const int left = (flag % kFlagsPerRow) * kFlagPitch;
    const int top = (flag / kFlagsPerRow) * kFlagPitch;
    return InsideSheet({left, top, left + kFlagCell, top + kFlagCell}, sheetWidth, sheetHeight);
}

std::optional<plat::Rect> RankingGradeCell(int grade, int sheetWidth, int sheetHeight) {
    if (grade < 0 || grade > kMaxGrade) return std::nullopt;
    // Grades run from right to left on the sheet: grade 0 starts at x 250, grade 3 at 250 - 75 =
    // 175.
    const int left = kGradeSheetRight - kGradeWidth * grade;
    return InsideSheet({left, 0, left + kGradeWidth, kGradeHeight}, sheetWidth, sheetHeight);
}

CRankingPopUp::CRankingPopUp()
    : plat::Dialog(IDD_RANKING_POPUP, gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr),
      m_bmpBack(plat::Bitmap::loadFile(kBackFile)),
      m_bmpFlags(plat::Bitmap::loadFile(kFlagsFile)),
      m_bmpGrade(plat::Bitmap::loadFile(kGradeFile)),
      m_bmpHighlight(plat::Bitmap::loadFile(kHighlightFile)) {
    // The pictures load in the constructor because the dialog takes its size from the background,
    // before the window is made. If the background did not load, the size is left as it was.
    if (m_bmpBack.valid()) setSize(m_bmpBack.width(), m_bmpBack.height());
}

void CRankingPopUp::SetData(const char* body) {
    // The body must hold at least CRankingData::kSize bytes; no length is passed in to check it
    // against. Terminate then has to run before the IDs are compared as strings.
    std::memcpy(&m_Data, body, CRankingData::kSize);
    m_Data.Terminate();
    const char* own = g_pUserInfo != nullptr ? g_pUserInfo->m_szID : "";
    // The last row stands as the own row unless an ID matches; the first match wins.
    m_nOwnRow = CRankingData::kRows - 1;
    for (int row = 0; row < CRankingData::kRows; ++row) {
        if (std::strcmp(m_Data.m_szID[row], own) == 0) {
            m_nOwnRow = row;
            break;
        }
    }
}

const char* CRankingPopUp::GetSelectedId() const {
    // The pointer leads into m_Data, so it holds while the pop-up lives and until the next
    // SetData. Null means that no filled row is selected.
    return IsFilledRow(m_nSelectedRow) ? m_Data.m_szID[m_nSelectedRow] : nullptr;
}

int CRankingPopUp::RowAt(plat::Point point) {
    for (int row = 0; row < CRankingData::kRows; ++row) {
        // Row 1 spans y 125 to 150, so a click at (50, 130) gives 1. A point outside the rows
        // gives -1, which IsFilledRow turns down.
        const int top = kRowTop + kRowHeight * row;
        if (plat::Rect{kHitLeft, top, kHitRight, top + kRowHeight}.contains(point)) return row;
    }
    return -1;
}

bool CRankingPopUp::IsFilledRow(int row) const {
    // The range is tested first, so callers may pass -1 straight from RowAt or from an empty
    // selection.
    return row >= 0 && row < CRankingData::kRows && m_Data.m_szID[row][0] != '\0';
}

void CRankingPopUp::OnLButtonDown(plat::Point point) {
    const int row = RowAt(point);
    // A click on an empty row keeps the earlier selection, and one on the selected row saves a
    // repaint.
    if (!IsFilledRow(row) || row == m_nSelectedRow) return;
    m_nSelectedRow = row;
    invalidate();
}

void CRankingPopUp::OnLButtonDblClk(plat::Point point) {
    const int row = RowAt(point);
    if (!IsFilledRow(row)) return;
    // Set before EndWithResult, which checks the selected row and not the point clicked.
    m_nSelectedRow = row;
    EndWithResult(kResultViewInfo);
}

void CRankingPopUp::EndWithResult(int result) {
    // A command may come with no row picked: there is nobody to ask for.
    if (!IsFilledRow(m_nSelectedRow)) return;
    // The dialog ends with IDOK here and in onOK alike, so m_nResult is what tells a request from
    // a plain close.
    m_nResult = result;
    endDialog(plat::IDOK);
}

plat::LResult CRankingPopUp::windowProc(std::uint32_t message, plat::WParam wParam,
                                        plat::LParam lParam) {
    // A single press still goes on to the base dialog after the selection; a double click stops
    // here, since it may already have ended the dialog.
    if (message == plat::WM_LBUTTONDOWN) OnLButtonDown(plat::pointFromLParam(lParam));
    if (message == plat::WM_LBUTTONDBLCLK) {
        OnLButtonDblClk(plat::pointFromLParam(lParam));
        return 0;
    }
    return plat::Dialog::windowProc(message, wParam, lParam);
}

bool CRankingPopUp::onInitDialog() {
    if (m_btnClose.Create(*this, IDC_CLOSE, kCloseRect)) {
        m_btnClose.LoadBitmaps(".\\c_image\\UI_IMAGE\\close_nor.bmp",
                               ".\\c_image\\UI_IMAGE\\close_over.bmp",
                               ".\\c_image\\UI_IMAGE\\close_down.bmp");
    }
    // Both close buttons share one control ID, so they lead to the same command; onCommand leaves
    // that ID unhandled.
    if (m_btnSysClose.Create(*this, IDC_CLOSE, kSysCloseRect)) {
        m_btnSysClose.LoadBitmaps(".\\c_image\\UI_IMAGE\\btn_sysclose_nor.bmp",
                                  ".\\c_image\\UI_IMAGE\\btn_sysclose_over.bmp",
                                  ".\\c_image\\UI_IMAGE\\btn_sysclose_down.bmp");
    }
    return true;
}

bool CRankingPopUp::onCommand(int controlId, int) {
    switch (controlId) {
        case ID_VIEW_INFO:
            EndWithResult(kResultViewInfo);
            return true;
        case ID_REPORT:
            EndWithResult(kResultReport);
            return true;
        default:
            return false;
    }
}

void CRankingPopUp::onOK() {
    // Closing cancels a request but leaves the selection alone, so the caller must look at the
    // result before using GetSelectedId.
    m_nResult = kResultNone;
    endDialog(plat::IDOK);
}

void CRankingPopUp::onPaint(plat::Painter& painter) {
    if (m_bmpBack.valid()) painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
    // The layers go from back to front: background, selection fill, own-row highlight, then the
    // row contents. Filling any later would cover the text.
    if (m_nSelectedRow >= 0) {
        const int top = kRowTop + kRowHeight * m_nSelectedRow;
        painter.fillRect({kSelectionLeft, top, kSelectionRight, top + kRowHeight}, kSelectionFill);
    }
    painter.setBackgroundTransparent(true);
    // When the own row is selected, the selection fill takes the place of the highlight; PaintRow
    // applies the same test to choose the font and colour.
    if (m_nOwnRow != m_nSelectedRow && m_bmpHighlight.valid()) {
        painter.bitBlt(kHighlightX, kRowTop + kRowHeight * m_nOwnRow, m_bmpHighlight.width(),
                       m_bmpHighlight.height(), m_bmpHighlight);
    }
    for (int row = 0; row < CRankingData::kRows; ++row) {
        if (IsFilledRow(row)) PaintRow(painter, row);
    }
}

void CRankingPopUp::PaintRow(plat::Painter& painter, int row) {
    // Row 2 has its text at 104 + 50 = 154; the flag sits one pixel lower, at 155, and the grade
    // one pixel higher, at 153.
    const int y = kTextTop + kRowHeight * row;
    const bool ownShown = row == m_nOwnRow && row != m_nSelectedRow;
    painter.setFont(GetTextFont(kFontSize, ownShown));
    painter.setTextColor(ownShown ? kOwnText : kRowText);

    plat::Rect box{13, y, 58, y + kRowHeight};
    painter.drawText(std::to_string(m_Data.m_Rank[row]), box, plat::DT_CENTER);

    // With no valid cell just the flag is left out, and the other columns keep their places; the
    // grade below works the same way.
    if (const auto cell =
            RankingFlagCell(m_Data.m_Flag[row], m_bmpFlags.width(), m_bmpFlags.height())) {
        painter.transparentBlt({62, y + 1, 62 + kFlagCell, y + 1 + kFlagCell}, m_bmpFlags, *cell,
                               kSheetKey);
    }

    box = {84, y, 239, y + kRowHeight};
    painter.drawText(m_Data.m_szID[row], box, plat::DT_LEFT);

    if (const auto cell =
            RankingGradeCell(m_Data.m_Grade[row], m_bmpGrade.width(), m_bmpGrade.height())) {
        painter.transparentBlt({250, y - 1, 250 + kGradeWidth, y - 1 + kGradeHeight}, m_bmpGrade,
                               *cell, kSheetKey);
    }

    char money[MONEY_TEXT_SIZE];
    FormatMoneyComma(m_Data.m_Money[row], money, false);
    box = {284, y, 380, y + kRowHeight};
    painter.drawText(std::string("$ ") + money, box, plat::DT_LEFT);
}

// The constructor alone loads these pictures and onInitDialog does not, so make a new object for
// each run.
void CRankingPopUp::onDestroy() {
    m_bmpBack = {};
    m_bmpFlags = {};
    m_bmpGrade = {};
    m_bmpHighlight = {};
}

// The runner stays in force for later runs until it is replaced; an empty one brings doModal back.
void SetRankingPopUpRunner(RankingPopUpRunner runner) {
    Runner() = std::move(runner);
}

int RunRankingPopUp(CRankingPopUp& popUp) {
    return Runner() ? Runner()(popUp) : popUp.doModal();
}
