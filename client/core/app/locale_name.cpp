/*
 * Picks the three-letter language name from the registry-style setting or, failing that, from the
 * environment's locale. GetLocaleAbbrevLangName tries NameFromSetting first; an empty result sends
 * the value of EnvironmentLocale through AbbrevLangNameOfLocale, which searches the table. That
 * last step falls back to a default, so the caller gets a non-empty name in any case.
 */
#include "core/app/locale_name.h"

#include <cstdlib>

#include "core/app/reg_key_holder.h"
#include "platform/trace.h"

namespace {

constexpr const char* kLocaleNameValue = "LocaleName";
constexpr const char* kDefaultName = "ENU";

struct LocaleEntry {
    std::string_view language;
    std::string_view territory;  // empty: the language's main name
    const char* name;
};

// Each language needs an entry with an empty territory, since that is the fallback for territories
// not listed. A language with regional entries alone would give the default name for its other
// regions.
constexpr LocaleEntry kLocales[] = {
    {"ar", "", "ARA"},   {"ar", "SA", "ARA"}, {"cs", "", "CSY"},   {"cs", "CZ", "CSY"},
    {"da", "", "DAN"},   {"da", "DK", "DAN"}, {"de", "", "DEU"},   {"de", "DE", "DEU"},
    {"de", "AT", "DEA"}, {"de", "CH", "DES"}, {"de", "LU", "DEL"}, {"de", "LI", "DEC"},
    {"el", "", "ELL"},   {"el", "GR", "ELL"}, {"en", "", "ENU"},   {"en", "US", "ENU"},
    {"en", "GB", "ENG"}, {"en", "AU", "ENA"}, {"en", "CA", "ENC"}, {"en", "NZ", "ENZ"},
    {"en", "IE", "ENI"}, {"en", "ZA", "ENS"}, {"es", "", "ESP"},   {"es", "ES", "ESP"},
    {"es", "MX", "ESM"}, {"es", "AR", "ESS"}, {"fi", "", "FIN"},   {"fi", "FI", "FIN"},
    {"fr", "", "FRA"},   {"fr", "FR", "FRA"}, {"fr", "BE", "FRB"}, {"fr", "CA", "FRC"},
    {"fr", "CH", "FRS"}, {"fr", "LU", "FRL"}, {"he", "", "HEB"},   {"he", "IL", "HEB"},
    {"hu", "", "HUN"},   {"hu", "HU", "HUN"}, {"id", "", "IND"},   {"id", "ID", "IND"},
    {"it", "", "ITA"},   {"it", "IT", "ITA"}, {"it", "CH", "ITS"}, {"ja", "", "JPN"},
    {"ja", "JP", "JPN"}, {"ko", "", "KOR"},   {"ko", "KR", "KOR"}, {"nb", "", "NOR"},
    {"nb", "NO", "NOR"}, {"nl", "", "NLD"},   {"nl", "NL", "NLD"}, {"nl", "BE", "NLB"},
    {"nn", "", "NON"},   {"nn", "NO", "NON"}, {"pl", "", "PLK"},   {"pl", "PL", "PLK"},
    {"pt", "", "PTB"},   {"pt", "BR", "PTB"}, {"pt", "PT", "PTG"}, {"ru", "", "RUS"},
    {"ru", "RU", "RUS"}, {"sv", "", "SVE"},   {"sv", "SE", "SVE"}, {"sv", "FI", "SVF"},
    {"th", "", "THA"},   {"th", "TH", "THA"}, {"tr", "", "TRK"},   {"tr", "TR", "TRK"},
    {"uk", "", "UKR"},   {"uk", "UA", "UKR"}, {"vi", "", "VIT"},   {"vi", "VN", "VIT"},
    {"zh", "", "CHS"},   {"zh", "CN", "CHS"}, {"zh", "TW", "CHT"}, {"zh", "HK", "ZHH"},
    {"zh", "SG", "ZHI"}, {"zh", "MO", "ZHM"},
};

// The comparison is exact, case included: "ko" with "KR" matches, "KO" with "kr" does not. Null
// tells the caller to try a wider match.
const char* FindName(std::string_view language, std::string_view territory) {
    for (const LocaleEntry& entry : kLocales) {
        if (entry.language == language && entry.territory == territory) return entry.name;
    }
    return nullptr;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The setting's name, upper-cased; empty when it is unset or unusable.
std::string NameFromSetting() {
    CRegKeyHolder key;
    key.Open();
    std::string value = key.GetString(kLocaleNameValue, "");
    if (value.empty()) return value;
    // The length is tested first, so the three index accesses are in range.
    const bool threeLetters = value.size() == 3 && IsAsciiLetter(value[0]) &&
                              IsAsciiLetter(value[1]) && IsAsciiLetter(value[2]);
    if (!threeLetters) {
        plat::trace("settings: LocaleName of %zu bytes is not three letters; the locale's is used",
                    value.size());
        return "";
    }
    for (char& c : value) {
        // Plain ASCII arithmetic keeps the result independent of the C library's locale: "kor"
        // becomes "KOR".
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return value;
}

const char* EnvironmentLocale() {
    // The first non-empty variable decides even when its language is unknown: LC_ALL=C hides
    // LANG=ko_KR.UTF-8 and ends in "ENU".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

}  // namespace

std::string AbbrevLangNameOfLocale(std::string_view posixLocale) {
    // Drops the encoding and the modifier: "ko_KR.UTF-8" becomes "ko_KR". With neither present,
    // find_first_of gives npos and the whole name is kept.
    const std::string_view locale = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    const size_t separator = locale.find('_');
    const std::string_view language = locale.substr(0, separator);
    const std::string_view territory =
        separator == std::string_view::npos ? std::string_view{} : locale.substr(separator + 1);
    if (const char* name = FindName(language, territory)) return name;
    // Reached when the territory is not listed for the language: "fr_DZ" misses above and gives
    // "FRA" here.
    if (const char* name = FindName(language, "")) return name;
    return kDefaultName;
}

std::string GetLocaleAbbrevLangName() {
    std::string name = NameFromSetting();
    return !name.empty() ? name : AbbrevLangNameOfLocale(EnvironmentLocale());
}
