/*
 * Checks how the client arrives at a three-letter language name. The first group feeds locale
 * strings straight to the conversion. The others go through the full lookup, where a LocaleName
 * setting is tried first, then LC_ALL, LC_MESSAGES and LANG in that order, and ENU is the last
 * resort. Environment and client key are shared by the whole process, so the fixture saves and
 * restores the variables and clears the key around each test.
 */
#include "core/app/locale_name.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/app/reg_key_holder.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace {

TEST(LocaleName, PosixLocalesBecomeWindowsAbbreviatedLanguageNames) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // What follows a dot or an at sign does not count. A country that is unknown for its language
    // falls back to the language's main name, so "de_BR" gives DEU although BR is known for "pt".
    // An unknown or missing language gives ENU, whatever the country, and case matters: "KO_kr" is
    // unknown.
    const Case cases[] = {
        {"ko_KR", "KOR"},
        {"ko_KR.UTF-8@x", "KOR"},
        {"ko_KR.eucKR", "KOR"},
        {"en_US.UTF-8", "ENU"},
        {"en_GB", "ENG"},
        {"en_GB@euro", "ENG"},
        {"ja_JP.UTF-8", "JPN"},
        {"zh_CN.GB18030", "CHS"},
        {"zh_TW.Big5", "CHT"},
        {"de_DE", "DEU"},
        {"de_AT", "DEA"},
        {"fr_FR", "FRA"},
        {"fr_CA", "FRC"},
        {"es_ES", "ESP"},
        {"pt_BR", "PTB"},
        {"pt_PT", "PTG"},
        {"ko", "KOR"},
        {"ko_US", "KOR"},
        {"de_BR.UTF-8", "DEU"},
        {"en_IN", "ENU"},
        {"zh_XX", "CHS"},
        {"C", "ENU"},
        {"C.UTF-8", "ENU"},
        {"POSIX", "ENU"},
        {"", "ENU"},
        {"xx_KR", "ENU"},
        {"_KR", "ENU"},
        {"KO_kr", "ENU"},
        {"ko_KR_extra", "KOR"},
    };
    for (const Case& c : cases) EXPECT_EQ(AbbrevLangNameOfLocale(c.locale), c.name) << c.locale;
}

// Sets the locale variables and a settings file for one test; puts everything back after.
class LocaleSources : public testing::Test {
protected:
    void SetUp() override {
        for (size_t i = 0; i < kVariables.size(); ++i) {
            const char* value = std::getenv(kVariables[i]);
            // A variable that is not set stays nullopt, so that TearDown can tell it from one set
            // to an empty string.
            if (value != nullptr) m_saved[i] = value;
        }
        CRegKeyHolder::SetClientKey(&m_settings);
    }
    void TearDown() override {
        // The key points at a member of this fixture, so it is cleared before that member is
        // destroyed.
        CRegKeyHolder::SetClientKey(nullptr);
        for (size_t i = 0; i < kVariables.size(); ++i) Set(kVariables[i], m_saved[i]);
    }
    static void Set(const char* variable, const std::optional<std::string>& value) {
        // No value removes the variable, while an empty string sets it to nothing. The lookup has
        // to pass over both, and the tests need to produce each of them.
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }
    void Environment(std::optional<std::string> all, std::optional<std::string> messages,
                     std::optional<std::string> lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }

    static constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> m_saved;
    TempFolder m_folder;
    // Must stay below m_folder, because its path is read while this member is being initialised.
    plat::Settings m_settings{m_folder.path() / "settings.ini"};
};

TEST_F(LocaleSources, TheFirstSetAndNonEmptyVariableCounts) {
    Environment("ja_JP.UTF-8", "de_DE", "ko_KR");
    EXPECT_EQ(GetLocaleAbbrevLangName(), "JPN");
    // LC_ALL is set but empty, so the lookup moves on to "de_DE" and gives DEU.
    Environment("", "de_DE", "ko_KR");
    EXPECT_EQ(GetLocaleAbbrevLangName(), "DEU");
    Environment(std::nullopt, std::nullopt, "ko_KR.UTF-8");
    EXPECT_EQ(GetLocaleAbbrevLangName(), "KOR");
    Environment(std::nullopt, "", std::nullopt);
    EXPECT_EQ(GetLocaleAbbrevLangName(), "ENU");
}

TEST_F(LocaleSources, TheSettingOverridesWhenItHoldsThreeLetters) {
    // The environment alone gives KOR, so KOR in the table below means that the setting was not
    // used.
    Environment(std::nullopt, std::nullopt, "ko_KR.UTF-8");
    struct Case {
        const char* setting;
        const char* name;
        bool refused;
    };
    // An empty setting counts as not set and is passed over silently. Other values that are not
    // exactly three letters are refused with a message on stderr, and lower case is raised, so
    // "jpn" gives JPN.
    const Case cases[] = {
        {"ENG", "ENG", false},     {"jpn", "JPN", false},
        {"", "KOR", false},        {"EN", "KOR", true},
        {"ENGL", "KOR", true},     {"E1G", "KOR", true},
        {"\xC7\xD1", "KOR", true}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ", "KOR", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_settings.setString("LocaleName", c.setting));
        // Capturing starts after the setting is stored, so just the output of the lookup itself is
        // judged.
        testing::internal::CaptureStderr();
        EXPECT_EQ(GetLocaleAbbrevLangName(), c.name) << c.setting;
        EXPECT_EQ(!testing::internal::GetCapturedStderr().empty(), c.refused) << c.setting;
    }
}

}  // namespace
