/*
 * Answers the two paths of the recharge site: one shows a buy link, the other credits the chips.
 * Both first parse the query, look up the player in the lobby and compare the digest with one
 * computed from the ID, the time stamp and the salt. The page copies its own query into the link,
 * so one signature serves both steps. The digests that have credited are kept in the shared
 * context.
 */
#include "devserver/recharge_page.h"

#include <charconv>
#include <cstdint>

#include "devserver/server_context.h"
#include "devserver/server_log.h"
#include "lobby/popups/recharge_url.h"
#include "platform/encoding.h"

namespace {

struct SignedQuery {
    std::int32_t account = 0;
    std::int32_t timeStamp = 0;
    std::string digest;
};

std::optional<std::int32_t> Int(std::string_view text) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end must be reached: "12x"
    // is refused, and so is a number beyond 32 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// UserAccount, TimeStamp and Str, each once; anything else refuses the query.
std::optional<SignedQuery> ParseQuery(std::string_view query) {
    SignedQuery parsed;
    bool account = false, time = false, digest = false;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // One '&' at the very end leaves an empty rest and is accepted; "&&" in the middle gives
        // an empty pair without '=' and is refused.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view name = pair.substr(0, eq);
        const std::string_view value = pair.substr(eq + 1);
        if (name == "UserAccount" && !account) {
            std::optional<std::int32_t> n = Int(value);
            if (!n) return std::nullopt;
            parsed.account = *n;
            account = true;
        } else if (name == "TimeStamp" && !time) {
            std::optional<std::int32_t> n = Int(value);
            if (!n) return std::nullopt;
            parsed.timeStamp = *n;
            time = true;
        } else if (name == "Str" && !digest) {
            parsed.digest = std::string(value);
            digest = true;
        } else {
            return std::nullopt;
        }
    }
    if (!account || !time || !digest) return std::nullopt;
    return parsed;
}

// Works character by character into a new string, so the '&' of an entity just added is not
// escaped again.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Title and body go in as markup, so a caller must escape outside text before passing it.
std::string Html(std::string_view title, const std::string& body) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";
    html += title;
    html += "</title></head>\n<body><h1>";
    html += title;
    html += "</h1>\n";
    html += body;
    html += "\n<p>Served by the Corvantile development server.</p></body></html>\n";
    return html;
}

HttpAnswer Refused() {
    return {"403 Forbidden",
            Html("Corvantile recharge", "<p>This recharge address is not valid.</p>")};
}

}  // namespace

std::optional<HttpAnswer> AnswerRechargeRequest(std::string_view path, std::string_view query,
                                                ServerContext& context) {
    const bool page = path == kRechargePagePath;
    if (!page && path != kBuyChipPath) return std::nullopt;
    std::optional<SignedQuery> signedQuery = ParseQuery(query);
    LobbyPlayer* player =
        signedQuery ? context.lobby.FindPlayerByNo(signedQuery->account) : nullptr;
    // The query is dereferenced only after the player test, and a player is only looked up when
    // the query parsed. A bad query, an unknown number and a wrong digest all get the same answer.
    if (player == nullptr || RechargeDigest(player->id, signedQuery->timeStamp,
                                            context.rechargeSalt) != signedQuery->digest) {
        ServerLog("recharge: a request with a wrong signature refused");
        return Refused();
    }
    // The page declares UTF-8, so the ID is converted from code page 949 before it is escaped.
    const std::string id = Escaped(plat::cp949ToUtf8(player->id));
    if (page) {
        std::string body = "<p>Chips for " + id + ".</p>\n<p><a href=\"";
        body += kBuyChipPath;
        // Inside the attribute each '&' has to be "&amp;"; the browser turns it back, and the buy
        // request carries the same query and digest.
        body += "?" + Escaped(query) + "\">Buy $1,000,000 in chips</a></p>";
        return HttpAnswer{"200 OK", Html("Corvantile recharge", body)};
    }
    // A link taken again (a reload, the back button, a copy) must not credit a second time.
    if (context.usedBuyLinks.contains(signedQuery->digest)) {
        ServerLog("recharge: a buy link used again refused");
        return HttpAnswer{"409 Conflict",
                          Html("Corvantile recharge", "<p>This buy link was used already.</p>")};
    }
    if (!context.lobby.CreditBoughtChips(*player, kChipsOnSale)) {
        return HttpAnswer{"409 Conflict",
                          Html("Corvantile recharge",
                               "<p>Leave the table first: chips are bought in the waiting "
                               "room.</p>")};
    }
    // Marked only after the credit went through, so a link refused at the table still works once
    // the player has left it.
    context.usedBuyLinks.insert(signedQuery->digest);
    return HttpAnswer{"200 OK", Html("Corvantile recharge",
                                     "<p>$1,000,000 in chips were added for " + id + ".</p>")};
}
