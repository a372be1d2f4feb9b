#pragma once
#include <string>
#include <string_view>

// The signed address of the recharge page. The site binds the member's ID and the server
// time of the last room list to a salt it shares with the client: the query carries the
// account number, that time and the MD5 of "ID|time|salt", never the ID or the salt. Shared
// with the development server, which checks the digest.

// The settings that name the page and the salt, with their defaults (the development
// server's page and check).
inline constexpr const char* kRechargePageSetting = "RechargePageAddress";
inline constexpr const char* kRechargeSaltSetting = "RechargeSalt";
inline constexpr const char* kRechargePagePath = "/recharge/client/client_recharge.asp";
inline constexpr const char* kDefaultRechargePageAddress =
    "http://127.0.0.1:8580/recharge/client/client_recharge.asp";
inline constexpr const char* kDefaultRechargeSalt = "mqzvantilekr";

// The digest of "%s|%d|%s" (ID, server time, salt) as 32 upper-case hexadecimal digits.
std::string RechargeDigest(std::string_view id, int serverTime, std::string_view salt);
// "UserAccount=%d&TimeStamp=%d&Str=%s".
std::string RechargeQuery(int account, int serverTime, std::string_view digest);
// "%s?%s" of the page address and the signed query, whatever their length.
std::string RechargeUrl(std::string_view pageAddress, std::string_view id, int serverTime,
                        int account, std::string_view salt);
