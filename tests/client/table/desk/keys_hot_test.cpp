// The table's hot keys: both bet-button sets, the repeat guard, keys typed into the chat
// edit, Space, Enter, Delete and F1 to F9.
#include "keys_fixture.h"

namespace {

// Presses virtual key codes on the key handler of a player whose turn it is and compares the bets
// that went out, the keys passed on to the screen, and the chat and pre-fold state. The fixture
// enables every bet button and gives each an amount made from its id, so a money bet tells which
// button was used. Key presses closer together than the repeat guard are dropped, so tests move
// the frame clock between presses. An open chat edit takes the keys for itself, and the keys then
// place no bets.
struct HotKeyCase {
    const char* name;
    int set;
    int key;
    std::vector<std::string> bets;
};

class HotKeys : public KeysFixture, public ::testing::WithParamInterface<HotKeyCase> {};

TEST_P(HotKeys, KeyPressesItsButton) {
    rule.m_nBetButtonSet = GetParam().set;
    Press(GetParam().key);
    EXPECT_EQ(Bets(), GetParam().bets);
    // A key that places a bet is still passed on to the screen, exactly once.
    EXPECT_EQ(host.forwarded, (std::vector<int>{GetParam().key}));
}

// Mirrors the amounts EnableAll sets, ten times the button id: button 16050 gives "money 160500".
std::string Money(int button) {
    return "money " + std::to_string(10 * button);
}

// With set 1 the keypad rows 7-8-9 and 4-5-6 pick buttons 16047 to 16049 and 16050 to 16052. Set 0
// has raises on 4, 5 and 6 alone, so 7, 8, 9, plus and minus must send nothing. Keys 0 to 3 send
// the same codes in both sets.
INSTANTIATE_TEST_SUITE_P(
    Table, HotKeys,
    ::testing::Values(
        HotKeyCase{"twelveNumpad0AllIn", 1, 0x60, {"code 2007"}},
        HotKeyCase{"twelveNumpad1Check", 1, 0x61, {"code 2005"}},
        HotKeyCase{"twelveNumpad2Call", 1, 0x62, {"code 2004"}},
        HotKeyCase{"twelveNumpad3Die", 1, 0x63, {"code 2006"}},
        HotKeyCase{"twelveNumpad4Raise4", 1, 0x64, {Money(16050)}},
        HotKeyCase{"twelveNumpad5Raise5", 1, 0x65, {Money(16051)}},
        HotKeyCase{"twelveNumpad6Raise6", 1, 0x66, {Money(16052)}},
        HotKeyCase{"twelveNumpad7Raise1", 1, 0x67, {Money(16047)}},
        HotKeyCase{"twelveNumpad8Raise2", 1, 0x68, {Money(16048)}},
        HotKeyCase{"twelveNumpad9Raise3", 1, 0x69, {Money(16049)}},
        HotKeyCase{"sevenNumpad0AllIn", 0, 0x60, {"code 2007"}},
        HotKeyCase{"sevenNumpad1Check", 0, 0x61, {"code 2005"}},
        HotKeyCase{"sevenNumpad2Call", 0, 0x62, {"code 2004"}},
        HotKeyCase{"sevenNumpad3Die", 0, 0x63, {"code 2006"}},
        HotKeyCase{"sevenNumpad4Raise4", 0, 0x64, {Money(16059)}},
        HotKeyCase{"sevenNumpad5Raise5", 0, 0x65, {Money(16060)}},
        HotKeyCase{"sevenNumpad6Raise6", 0, 0x66, {Money(16061)}},
        HotKeyCase{"sevenNumpad7None", 0, 0x67, {}}, HotKeyCase{"sevenNumpad8None", 0, 0x68, {}},
        HotKeyCase{"sevenNumpad9None", 0, 0x69, {}}, HotKeyCase{"sevenPlusNone", 0, 0x6B, {}},
        HotKeyCase{"sevenMinusNone", 0, 0x6D, {}}, HotKeyCase{"digitRowIsNoBetKey", 1, '2', {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysFixture, PlusAndMinusStepTheRaiseWithTheTwelveSet) {
    rule.m_nBetButtonSet = kTwelveButtonSet;
    Press(0x6B);
    EXPECT_EQ(rule.m_nRaiseStep, 1);
    // Set again so that the minus key doesn't depend on what the plus key left in this flag.
    rule.m_bStepDownEnabled = true;
    NextKeyTime();
    Press(0x6D);
    EXPECT_EQ(rule.m_nRaiseStep, 0);
    EXPECT_TRUE(Bets().empty());
    rule.m_nBetButtonSet = kSevenButtonSet;
    // Without moving the clock the guard would swallow the key, and the step would stay 0 for the
    // wrong reason.
    NextKeyTime();
    Press(0x6B);
    EXPECT_EQ(rule.m_nRaiseStep, 0);
}

TEST_F(KeysFixture, TwelveSetFoldKeyNeedsTheFoldButton) {
    rule.m_nBetButtonSet = kTwelveButtonSet;
    screen.enabled.erase(16055);
    Press(0x63);
    EXPECT_TRUE(Bets().empty());
    // The seven-button set folds whatever its button shows.
    rule.m_nBetButtonSet = kSevenButtonSet;
    screen.enabled.erase(16064);
    NextKeyTime();
    Press(0x63);
    EXPECT_EQ(Bets(), (std::vector<std::string>{"code 2006"}));
}

TEST_F(KeysFixture, SecondKeyWithin100MsActsOnce) {
    Press(0x62);
    // Enables the buttons again in case the first bet changed them, so that the guard alone can
    // stop the second press.
    EnableAll();
    service.frameTime += CDeskKeys::kRepeatGuardMs - 1;
    Press(0x62);
    EXPECT_EQ(Bets(), (std::vector<std::string>{"code 2004"}));
    // Both keys still reached the screen's drawables and children.
    EXPECT_EQ(host.forwarded.size(), 2u);
    // Exactly one guard period after the first press the key acts again. The dropped press 1 ms
    // earlier therefore didn't restart the guard.
    service.frameTime += 1;
    Press(0x62);
    EXPECT_EQ(Bets(), (std::vector<std::string>{"code 2004", "code 2004"}));
}

TEST_F(KeysFixture, OutsideTheTableKeysAreOnlyForwarded) {
    gScreenState = 3;
    Press(0x62);
    EXPECT_TRUE(Bets().empty());
    EXPECT_EQ(host.forwarded, (std::vector<int>{0x62}));
}

// Enter opens the edit with the focus; typed keypad digits and Delete are text then.
TEST_F(KeysFixture, KeysTypedIntoTheOpenChatEditPlaceNoBets) {
    // With control 16066 shown and the turn on seat 1, Delete would toggle pre-fold if the edit
    // were closed. That gives the pre-fold check below its meaning.
    host.shown = {16066};
    rule.m_CurBetIndex = 1;
    Press(0x0D);
    ASSERT_TRUE(chat.IsTyping());
    for (int key : {0x60, 0x62, 0x63, 0x67, 0x6B, 0x2E, 0x6E}) {
        NextKeyTime();
        // Zero is expected for each key, though Delete with the edit closed can return 1 when it
        // is refused.
        EXPECT_EQ(keys.OnKeyDown(key), 0);
    }
    EXPECT_TRUE(Bets().empty());
    EXPECT_FALSE(rule.m_bPreFold);
    EXPECT_EQ(rule.m_nRaiseStep, 0);
    // Closed again, the keypad bets.
    NextKeyTime();
    // No text was put into the edit, since just key codes were sent, so this Enter simply closes
    // it.
    Press(0x0D);
    EXPECT_FALSE(chat.IsTyping());
    // Gives the turn back to the player's seat 3, without which the call key would have nothing to
    // act on.
    rule.m_CurBetIndex = 3;
    NextKeyTime();
    Press(0x62);
    EXPECT_EQ(Bets(), (std::vector<std::string>{"code 2004"}));
}

TEST_F(KeysFixture, EnterTextEnterSendsTheChatBytes) {
    Press(0x0D);
    EXPECT_TRUE(chatEdit->IsVisible());
    EXPECT_FALSE(chatHint);
    // Characters are put into the edit control directly, because the key handler deals in key
    // codes, not text.
    chatEdit->Edit().Control().textInput("gg all");
    NextKeyTime();
    Press(0x0D);
    std::vector<SentPacket> chats;
    for (const SentPacket& p : service.sent)
        if (p.id == 6000008) chats.push_back(p);
    ASSERT_EQ(chats.size(), 1u);
    // Four zero bytes, the six characters of the text and a closing NUL make eleven bytes.
    EXPECT_EQ(chats[0].body,
              (std::vector<unsigned char>{0, 0, 0, 0, 'g', 'g', ' ', 'a', 'l', 'l', 0}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"me : gg all"}));
    EXPECT_FALSE(chatEdit->IsVisible());
    EXPECT_TRUE(chatHint);
    // One entry for opening the edit and one for closing it, in that order.
    EXPECT_EQ(lobby.regions, (std::vector<bool>{true, false}));
}

TEST_F(KeysFixture, SpaceSavesTheReplayOnlyWhileThePromptShows) {
    Press(0x20);
    EXPECT_EQ(host.saves, 0);
    EXPECT_EQ(host.forwarded, (std::vector<int>{0x20}));
    host.promptShown = true;
    NextKeyTime();
    Press(0x20);
    EXPECT_EQ(host.saves, 1);
    // Still the one key from before: while the prompt shows, Space is used up by the save and not
    // passed on.
    EXPECT_EQ(host.forwarded.size(), 1u);
}

// Here result is what OnKeyDown returns: 1 when the twelve-button set refuses the toggle, 0
// otherwise, even where the seven-button set does nothing.
struct DeleteCase {
    const char* name;
    int key;
    int set;
    bool myTurn;
    std::vector<int> shown;
    int result;
    bool preFoldAfter;
};

class DeleteKey : public KeysFixture, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteKey, TogglesThePreFoldOptionOffTurn) {
    const DeleteCase& c = GetParam();
    rule.m_nBetButtonSet = c.set;
    // The player sits on seat 3, so 1 puts the turn elsewhere.
    rule.m_CurBetIndex = c.myTurn ? 3 : 1;
    host.shown = c.shown;
    EXPECT_EQ(keys.OnKeyDown(c.key), c.result);
    EXPECT_EQ(rule.m_bPreFold, c.preFoldAfter);
}

// Either 16066 or 16067 being shown is enough for the toggle. On the own turn, or with neither
// shown, the twelve-button set refuses and pre-fold stays off.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteKey,
    ::testing::Values(DeleteCase{"deleteOffTurn", 0x2E, 1, false, {16066}, 0, true},
                      DeleteCase{"decimalOffTurn", 0x6E, 1, false, {16066}, 0, true},
                      DeleteCase{"onButtonShown", 0x2E, 1, false, {16067}, 0, true},
                      DeleteCase{"myTurnRefused", 0x2E, 1, true, {16066}, 1, false},
                      DeleteCase{"noButtonRefused", 0x2E, 1, false, {}, 1, false},
                      DeleteCase{"sevenSetNothing", 0x2E, 0, false, {16066}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysFixture, FunctionKeysSendTheirPhrases) {
    host.phrases = {"Hello", "Nice hand"};
    // The phrase number is the key minus 0x70, so 0x71 picks entry 1, "Nice hand", and 0x72 asks
    // for entry 2, for which the host returns null.
    Press(0x71);
    NextKeyTime();
    Press(0x72);  // no third phrase
    EXPECT_EQ(Texts(), (std::vector<std::string>{"me : Nice hand"}));
    BlockChat(true, true);
    NextKeyTime();
    Press(0x70);
    EXPECT_EQ(Joined(),
              "me : Nice hand[Info] You can't chat for you have blocked off 'General Chat'");
    int chats = 0;
    for (const SentPacket& p : service.sent) chats += p.id == 6000008 ? 1 : 0;
    // The blocked phrase adds an info line locally but sends nothing, so the one packet is that of
    // "Nice hand".
    EXPECT_EQ(chats, 1);
}

}  // namespace
