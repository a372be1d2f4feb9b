/*
 * Builds the signed address from the inside out: RechargeUrl has RechargeDigest hash the ID, time
 * and salt, then RechargeQuery places that digest behind the account number and the time. Digits
 * and hexadecimal characters need no URL escaping.
 */
#include "lobby/popups/recharge_url.h"

#include "core/util/md5.h"

std::string RechargeDigest(std::string_view id, int serverTime, std::string_view salt) {
    std::string text(id);
    text += '|';
    text += std::to_string(serverTime);
    text += '|';
    text += salt;
    std::string digest = CMD5().GetMD5String(text);
    // The signed text holds the salt: it goes as soon as it is used.
    text.assign(text.size(), '\0');
    return digest;
}

std::string RechargeQuery(int account, int serverTime, std::string_view digest) {
    std::string query = "UserAccount=" + std::to_string(account);
    query += "&TimeStamp=" + std::to_string(serverTime);
    query += "&Str=";
    query += digest;
    return query;
}

std::string RechargeUrl(std::string_view pageAddress, std::string_view id, int serverTime,
                        int account, std::string_view salt) {
    std::string url(pageAddress);
    url += '?';
    // The same serverTime goes into the digest and the query, because a checker recomputes the
    // digest from the time it reads there.
    url += RechargeQuery(account, serverTime, RechargeDigest(id, serverTime, salt));
    return url;
}
