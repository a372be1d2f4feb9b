// The report pop-up: every byte of the report body, the time line, the toggle, the sending
// with its refusals, and the lobby's openers.
#include "lobby/popups/report_popup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/widgets/ui_list_view.h"
#include "dialog_fixture.h"
#include "lobby_fixture.h"
#include "platform/encoding.h"

namespace {

using namespace lobby_test;

// The body as written by hand: description at 0 (512), chat log at 512 (1024), ID at 1536
// (33), three zero bytes.
Bytes HandBody(const std::string& description, const std::string& chatLog, const std::string& id) {
    Bytes b(1572, 0);
    std::memcpy(b.data(), description.data(), description.size());
    std::memcpy(b.data() + 512, chatLog.data(), chatLog.size());
    std::memcpy(b.data() + 1536, id.data(), id.size());
    return b;
}

// Takes the whole structure, so its size is compared too: a body that is not 1572 bytes long
// differs from any made by HandBody.
Bytes BytesOf(const CReportData& body) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&body);
    return Bytes(p, p + sizeof body);
}

// Each field keeps its last byte for the NUL, so 600 bytes become 511, 1100 become 1023 and a
// 40-byte ID becomes 32. After 510 letters one byte is free, which would hold the CR without its
// LF, so both go. Turning the toggle off empties the description only; the chat log is sent either
// way.
TEST(ReportBody, EveryByteOfTheBody) {
    const std::string longDescription(600, 'd');
    const std::string longId(40, 'i');
    const std::string chatWithoutNul(1100, 'c');
    // A Hangul syllable (two bytes) across the ID's last byte is left out whole.
    const std::string hangulAtEnd = std::string(31, 'h') + "가";
    // A line end across the description's last byte is left out whole.
    const std::string lineEndAtEnd = std::string(510, 'd') + "\r\nmore";
    const struct {
        const char* name;
        std::string chat;
        std::string id;
        std::string description;
        bool attach;
        Bytes want;
    } cases[] = {
        {"toggle on", "line one\nline two\n", "cheater", "he insults", true,
         HandBody("he insults", "line one\nline two\n", "cheater")},
        {"toggle off", "line one\n", "cheater", "he insults", false,
         HandBody("", "line one\n", "cheater")},
        {"a 600-byte description", "", "cheater", longDescription, true,
         HandBody(std::string(511, 'd'), "", "cheater")},
        {"a 40-byte ID", "x\n", longId, "text", true,
         HandBody("text", "x\n", std::string(32, 'i'))},
        {"a chat log without NUL", chatWithoutNul, "cheater", "text", false,
         HandBody("", std::string(1023, 'c'), "cheater")},
        {"Hangul cut whole", "", hangulAtEnd, "text", true,
         HandBody("text", "", std::string(31, 'h'))},
        {"CR LF cut whole", "", "cheater", lineEndAtEnd, true,
         HandBody(std::string(510, 'd'), "", "cheater")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BytesOf(MakeReportBody(c.chat.c_str(), c.id, c.description, c.attach)), c.want)
            << c.name;
    }
}

