/*
 * Carries out the login exchange while a modal dialog is open. onInitDialog builds the controls
 * and registers the dialog with the client core; OnOK fills the packet body, starts the time-out
 * timer and sends the request. Socket messages reach the client's hook through
 * preTranslateMessage, and the outcome comes back in OnLoginResult, which closes the dialog or
 * shows a refusal. m_bLoginSent marks the time between request and outcome, and Detach undoes the
 * registration, the timer and the wait cursor when the dialog goes.
 */
#include "lobby/popups/login_popup.h"

#include <cstdio>
#include <cstring>

#include "core/app/client_core.h"
#include "core/net/message_hook.h"
#include "core/net/packet_ids.h"
#include "core/net/startup_records.h"
#include "lobby/popups/message_box_popup.h"
#include "platform/cursor.h"
#include "platform/open_url.h"

namespace {

constexpr const char* kBackgroundFile = ".\\c_image\\Login_PopUp\\logIn.bmp";
// The size shown when the picture is missing.
constexpr int kFallbackWidth = 400;
constexpr int kFallbackHeight = 240;
constexpr int kDragBandPixels = 34;
constexpr COLORREF kEditBack = 0x000000;
constexpr COLORREF kEditText = 0xFFFFFF;
// The ID goes out through a 32-byte buffer: the edit takes no more than goes out.
constexpr int kIdLimit = LoginPacketData::kIdMaxText;
constexpr int kPasswordLimit = LoginPacketData::kPasswordMaxText;
constexpr int kReadBuffer = 32;

const plat::Rect kIdRect{116, 112, 283, 126};
const plat::Rect kPasswordRect{116, 142, 283, 156};

// One row of the button table. The pointer to member lets a single static table serve any instance
// of the dialog; the table itself stands inside CreateButtons because the members it names are
// private.
struct ButtonFace {
    CSkinButton CLoginPopUp::*button;
    int id;
    plat::Rect rect;
    const char* normal;
    const char* over;
    const char* down;
};

// The message box draws its text from the top of the text area, so the short texts begin with a
// line break to sit one line lower, while the texts of three lines start at once.
std::string RefusalText(int code, const std::string& supportEmail) {
    switch (code) {
        case -1:
        case -2:
            return "\nThe ID is not registered or incorrect password.";
        case -3:
            return "If you received this message without any reason,\nplease contact to "
                   "us.\nEMail : " +
                   supportEmail;
        case -4:
            return "\nSorry. You cannot play this game in your country.";
        case -5:
            return "Your account is permanently unavailable.\nPlease use Q&A board in the "
                   "website\n for more information.";
        case -6:
            return "Your account is temporarily unavailable.\nPlease use Q&A board in the "
                   "website\n for more information.";
        case -10:
            return "\nLogin failed. Your ID is already on line.";
        case kLoginNoResponse:
            return "\nThere is no response from the server.\nPlease reconnect to the server "
                   "later.";
        default: {
            // -11 and every code without a text of its own.
            char text[64];
            std::snprintf(text, sizeof text, "\nLogin has failed. (ErrCode : %d)", code);
            return text;
        }
    }
}

// Copies a text into its NUL-terminated field of the request.
void PutField(char* body, int offset, int field, const char* text) {
    // Copies at most field - 1 bytes and writes no terminator: the last byte of the field stays
    // zero because the caller zeroed the whole body. A field of 32 bytes takes 31 bytes of text at
    // most, and a longer text is cut.
    const std::size_t length = strnlen(text, static_cast<std::size_t>(field - 1));
    std::memcpy(body + offset, text, length);
}

}  // namespace

CLoginPopUp::CLoginPopUp(LoginPopUpSettings settings)
    : plat::Dialog(IDD_LOGIN_POPUP, nullptr),
      m_Settings(std::move(settings)),
      m_bmpBack(plat::Bitmap::loadFile(kBackgroundFile)) {
    if (m_bmpBack.valid()) {
        setSize(m_bmpBack.width(), m_bmpBack.height());
    } else {
        setSize(kFallbackWidth, kFallbackHeight);
    }
    setDefaultButton(IDC_LOGIN_BUTTON);
    setDragBand(kDragBandPixels);
}

