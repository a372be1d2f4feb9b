#pragma once
#include <string>
#include <string_view>

// The abbreviated language name of the system's locale that the login request carries, as
// Windows names it ("KOR", "ENU", "JPN"): the `LocaleName` setting when it holds three letters,
// else the locale of the environment (the first set and non-empty of LC_ALL, LC_MESSAGES and
// LANG).
std::string GetLocaleAbbrevLangName();

// The name of a POSIX locale ("ko_KR.UTF-8", "en_GB@euro", "de"): the language and territory
// as Windows names them, the language's main name for a territory not in the table, "ENU" for
// an unknown language and for "C" and "POSIX".
std::string AbbrevLangNameOfLocale(std::string_view posixLocale);
