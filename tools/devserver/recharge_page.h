#pragma once
#include <optional>
#include <string>
#include <string_view>

struct ServerContext;

// The recharge site the client's recharge button opens: the page checks the signed query
// (the account's player on line, and "Str" the MD5 of that player's ID, the TimeStamp and the
// salt) and offers chips; its buy link, signed the same way, credits them.
struct HttpAnswer {
    std::string_view status;
    std::string html;
};

inline constexpr std::string_view kBuyChipPath = "/recharge/client/buy_chip.asp";
// What the buy link sells.
inline constexpr long long kChipsOnSale = 1000000;

// The answer for the recharge site's paths; nothing for any other path.
std::optional<HttpAnswer> AnswerRechargeRequest(std::string_view path, std::string_view query,
                                                ServerContext& context);