CLoginPopUp::~CLoginPopUp() {
    // Covers an object whose window did not go through onDestroy. After an earlier Detach the core
    // no longer points here and the flag is clear, so running it twice does no harm.
    Detach();
}

bool CLoginPopUp::onInitDialog() {
    setTitle("Corvantile");
    // First in the tab order: the ID, then the password.
    addEdit(m_editId.Control(), IDC_LOGIN_ID, kIdRect);
    addEdit(m_editPassword.Control(), IDC_LOGIN_PASSWORD, kPasswordRect);
    for (CColorEdit* edit : {&m_editId, &m_editPassword}) {
        edit->SetBkColor(kEditBack);
        edit->SetTextColor(kEditText);
    }
    m_editId.Control().setLimit(kIdLimit);
    m_editPassword.Control().setLimit(kPasswordLimit);
    m_editPassword.Control().setPassword(true);
    CreateButtons();
    m_bLoginSent = false;
    // From here on the core can reach this pop-up with the outcome of a login; Detach takes the
    // pointer back before the object goes.
    if (gClientCore != nullptr) gClientCore->SetLoginPopUp(this);
    return true;
}

void CLoginPopUp::CreateButtons() {
    static const ButtonFace kFaces[] = {
        {&CLoginPopUp::m_btnLogin,
         IDC_LOGIN_BUTTON,
         {300, 110, 375, 162},
         ".\\c_image\\Login_PopUp\\btn_logIn_default.bmp",
         ".\\c_image\\Login_PopUp\\btn_logIn_on.bmp",
         ".\\c_image\\Login_PopUp\\btn_logIn_click.bmp"},
        {&CLoginPopUp::m_btnHomePage,
         IDC_LOGIN_HOMEPAGE,
         {13, 197, 128, 226},
         ".\\c_image\\Login_PopUp\\btn_homePage_default.bmp",
         ".\\c_image\\Login_PopUp\\btn_homePage_on.bmp",
         ".\\c_image\\Login_PopUp\\btn_homePage_click.bmp"},
        {&CLoginPopUp::m_btnGuide,
         IDC_LOGIN_GUIDE,
         {143, 197, 258, 226},
         ".\\c_image\\Login_PopUp\\btn_holdemGuide_default.bmp",
         ".\\c_image\\Login_PopUp\\btn_holdemGuide_on.bmp",
         ".\\c_image\\Login_PopUp\\btn_holdemGuide_click.bmp"},
        {&CLoginPopUp::m_btnSignUp,
         IDC_LOGIN_SIGNUP,
         {273, 197, 388, 226},
         ".\\c_image\\Login_PopUp\\btn_signUp_default.bmp",
         ".\\c_image\\Login_PopUp\\btn_signUp_on.bmp",
         ".\\c_image\\Login_PopUp\\btn_signUp_click.bmp"},
        {&CLoginPopUp::m_btnClose,
         IDC_LOGIN_CLOSE,
         {369, 6, 390, 27},
         ".\\c_image\\Login_PopUp\\btn_close_default.bmp",
         ".\\c_image\\Login_PopUp\\btn_close_on.bmp",
         ".\\c_image\\Login_PopUp\\btn_close_click.bmp"},
        {&CLoginPopUp::m_btnFindId,
         IDC_LOGIN_FINDID,
         {115, 162, 285, 182},
         ".\\c_image\\Login_Popup\\btn_forgot_default.bmp",
         ".\\c_image\\Login_Popup\\btn_forgot_on.bmp",
         ".\\c_image\\Login_Popup\\btn_forgot_click.bmp"},
    };
    for (const ButtonFace& face : kFaces) {
        CSkinButton& button = this->*face.button;
        button.Create(*this, face.id, face.rect);
        button.LoadBitmaps(face.normal, face.over, face.down);
    }
}

