/*
 * Keeps the book of accounts and decides logins against it. A fixed book is built by Load, which
 * reads the file and leaves the checking to Parse; an open book starts empty and gains an account
 * at an ID's first login. LogIn and LogOut share the set of IDs on line, so each accepted login
 * needs a later LogOut before the same ID can enter again.
 */
#include "devserver/accounts.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

namespace {

struct StateName {
    std::string_view name;
    std::int32_t code;
};

constexpr std::array kStates{
    StateName{"ok", kLoginAccepted},         StateName{"blocked", kLoginBlocked},
    StateName{"country", kLoginCountry},     StateName{"banned", kLoginBanned},
    StateName{"suspended", kLoginSuspended},
};

// The match is exact and case-sensitive: "ok" is found, "OK" gives nothing.
std::optional<std::int32_t> StateCode(std::string_view name) {
    for (const StateName& s : kStates) {
        if (s.name == name) return s.code;
    }
    return std::nullopt;
}

std::optional<std::int32_t> AccountNumber(std::string_view text) {
    std::int32_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses trailing characters: "12x" parses as 12 but stops at the x. A number
    // past 2147483647 sets ec, and zero or a negative one fails the last test.
    if (ec != std::errc() || end != text.data() + text.size() || number < 1) return std::nullopt;
    return number;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

}  // namespace

AccountBook AccountBook::Open() {
    AccountBook book;
    book.m_open = true;
    return book;
}

std::optional<AccountBook> AccountBook::Parse(std::string_view text, std::string& error) {
    AccountBook book;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' starts a comment wherever it stands, so neither an ID nor a password can contain
        // one. Blank and comment lines are skipped below but still counted, which keeps the
        // reported number equal to the line in the file.
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (words.size() != 4) {
            error = where + "expected: ID PASSWORD NUMBER STATE";
            return std::nullopt;
        }
        if (words[0].size() > kMaxIdLength || words[1].size() > kMaxPasswordLength) {
            error = where + "the ID takes at most 31 bytes, the password at most 16";
            return std::nullopt;
        }
        std::optional<std::int32_t> account = AccountNumber(words[2]);
        if (!account) {
            error = where + "the account number must be 1 to 2147483647";
            return std::nullopt;
        }
        std::optional<std::int32_t> state = StateCode(words[3]);
        if (!state) {
            error = where + "the state must be ok, blocked, country, banned or suspended";
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated ID is noticed.
        if (!book.m_accounts.emplace(words[0], Account{words[1], *account, *state}).second) {
            error = where + "the ID is listed twice";
            return std::nullopt;
        }
    }
    return book;
}

std::optional<AccountBook> AccountBook::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::optional<AccountBook> book = Parse(text, error);
    if (!book) error = path + ": " + error;
    return book;
}

LoginDecision AccountBook::LogIn(const std::string& id, const std::string& password) {
    if (id.empty() || password.empty()) return {kLoginUnknownOrWrongPassword, 0};
    auto found = m_accounts.find(id);
    if (found == m_accounts.end()) {
        // An unlisted ID is refused by a fixed book. An open one refuses it once the counter
        // reaches the type's maximum, so the increment below can't overflow.
        if (!m_open || m_nextOpenNumber == std::numeric_limits<std::int32_t>::max()) {
            return {kLoginUnknownOrWrongPassword, 0};
        }
        // The account stays in the map after logout, so an ID that returns gets the same number
        // again. Its password is left empty because open mode doesn't compare it.
        found = m_accounts.emplace(id, Account{"", m_nextOpenNumber++, kLoginAccepted}).first;
    }
    const Account& account = found->second;
    // Open mode lets any password in; a listed account wants its own.
    if (!m_open && account.password != password) return {kLoginUnknownOrWrongPassword, 0};
    if (account.state != kLoginAccepted) return {account.state, 0};
    // This comes after the other checks, so a refused login never marks the ID on line. insert
    // reports false when the ID is already there.
    if (!m_onLine.insert(id).second) return {kLoginAlreadyOnLine, 0};
    return {kLoginAccepted, account.number};
}

void AccountBook::LogOut(const std::string& id) {
    m_onLine.erase(id);
}
