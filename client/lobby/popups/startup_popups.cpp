/*
 * Runs each start-up pop-up as a local object that lives for one modal run. Login and loading
 * return true only for IDOK, so any other way of closing them counts as not passed.
 */
#include "lobby/popups/startup_popups.h"

#include "core/app/locale_name.h"
#include "core/app/web_settings.h"
#include "lobby/popups/loading_popup.h"
#include "lobby/popups/login_popup.h"
#include "lobby/popups/message_box_popup.h"
#include "platform/message_box.h"

namespace {

// The settings are loaded for each login run, and their strings are moved out because the local
// copy ends with this function.
LoginPopUpSettings CurrentLoginSettings() {
    CWebSettings web = LoadWebSettings();
    return LoginPopUpSettings{
        .homePageUrl = std::move(web.m_strHomePageUrl),
        .guidePageUrl = std::move(web.m_strGuidePageUrl),
        .signUpPageUrl = std::move(web.m_strSignUpPageUrl),
        .findIdPageUrl = std::move(web.m_strFindIdPageUrl),
        .supportEmail = std::move(web.m_strSupportEmail),
        .localeName = GetLocaleAbbrevLangName(),
    };
}

}  // namespace

void CStartupPopUps::ShowGameMessage(const char* text) {
    // Headless and undriven, nobody could close the skinned box: the plain one writes the
    // message to standard error and the program goes on.
    if (!plat::dialogsCanBeAnswered()) {
        // A null text becomes an empty message here, so the plain box is given a valid string.
        plat::showMessageBox(text != nullptr ? text : "");
        return;
    }
    ShowMessageBoxPopUp(CMessageBoxPopUp::MODE_MESSAGE, text);
}

bool CStartupPopUps::RunLoginPopUp() {
    CLoginPopUp popUp(CurrentLoginSettings());
    return popUp.doModal() == plat::IDOK;
}

bool CStartupPopUps::RunLoadingPopUp() {
    CLoadingPopUp popUp;
    return popUp.doModal() == plat::IDOK;
}
