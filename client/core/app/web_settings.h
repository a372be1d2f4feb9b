#pragma once
#include <string>

// The web pages the client opens and the support address it shows, read once from the
// client's settings. Defaults point at the local development server's web port.
struct CWebSettings {
    std::string m_strHomePageUrl;
    std::string m_strGuidePageUrl;
    std::string m_strSignUpPageUrl;
    std::string m_strFindIdPageUrl;   // the ID and password lookup page
    std::string m_strSupportEmail;    // shown with login refusal -3
    std::string m_strSponsorPageUrl;  // the lobby's sponsor banner
};

CWebSettings LoadWebSettings();
