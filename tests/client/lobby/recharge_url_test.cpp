// The signed recharge address against addresses written by hand, whose digests were taken
// outside the program (printf '%s' 'ID|TIME|SALT' | md5sum, in upper case), and the lobby's
// recharge button with its settings.
#include "lobby/popups/recharge_url.h"

#include <gtest/gtest.h>

#include <string>

#include "lobby_fixture.h"

namespace {

using namespace lobby_test;

// Equal to the built-in default, which a test below checks. The button test that changes no
// settings therefore expects its addresses to begin with it.
constexpr const char* kPage = "http://127.0.0.1:8580/recharge/client/client_recharge.asp";
const std::string kLongId(31, 'x');
// Longer than the 512 bytes the address once had to fit in.
const std::string kLongPage = "http://127.0.0.1:8580/" + std::string(600, 'p') + ".asp";

// The digest covers ID, time and salt but neither the page nor the account number. The ID itself
// does not appear in the address, so "a&b=c" needs no escaping. The other cases cover a negative
// time, the largest int and an address of more than 600 bytes, which must not be cut.
TEST(RechargeUrl, SignedAddressesAsWrittenByHand) {
    const struct {
        std::string page;
        std::string id;
        int time;
        int account;
        std::string salt;
        std::string url;
    } cases[] = {
        {kPage, "alice", 0, 17, "mqzvantilekr",
         std::string(kPage) + "?UserAccount=17&TimeStamp=0&Str=5F6DE5B5D70124926C002E8FB073642E"},
        {kPage, "bob", 1734600000, 0, "mqzvantilekr",
         std::string(kPage) +
             "?UserAccount=0&TimeStamp=1734600000&Str=77CF2F2D76D477F26D49D217DF6A5D62"},
        {kPage, "mallory", -5, 2147483647, "mqzvantilekr",
         std::string(kPage) +
             "?UserAccount=2147483647&TimeStamp=-5&Str=0BA383AC98E9AE8F6548EDA9229D3115"},
        {kPage, "alice", 1734600000, 3, "abcdefghijkl",
         std::string(kPage) +
             "?UserAccount=3&TimeStamp=1734600000&Str=D852FAC65D3046221B6A150AC8C129E5"},
        {kPage, "a&b=c", 42, 5, "mqzvantilekr",
         std::string(kPage) + "?UserAccount=5&TimeStamp=42&Str=2D5EA25A0F2F62A8BC104D401C3F9E19"},
        {kLongPage, kLongId, 2147483647, 9, "mqzvantilekr",
         kLongPage + "?UserAccount=9&TimeStamp=2147483647&Str=7B0F3B8A9BF0510CF025E2815377BBD9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RechargeUrl(c.page, c.id, c.time, c.account, c.salt), c.url) << c.id;
    }
}

TEST(RechargeUrl, TheDefaultsNameTheDevelopmentServersPageAndTwelveLowerCaseLetters) {
    EXPECT_EQ(std::string(kDefaultRechargePageAddress), kPage);
    const std::string salt = kDefaultRechargeSalt;
    EXPECT_EQ(salt.size(), 12u);
    // Each letter is checked as well as the length, so an upper-case letter or a digit in the
    // default fails the test.
    for (char c : salt) EXPECT_TRUE(c >= 'a' && c <= 'z') << salt;
}

class RechargeButton : public LobbyFixture {
protected:
    // Puts alice into the lobby with the packets a server would send.
    void SetUp() override {
        LobbyFixture::SetUp();
        lobby.OnEnterGame();
        Feed(PID_S2C_RESPOND_USER_INFO, UserRecord(7, "alice", 1000));
        Feed(PID_GAME2C_RESPOND_JOIN, JoinAnswer(1, 1, 2, "Free"));
        // Discards what the setup itself caused to be sent, so that a test can expect an empty
        // list after its own clicks.
        Sent();
    }
};

// Account 0 gives the same digest here as account 17 does in the table above, both for alice at
// time 0, because the account is not signed.
TEST_F(RechargeButton, OpensTheSignedPageOnceAndTheLobbyGoesOn) {
    // Before any room list the time is 0; before a login answer the account is 0.
    core.SetAccountNumber(0);
    lobby.OnRechargeButton();
    core.SetAccountNumber(17);
    // The room list brings the time that the next address is signed with, so the second click gets
    // 1734600000 instead of 0.
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({Room{}}, 1734600000));
    lobby.OnRechargeButton();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::string(kPage) +
                             "?UserAccount=0&TimeStamp=0&Str=5F6DE5B5D70124926C002E8FB073642E");
    EXPECT_EQ(opened[1],
              std::string(kPage) +
                  "?UserAccount=17&TimeStamp=1734600000&Str=0F9BAC34AC6DA50ABEEB11A3CFE96448");
    EXPECT_FALSE(core.IsBusy()) << "the page is the browser's: no busy flag";
    // The click only hands an address to the browser; the game server is asked for nothing.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RechargeButton, ThePageAndTheSaltAreSettingsReadAtEachUse) {
    ASSERT_TRUE(settings.setString("RechargePageAddress", "https://shop.example/recharge.asp"));
    ASSERT_TRUE(settings.setString("RechargeSalt", "abcdefghijkl"));
    core.SetAccountNumber(3);
    Feed(PID_GAME2C_RESPOND_ROOM_LIST, RoomList({Room{}}, 1734600000));
    lobby.OnRechargeButton();
    // Changed between two clicks in the same lobby, so a salt kept from the first click would
    // repeat the first digest.
    ASSERT_TRUE(settings.setString("RechargeSalt", "mqzvantilekr"));
    lobby.OnRechargeButton();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0],
              "https://shop.example/recharge.asp?UserAccount=3&TimeStamp=1734600000&"
              "Str=D852FAC65D3046221B6A150AC8C129E5");
    // This digest also appears in the test above with another page and account 17: alice, the time
    // and the salt are the same, and nothing else counts.
    EXPECT_EQ(opened[1],
              "https://shop.example/recharge.asp?UserAccount=3&TimeStamp=1734600000&"
              "Str=0F9BAC34AC6DA50ABEEB11A3CFE96448");
}

}  // namespace
