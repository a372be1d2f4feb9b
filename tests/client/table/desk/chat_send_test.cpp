// The player's own chat: Enter in the chat edit, quick chat, the chat blocks, the report and
// Escape.
#include "chat_fixture.h"

namespace {

class ChatSend : public ChatFixture {
protected:
    void Type(const std::string& text) { chatEdit->Edit().Control().setText(text); }
    // Keeps only the chat packets, id 6000008, so other traffic on the service cannot upset the
    // counts.
    std::vector<SentPacket> Chats() const {
        std::vector<SentPacket> out;
        for (const SentPacket& p : service.sent)
            if (p.id == 6000008) out.push_back(p);
        return out;
    }
};

TEST_F(ChatSend, EnterSendsTheTextEchoesItAndEmptiesTheEdit) {
    Type("hello");
    chat.OnChatEditKey(0x0D);
    ASSERT_EQ(Chats().size(), 1u);
    // {int32 0 (everyone), the text, its NUL}: length 5 + 5.
    EXPECT_EQ(Chats()[0].body,
              (std::vector<unsigned char>{0, 0, 0, 0, 'h', 'e', 'l', 'l', 'o', 0}));
    // No record is received in this test, so this row comes from the sending path itself, in the
    // own colour.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"me : hello", kOwnChatColor, 4}}));
    EXPECT_EQ(chatEdit->Edit().Control().text(), "");
    EXPECT_TRUE(chatHint);
}

// An empty edit neither sends nor reports a refusal, but the hint flag is set just as after a sent
// line.
TEST_F(ChatSend, EnterOnAnEmptyEditOnlySetsTheHint) {
    chat.OnChatEditKey(0x0D);
    EXPECT_TRUE(Chats().empty());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(chatHint);
}

// Of the two blocks only one counts for a given player: the general block for a seated player, the
// observer block when observer is set.
struct RefusalCase {
    const char* name;
    bool generalBlock;
    bool observerBlock;
    bool observer;
    bool refused;
};

class EnterRefusal : public ChatSend, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EnterRefusal, BlocksRefuseTheirOwnSide) {
    const RefusalCase& c = GetParam();
    BlockChat(c.generalBlock, c.observerBlock);
    rule.m_bObserver = c.observer;
    Type("hello");
    chat.OnChatEditKey(0x0D);
    EXPECT_EQ(Chats().size(), c.refused ? 0u : 1u);
    // The emptiness check must come first, as back() on an empty vector is undefined. Comparing a
    // single row works because the refusal measures 296 pixels in the test font (49 characters of
    // 6 and two 'i' of 1) and does not wrap.
    const bool refusalShown =
        !Texts().empty() && Texts().back() == "[Notify] You can't chat due to the receipt refusal.";
    EXPECT_EQ(refusalShown, c.refused);
    // A refused line stays in the edit.
    EXPECT_EQ(chatEdit->Edit().Control().text(), c.refused ? "hello" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnterRefusal,
    ::testing::Values(RefusalCase{"noBlocks", false, false, false, false},
                      RefusalCase{"generalBlocksPlayer", true, false, false, true},
                      RefusalCase{"generalLeavesObserver", true, false, true, false},
                      RefusalCase{"observerBlocksObserver", false, true, true, true},
                      RefusalCase{"observerLeavesPlayer", false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike Enter, quick chat still goes out with the general block alone.
TEST_F(ChatSend, QuickChatIsRefusedOnlyWithBothBlocks) {
    BlockChat(true, true);
    chat.SendMacroChat("Nice hand");
    EXPECT_TRUE(Chats().empty());
    // This notice is 61 characters of 6 pixels, 366 in all, so it wraps and has to be compared
    // joined. It is an "[Info]" notice and therefore silent.
    EXPECT_EQ(Joined(), "[Info] You can't chat for you have blocked off 'General Chat'");
    EXPECT_TRUE(sound.effects.empty());
    BlockChat(true, false);
    chat.SendMacroChat("Nice hand");
    EXPECT_EQ(Chats().size(), 1u);
}

TEST_F(ChatSend, EmptyLineSendsNothing) {
    chat.SendChat("");
    chat.SendChat(nullptr);
    EXPECT_TRUE(service.sent.empty());
}

// Each button has its own pair of images: 700 blocked and 703 open for general chat, 706 and 709
// for observer chat. Each toggle also adds one notice with effect 19, so four toggles give four
// rows and four sounds.
TEST_F(ChatSend, BlockButtonsToggleWithSpritesAndNotices) {
    chat.ToggleGeneralChatBlock();
    EXPECT_TRUE(chat.IsGeneralChatBlocked());
    EXPECT_EQ(screen.images[16070], 700);
    chat.ToggleGeneralChatBlock();
    EXPECT_FALSE(chat.IsGeneralChatBlocked());
    EXPECT_EQ(screen.images[16070], 703);
    chat.ToggleObserverChatBlock();
    EXPECT_EQ(rule.m_ChatBlock[1], '1');
    EXPECT_EQ(screen.images[16071], 706);
    chat.ToggleObserverChatBlock();
    EXPECT_EQ(screen.images[16071], 709);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "[Notify] You have blocked off the general chat.",
                           "[Notify] You have canceled blocking off the general chat.",
                           "[Notify] You have blocked off the observer chat.",
                           "[Notify] You have canceled blocking off the observer chat."}));
    EXPECT_EQ(sound.effects, (std::vector<int>{19, 19, 19, 19}));
}

TEST_F(ChatSend, ReportTakesTheLastTenRows) {
    // Rows 0 to 11 are added, so the last ten are 2 to 11; the report lists them oldest first,
    // each ending in a newline.
    for (int n = 0; n < 12; ++n) chat.AddSystemLine(("row " + std::to_string(n)).c_str(), 0);
    chat.ReportChat("cheat");
    std::string expected;
    for (int n = 2; n < 12; ++n) expected += "row " + std::to_string(n) + "\n";
    EXPECT_EQ(lobby.reports,
              (std::vector<std::pair<std::string, std::string>>{{expected, "cheat"}}));
}

TEST_F(ChatSend, ReportStopsBefore1020Bytes) {
    // 200 'i' are 200 pixels, so each line stays one row and takes 201 bytes with its newline.
    // Five rows make 1005 bytes and a sixth would make 1206, so the byte limit stops the report
    // before the ten-row limit does.
    const std::string row(200, 'i');
    for (int n = 0; n < 8; ++n) chat.AddSystemLine(row.c_str(), 0);
    chat.ReportChat(nullptr);
    ASSERT_EQ(lobby.reports.size(), 1u);
    EXPECT_EQ(lobby.reports[0].first, Repeat(row + "\n", 5));
    // A null reason is reported as "(none)".
    EXPECT_EQ(lobby.reports[0].second, "(none)");
}

TEST_F(ChatSend, EscapeClosesTheEditOnlyInTournamentChannels) {
    chatEdit->Show(true);
    Type("draft");
    chat.OnChatEditKey(0x1B);
    EXPECT_TRUE(chatEdit->IsVisible());
    lobby.tournament = true;
    chat.OnChatEditKey(0x1B);
    EXPECT_FALSE(chatEdit->IsVisible());
    EXPECT_EQ(chatEdit->Edit().Control().text(), "");
    // One entry after two Escapes: the first, outside a tournament channel, must not touch the
    // region at all.
    EXPECT_EQ(lobby.regions, (std::vector<bool>{false}));
}

}  // namespace