TEST(ReportBody, TheTimeLineIsTheCtimeTextWithoutItsLineFeed) {
    const char* before = std::getenv("TZ");
    // Copied because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = before != nullptr ? before : "";
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed TZ here; the expected texts hold for UTC only.
    tzset();
    EXPECT_EQ(ReportTimeText(0), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(ReportTimeText(1766102400), "Fri Dec 19 00:00:00 2025");
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    // Other tests in this process then see the zone they started with.
    if (before != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

class ReportPopUp : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        EnterChannel();
    }
    // Goes through the lobby as the game does. The lobby keeps one report pop-up, so the reference
    // is good only until the next call, which replaces it.
    CReportPopUp& Open(const char* chat, const char* id) {
        lobby.ShowReportPopUp(chat, id);
        EXPECT_NE(lobby.GetReportPopUp(), nullptr);
        return *lobby.GetReportPopUp();
    }
    // Takes everything sent since the last call and keeps only the reports. Each call therefore
    // answers for the steps since the one before, and packets of other kinds are dropped.
    std::vector<SentPacket> Reports() {
        std::vector<SentPacket> reports;
        for (SentPacket& p : Sent()) {
            if (p.id == PID_C2GAME_REQUEST_REPORT) reports.push_back(std::move(p));
        }
        return reports;
    }
};

TEST_F(ReportPopUp, OpensModelessWithTheTargetAndASecondReplacesTheFirst) {
    CReportPopUp& first = Open("chat\n", "ann");
    EXPECT_TRUE(first.isOpen());
    EXPECT_FALSE(first.isModal());
    EXPECT_EQ(first.IdEdit().Control().text(), "ann");
    EXPECT_EQ(plat::Dialog::findOpen(CReportPopUp::IDD_REPORT_POPUP), &first);
    // A null ID leaves the field empty. The number now leads to the new pop-up, with its own chat
    // log and nothing left over from the first.
    CReportPopUp& second = Open("other\n", nullptr);
    EXPECT_EQ(plat::Dialog::findOpen(CReportPopUp::IDD_REPORT_POPUP), &second);
    EXPECT_EQ(second.IdEdit().Control().text(), "");
    EXPECT_STREQ(second.GetBody().m_szChatLog, "other\n");
}

TEST_F(ReportPopUp, AShortOpenersBufferIsReadNoFurtherThanItsEnd) {
    // The table hands a string of its own length; nothing past its NUL is read.
    const std::string shortLog = "one line\n";
    CReportPopUp& popUp = Open(shortLog.c_str(), "ann");
    const CReportData& body = popUp.GetBody();
    EXPECT_STREQ(body.m_szChatLog, "one line\n");
    // Starts at byte 9, the NUL after "one line" and its line feed, and goes to the end of the
    // 1024. Bytes read from beyond the opener's string would show up here.
    for (std::size_t at = shortLog.size(); at < sizeof body.m_szChatLog; ++at) {
        ASSERT_EQ(body.m_szChatLog[at], 0) << at;
    }
}

TEST_F(ReportPopUp, AnEmptyIdOrDescriptionSendsNothingAndTakesTheFocus) {
    CReportPopUp& popUp = Open("chat\n", nullptr);
    // The message a click on OK produces. Both fields are empty at this point and the ID is
    // checked first, so the focus goes there; once it is filled, the same click stops at the
    // description.
    plat::sendMessage(popUp.handle(), plat::WM_COMMAND,
                      plat::makeCommandWParam(plat::IDOK, plat::BN_CLICKED));
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(popUp.IdEdit().Control().hasFocus());
    EXPECT_TRUE(popUp.isOpen());
    popUp.IdEdit().Control().setText("ann");
    plat::sendMessage(popUp.handle(), plat::WM_COMMAND,
                      plat::makeCommandWParam(plat::IDOK, plat::BN_CLICKED));
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(popUp.DescriptionEdit().Control().hasFocus());
    EXPECT_TRUE(popUp.isOpen());
}

TEST_F(ReportPopUp, HangulAndLinesTypedIntoTheDescriptionArriveWithTheToggleOn) {
    CReportPopUp& popUp = Open("line\n", "ann");
    // The top left corner of the toggle's strip. Without this click the description would be sent
    // empty, however much was typed.
    popUp.OnLButtonDown({151, 274});
    EXPECT_TRUE(popUp.IsAttachOn());
    plat::EditControl& description = popUp.DescriptionEdit().Control();
    // The key press below goes to the control that has the focus, so this has to come before it.
    description.focus();
    description.textInput(reinterpret_cast<const char*>(u8"욕설 신고"));
    // Enter in the description starts a new line and sends nothing.
    dialog_test::pressKey(plat::VK_RETURN);
    // Lets the waiting messages through, so that the new line is in place before the next letter
    // is typed.
    dialog_test::pump();
    description.textInput("b");
    // The control holds CP949 and ends a line with CR LF: four syllables of two bytes, a space,
    // the line end and "b" make 12 bytes. The same bytes must arrive in the report.
    const std::string typed =
        plat::utf8ToCp949(reinterpret_cast<const char*>(u8"욕설 신고")) + "\r\nb";
    EXPECT_EQ(description.text(), typed);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(popUp.isOpen());
    plat::sendMessage(popUp.handle(), plat::WM_COMMAND,
                      plat::makeCommandWParam(plat::IDOK, plat::BN_CLICKED));
    const std::vector<SentPacket> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].body, HandBody(typed, "line\n", "ann"));
    EXPECT_FALSE(popUp.isOpen()) << "OK hides it";
}

TEST_F(ReportPopUp, TheToggleFlipsInsideItsStripOnly) {
    CReportPopUp& popUp = Open("", "ann");
    // The state carries over from click to click. The strip covers 151 to 322 across and 274 to
    // 287 down, both ends included: two opposite corners turn the toggle on and off again, and the
    // points one pixel outside each side leave it off.
    const struct {
        plat::Point at;
        bool on;
    } clicks[] = {{{150, 280}, false}, {{151, 274}, true},  {{322, 287}, false},
                  {{323, 280}, false}, {{200, 288}, false}, {{200, 273}, false}};
    for (const auto& c : clicks) {
        popUp.OnLButtonDown(c.at);
        EXPECT_EQ(popUp.IsAttachOn(), c.on) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ReportPopUp, CancelSendsNothing) {
    CReportPopUp& popUp = Open("chat\n", "ann");
    // With the ID and the description both filled, OK would have sent this report, so only the
    // cancelling holds it back.
    popUp.DescriptionEdit().Control().setText("text");
    plat::sendMessage(popUp.handle(), plat::WM_COMMAND,
                      plat::makeCommandWParam(plat::IDCANCEL, plat::BN_CLICKED));
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(popUp.isOpen());
}

TEST_F(ReportPopUp, TheLobbysReportCollectsTheLastTenChatRows) {
    for (int n = 1; n <= 12; ++n) {
        lobby.AddChatLine(("line " + std::to_string(n)).c_str(), 0xFF000000);
    }
    lobby.OnNotify(lobby.GetControl(15027), UI_NOTIFY_CLICKED, 0);
    ASSERT_NE(lobby.GetReportPopUp(), nullptr);
    std::string want;
    for (int n = 3; n <= 12; ++n) want += "line " + std::to_string(n) + "\n";
    EXPECT_EQ(std::string(lobby.GetReportPopUp()->GetBody().m_szChatLog), want);
    // The lobby's button has no player in view, so unlike the user menu it leaves the ID for the
    // user to type.
    EXPECT_EQ(lobby.GetReportPopUp()->IdEdit().Control().text(), "");
}

}  // namespace
