/*
 * Collects a player report and sends it as one fixed-size record. The opener's chat lines go into
 * m_Body through SetChatLog, while the ID, the description and the attach toggle are gathered only
 * when OK is pressed. onOK then rebuilds the whole body around the stored chat log, sends it and
 * ends the dialog. The target may be set before or after opening, since m_strTarget holds it until
 * onInitDialog fills the edit.
 */
#include "lobby/popups/report_popup.h"

#include <cstring>
#include <ctime>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/display/text_layer.h"
#include "core/net/client_socket.h"
#include "core/net/packet_ids.h"
#include "platform/encoding.h"

namespace {

constexpr const char* kBackFile = ".\\c_image\\Ui_image\\UI_Report_Back.bmp";
constexpr const char* kAttachOverFile = ".\\c_image\\Ui_image\\autoAttache_over.bmp";
constexpr const char* kAttachClickFile = ".\\c_image\\Ui_image\\autoAttache_click.bmp";

constexpr int kDragBandPixels = 34;
constexpr plat::Rect kOkRect{104, 306, 169, 325};
constexpr plat::Rect kCancelRect{184, 306, 248, 325};
constexpr plat::Rect kCloseRect{322, 5, 342, 25};
constexpr plat::Rect kDescriptionRect{32, 204, 32 + 291, 204 + 65};
constexpr plat::Rect kIdRect{102, 129, 102 + 219, 129 + 14};
constexpr plat::Rect kAttachStrip{151, 274, 323, 288};
constexpr plat::Point kAttachPicture{151, 274};
constexpr plat::Rect kTimeRect{99, 155, 326, 169};

constexpr int kFontSize = 12;
constexpr plat::ColorRef kTimeText = 0x323232;
constexpr plat::ColorRef kEditText = 0x000000;
constexpr plat::ColorRef kEditBack = 0xFFFFFF;

// Copies the text's first bytes that fit `field - 1` without splitting a character or a line
// end; the rest of the field stays zero.
void CopyCut(char* field, std::size_t fieldSize, std::string_view text) {
    // A two-byte character that would straddle the limit is dropped whole: in a field of 33 bytes,
    // 31 single-byte characters followed by a two-byte one keep 31 bytes, not 32.
    const std::size_t length = plat::cp949TextPrefix(text, fieldSize - 1);
    std::memcpy(field, text.data(), length);
}

}  // namespace

void SetReportChatLog(CReportData& body, const char* chatLog) {
    const std::size_t limit = CReportData::kChatLogField - 1;
    // CopyCut writes only the text's own bytes, so without this clearing a shorter log would leave
    // the tail of the previous one behind it.
    std::memset(body.m_szChatLog, 0, sizeof body.m_szChatLog);
    CopyCut(body.m_szChatLog, sizeof body.m_szChatLog,
            std::string_view(chatLog, strnlen(chatLog, limit)));
}

CReportData MakeReportBody(const char* chatLog, std::string_view id, std::string_view description,
                           bool attachDescription) {
    // Starting from zeros gives the text fields their closing NUL and leaves the description empty
    // when it is not attached.
    CReportData body{};
    SetReportChatLog(body, chatLog);
    CopyCut(body.m_szID, sizeof body.m_szID, id);
    if (attachDescription) {
        CopyCut(body.m_szDescription, sizeof body.m_szDescription, description);
    }
    return body;
}