void CLoginPopUp::OnOK() {
    if (m_bLoginSent) return;
    // Zeroed as a whole: PutField relies on it for the terminators, and bytes that no field fills
    // go out as zero instead of leftover stack contents.
    char body[LoginPacketData::kSize] = {};
    char text[kReadBuffer];
    m_editId.Control().getText(text, sizeof text);
    // An empty field only gets the focus. Both checks come before the wait cursor, the timer and
    // the flag, so an early return leaves nothing to undo.
    if (text[0] == '\0') {
        m_editId.Control().focus();
        return;
    }
    PutField(body, LoginPacketData::kIdOffset, LoginPacketData::kIdField, text);
    PutField(body, LoginPacketData::kLocaleOffset, LoginPacketData::kLocaleField,
             m_Settings.localeName.c_str());
    // The buffer is used again for the password; the ID is already in the body by now.
    m_editPassword.Control().getText(text, sizeof text);
    if (text[0] == '\0') {
        m_editPassword.Control().focus();
        return;
    }
    PutField(body, LoginPacketData::kPasswordOffset, LoginPacketData::kPasswordField, text);
    plat::setWaitCursor(true);
    // Started whether or not there is a socket: with none, nothing is sent and the time-out is
    // what ends the wait.
    StartClientTimer(TIMER_LOGIN_TIMEOUT);
    if (gClientSocket != nullptr)
        gClientSocket->SendPacket(PID_C2S_REQUEST_LOGIN, body, sizeof body);
    m_bLoginSent = true;
}

void CLoginPopUp::OnLoginResult(int code) {
    // The timer stops before anything else, because a refusal opens a modal box and the time-out
    // must not fire while the member is reading it.
    StopClientTimer(TIMER_LOGIN_TIMEOUT);
    plat::setWaitCursor(false);
    // Zero and above mean logged in; negative codes are refusals, for example -10 for an ID
    // already on line.
    if (code >= 0) {
        endDialog(plat::IDOK);
        m_bLoginSent = false;
        return;
    }
    ShowRefusal(code);
    // Cleared only after the refusal box has closed: until then OnOK returns at its first line,
    // and afterwards the member can try again with the ID and password still in the edits.
    m_bLoginSent = false;
}

void CLoginPopUp::ShowRefusal(int code) {
    const std::string text = RefusalText(code, m_Settings.supportEmail);
    ShowMessageBoxPopUp(CMessageBoxPopUp::MODE_SMALL_MESSAGE, text.c_str());
}

bool CLoginPopUp::onCommand(int controlId, int) {
    switch (controlId) {
        case IDC_LOGIN_BUTTON:
            OnOK();
            return true;
        case IDC_LOGIN_CLOSE:
            onCancel();
            return true;
        // The four page buttons leave the dialog open and a pending request untouched.
        case IDC_LOGIN_HOMEPAGE:
            plat::openUrl(m_Settings.homePageUrl);
            return true;
        case IDC_LOGIN_GUIDE:
            plat::openUrl(m_Settings.guidePageUrl);
            return true;
        case IDC_LOGIN_SIGNUP:
            plat::openUrl(m_Settings.signUpPageUrl);
            return true;
        case IDC_LOGIN_FINDID:
            plat::openUrl(m_Settings.findIdPageUrl);
            return true;
        default:
            return false;
    }
}

bool CLoginPopUp::preTranslateMessage(const plat::Message& message) {
    // The message is not consumed here: after the hook it still takes the dialog's normal route.
    if (message.message == WM_CLIENT_SOCKET) ClientMessageHook(message);
    return plat::Dialog::preTranslateMessage(message);
}

void CLoginPopUp::onPaint(plat::Painter& painter) {
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
}

void CLoginPopUp::onDestroy() {
    Detach();
}

void CLoginPopUp::Detach() {
    // Withdraws only its own registration, so that the late end of one pop-up cannot unregister
    // another that has taken its place in the core.
    if (gClientCore != nullptr && gClientCore->GetLoginPopUp() == this) {
        gClientCore->SetLoginPopUp(nullptr);
    }
    StopClientTimer(TIMER_LOGIN_TIMEOUT);
    // OnOK sets the wait cursor together with the flag, so a set flag means that the cursor may
    // still have to be put back.
    if (m_bLoginSent) plat::setWaitCursor(false);
    m_bLoginSent = false;
}
