/*
 * Checks that LoadWebSettings fills the listed fields of CWebSettings from their own named
 * settings, and uses the built-in values when the settings file holds none. One table pairs
 * setting name, member pointer and default, and both tests walk it, so a new row is tested both
 * ways at once.
 */
#include "core/app/web_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app/reg_key_holder.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace {

class WebSettings : public testing::Test {
protected:
    // LoadWebSettings takes no argument, so the settings reach it through this static key, which
    // TearDown clears before the fixture's settings object is destroyed.
    void SetUp() override { CRegKeyHolder::SetClientKey(&settings); }
    void TearDown() override { CRegKeyHolder::SetClientKey(nullptr); }

    TempFolder folder;
    plat::Settings settings{folder.path() / "settings.ini"};
};

struct WebValue {
    const char* setting;
    std::string CWebSettings::*field;
    const char* defaultValue;
};
const WebValue kValues[] = {
    {"HomePageUrl", &CWebSettings::m_strHomePageUrl, "http://127.0.0.1:8580/"},
    {"GuidePageUrl", &CWebSettings::m_strGuidePageUrl, "http://127.0.0.1:8580/guide/guide_1.asp"},
    {"SignUpPageUrl", &CWebSettings::m_strSignUpPageUrl,
     "http://127.0.0.1:8580/member/member_join.asp"},
    {"FindIdPageUrl", &CWebSettings::m_strFindIdPageUrl, "http://127.0.0.1:8580/member/index.asp"},
    {"SupportEmail", &CWebSettings::m_strSupportEmail, "support@corvantile.example"},
    {"SponsorPageAddress", &CWebSettings::m_strSponsorPageUrl, "http://127.0.0.1:8580/sponsor/"},
};

TEST_F(WebSettings, DefaultsPointAtTheDevelopmentServersWebPort) {
    const CWebSettings web = LoadWebSettings();
    for (const WebValue& value : kValues) EXPECT_EQ(web.*value.field, value.defaultValue);
}

TEST_F(WebSettings, EachValueIsReadFromItsOwnSetting) {
    for (const WebValue& value : kValues) {
        // The value contains its setting's name, so two swapped settings would show.
        ASSERT_TRUE(settings.setString(value.setting, std::string("set ") + value.setting));
    }
    const CWebSettings web = LoadWebSettings();
    for (const WebValue& value : kValues) {
        EXPECT_EQ(web.*value.field, std::string("set ") + value.setting);
    }
}

}  // namespace