std::string ReportTimeText(long long unixTime) {
    const std::time_t moment = static_cast<std::time_t>(unixTime);
    char text[64] = {};
    // A moment whose year cannot be represented gives null, and the time line is then empty.
    if (ctime_r(&moment, text) == nullptr) return {};
    std::string line(text);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

CReportPopUp::CReportPopUp()
    : plat::Dialog(IDD_REPORT_POPUP, gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr),
      m_bmpBack(plat::Bitmap::loadFile(kBackFile)) {
    // The dialog takes its size from the picture, so a failed load leaves the size as the base
    // class set it.
    if (m_bmpBack.valid()) setSize(m_bmpBack.width(), m_bmpBack.height());
    setDragBand(kDragBandPixels);
}

void CReportPopUp::SetChatLog(const char* chatLog) {
    SetReportChatLog(m_Body, chatLog);
}

void CReportPopUp::SetTarget(const char* id) {
    m_strTarget = id;
    // Before the dialog is open, storing the ID is enough: onInitDialog copies it into the edit.
    // Once open, the edit has to be changed directly.
    if (isOpen()) m_editId.Control().setText(m_strTarget);
}

bool CReportPopUp::onInitDialog() {
    if (m_btnOk.Create(*this, plat::IDOK, kOkRect)) {
        m_btnOk.LoadBitmaps(".\\c_image\\Ui_image\\ok_nor.bmp", ".\\c_image\\Ui_image\\ok_over.bmp",
                            ".\\c_image\\Ui_image\\ok_down.bmp");
    }
    if (m_btnCancel.Create(*this, plat::IDCANCEL, kCancelRect)) {
        m_btnCancel.LoadBitmaps(".\\c_image\\Ui_image\\cancel_nor.bmp",
                                ".\\c_image\\Ui_image\\cancel_over.bmp",
                                ".\\c_image\\Ui_image\\cancel_down.bmp");
    }
    m_bmpAttachOver = plat::Bitmap::loadFile(kAttachOverFile);
    m_bmpAttachClick = plat::Bitmap::loadFile(kAttachClickFile);
    // The ID first in the tab order, then the description.
    addEdit(m_editId.Control(), IDC_REPORT_ID, kIdRect);
    addEdit(m_editDescription.Control(), IDC_DESCRIPTION, kDescriptionRect);
    // The description keeps Enter as a new line.
    m_editDescription.Control().setMultiLine(true);
    for (CColorEdit* edit : {&m_editId, &m_editDescription}) {
        edit->SetBkColor(kEditBack);
        edit->SetTextColor(kEditText);
    }
    m_editId.Control().setText(m_strTarget);
    // The corner button carries the same IDCANCEL as the cancel button, so both ways out run
    // through one command.
    if (m_btnClose.Create(*this, plat::IDCANCEL, kCloseRect)) {
        m_btnClose.LoadBitmaps(".\\c_image\\Ui_image\\btn_sysclose_nor.BMP",
                               ".\\c_image\\Ui_image\\btn_sysclose_over.BMP",
                               ".\\c_image\\Ui_image\\btn_sysclose_down.BMP");
    }
    return true;
}

void CReportPopUp::OnLButtonDown(plat::Point point) {
    // A click at (160, 280) lies in the strip and flips the toggle; one at (160, 300) is below it
    // and changes nothing. The repaint is needed because the toggle's picture is drawn only in
    // onPaint.
    if (!kAttachStrip.contains(point)) return;
    m_bAttach = !m_bAttach;
    invalidate();
}

plat::LResult CReportPopUp::windowProc(std::uint32_t message, plat::WParam wParam,
                                       plat::LParam lParam) {
    // The toggle sees the press first, and the message still goes on to the base class so that the
    // dialog's own mouse handling is not lost.
    if (message == plat::WM_LBUTTONDOWN) OnLButtonDown(plat::pointFromLParam(lParam));
    return plat::Dialog::windowProc(message, wParam, lParam);
}

void CReportPopUp::onOK() {
    const std::string id = m_editId.Control().text();
    const std::string description = m_editDescription.Control().text();
    // Both checks return before endDialog, so the pop-up stays open with what was typed. The ID is
    // checked first and gets the focus when both edits are empty.
    if (id.empty()) {
        m_editId.Control().focus();
        return;
    }
    if (description.empty()) {
        m_editDescription.Control().focus();
        return;
    }
    // The new body is complete before the assignment overwrites m_Body, which is why its own chat
    // log can be passed in. Replacing the whole body also removes the ID and description of an
    // earlier report.
    m_Body = MakeReportBody(m_Body.m_szChatLog, id, description, m_bAttach);
    // Without a socket nothing is sent, and the dialog ends with IDOK all the same.
    if (gClientSocket != nullptr) {
        gClientSocket->SendPacket(PID_C2GAME_REQUEST_REPORT, &m_Body, CReportData::kSize);
    }
    endDialog(plat::IDOK);
}

void CReportPopUp::onPaint(plat::Painter& painter) {
    // The modeless pop-up repaints over a running lobby: the screen behind is drawn first.
    if (gClientCore != nullptr) gClientCore->OnFrame();
    if (m_bmpBack.valid()) painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
    // Only the switched-on state has a picture to draw; when off, the background shows through. It
    // must come after the background, which would otherwise cover it.
    if (m_bAttach && m_bmpAttachClick.valid()) {
        painter.bitBlt(kAttachPicture.x, kAttachPicture.y, m_bmpAttachClick.width(),
                       m_bmpAttachClick.height(), m_bmpAttachClick);
    }
    painter.setBackgroundTransparent(true);
    painter.setFont(GetTextFont(kFontSize, false));
    painter.setTextColor(kTimeText);
    plat::Rect box = kTimeRect;
    // The clock is read at each paint, so the line shows the time of the latest repaint, not of
    // the opening.
    painter.drawText(ReportTimeText(std::time(nullptr)), box, 0);
}

void CReportPopUp::onDestroy() {
    // These two pictures are loaded by onInitDialog and so are released with the window. The
    // background is loaded once in the constructor and stays for a later opening.
    m_bmpAttachOver = {};
    m_bmpAttachClick = {};
}
