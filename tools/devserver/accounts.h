#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// Login answer codes the client knows.
enum LoginCode : std::int32_t {
    kLoginAccepted = 1,
    kLoginUnknownOrWrongPassword = -1,
    kLoginBlocked = -3,
    kLoginCountry = -4,
    kLoginBanned = -5,
    kLoginSuspended = -6,
    kLoginAlreadyOnLine = -10,
};

struct LoginDecision {
    std::int32_t code;
    // Set only when the code is kLoginAccepted.
    std::int32_t account;
};

// The members the server knows and which of them are on line. Either a fixed list read from an
// accounts file, or open: any ID with a password is let in and numbered from 1 in the order
// first seen.
class AccountBook {
public:
    static AccountBook Open();
    // Reads the text of an accounts file; on a fault, nothing and `error` names the line.
    static std::optional<AccountBook> Parse(std::string_view text, std::string& error);
    static std::optional<AccountBook> Load(const std::string& path, std::string& error);

    // Decides a login and, when it is accepted, marks the ID on line.
    LoginDecision LogIn(const std::string& id, const std::string& password);
    // The ID may log in again.
    void LogOut(const std::string& id);
    bool IsOnLine(const std::string& id) const { return m_onLine.contains(id); }

    static constexpr std::size_t kMaxIdLength = 31;
    static constexpr std::size_t kMaxPasswordLength = 16;

private:
    struct Account {
        std::string password;
        std::int32_t number;
        // kLoginAccepted, or the refusal code of the account's state.
        std::int32_t state;
    };

    bool m_open = false;
    std::int32_t m_nextOpenNumber = 1;
    std::map<std::string, Account> m_accounts;
    std::set<std::string> m_onLine;
};
