#pragma once
#include <string>

#include "core/app/screen_links.h"
#include "core/widgets/color_edit.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

inline constexpr int IDD_LOGIN_POPUP = 129;
inline constexpr int IDC_LOGIN_ID = 1021;
inline constexpr int IDC_LOGIN_PASSWORD = 1088;
inline constexpr int IDC_LOGIN_BUTTON = 1041;
inline constexpr int IDC_LOGIN_HOMEPAGE = 1000;
inline constexpr int IDC_LOGIN_SIGNUP = 1001;
inline constexpr int IDC_LOGIN_GUIDE = 1002;
inline constexpr int IDC_LOGIN_CLOSE = 1003;
inline constexpr int IDC_LOGIN_FINDID = 1093;

// The answer codes the pop-up tells apart; others are shown with their number.
inline constexpr int kLoginNoResponse = -12;

// What the pop-up takes from the client's settings and the desktop.
struct LoginPopUpSettings {
    std::string homePageUrl;
    std::string guidePageUrl;
    std::string signUpPageUrl;
    std::string findIdPageUrl;
    std::string supportEmail;
    // The system's abbreviated language name ("ENU", "KOR"), sent with the request.
    std::string localeName;
};

// The modal dialog in which the member logs in: it sends the login request, reads the answer
// from inside its own loop, shows a refusal and lets the member try again, and opens the
// game site's pages. It ends with IDOK once logged in, IDCANCEL when the member closes it.
class CLoginPopUp : public plat::Dialog, public CLoginLink {
public:
    explicit CLoginPopUp(LoginPopUpSettings settings);
    ~CLoginPopUp() override;

    // The login button, Enter and IDOK: sends the request unless one is awaited.
    void OnOK();
    // The answer's code, or kLoginNoResponse when none came in time.
    void OnLoginResult(int code) override;
    bool IsLoginSent() const { return m_bLoginSent; }

    // Socket notices go to the client's hook first: the login answer arrives while the
    // pop-up's loop runs.
    bool preTranslateMessage(const plat::Message& message) override;

protected:
    bool onInitDialog() override;
    void onOK() override { OnOK(); }
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    void CreateButtons();
    void ShowRefusal(int code);
    // The pop-up is no longer there for the answer and the time-out.
    void Detach();

    LoginPopUpSettings m_Settings;
    CColorEdit m_editPassword;
    CColorEdit m_editId;
    plat::Bitmap m_bmpBack;
    CSkinButton m_btnLogin;
    CSkinButton m_btnHomePage;
    CSkinButton m_btnGuide;
    CSkinButton m_btnSignUp;
    CSkinButton m_btnClose;
    CSkinButton m_btnFindId;
    bool m_bLoginSent = false;
};
