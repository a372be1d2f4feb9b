/*
 * Fills a CWebSettings by walking a table that ties each setting name to its default and its
 * target member.
 */
#include "core/app/web_settings.h"

#include "core/app/reg_key_holder.h"

namespace {

struct WebValue {
    const char* name;
    const char* defaultValue;
    std::string CWebSettings::*field;
};

// A field without a row here stays empty. Setting and member names may differ: SponsorPageAddress
// fills m_strSponsorPageUrl.
constexpr WebValue kWebValues[] = {
    {"HomePageUrl", "http://127.0.0.1:8580/", &CWebSettings::m_strHomePageUrl},
    {"GuidePageUrl", "http://127.0.0.1:8580/guide/guide_1.asp", &CWebSettings::m_strGuidePageUrl},
    {"SignUpPageUrl", "http://127.0.0.1:8580/member/member_join.asp",
     &CWebSettings::m_strSignUpPageUrl},
    {"FindIdPageUrl", "http://127.0.0.1:8580/member/index.asp", &CWebSettings::m_strFindIdPageUrl},
    {"SupportEmail", "support@corvantile.example", &CWebSettings::m_strSupportEmail},
    {"SponsorPageAddress", "http://127.0.0.1:8580/sponsor/", &CWebSettings::m_strSponsorPageUrl},
};

}  // namespace

CWebSettings LoadWebSettings() {
    CRegKeyHolder key;
    key.Open();
    CWebSettings settings;
    for (const WebValue& value : kWebValues) {
        // The member pointer picks the field, so a new row needs no change here.
        settings.*value.field = key.GetString(value.name, value.defaultValue);
    }
    return settings;
}
