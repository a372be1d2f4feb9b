// The screenshot button: the shown picture saved in the capture folder, the wait cursor while
// it is written, and the lines that tell where it went or that it failed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/display/ddraw_screen.h"
#include "core/widgets/ui_list_view.h"
#include "jpeg_decode.h"
#include "lobby_fixture.h"
#include "platform/cursor.h"
#include "platform/font.h"

namespace {

using namespace lobby_test;
namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

class LobbyScreenshot : public LobbyFixture {
protected:
    // Presents a picture that is red above row 384 and blue below it, so a shot that is upside
    // down or has red and blue swapped fails the colour checks.
    void SetUp() override {
        LobbyFixture::SetUp();
        lobby.SetChatFont(&font);
        EnterChannel();
        // The folder is named but not created here, so a saved shot also shows that the screenshot
        // code makes it.
        settings.setString("CaptureFolder", capture.string());
        plat::Surface frame;
        ASSERT_TRUE(frame.create(1024, 768, 32));
        plat::fillRect(frame, {0, 0, 1024, 384}, plat::rgbToPixel(kRed, 32));
        plat::fillRect(frame, {0, 384, 1024, 768}, plat::rgbToPixel(kBlue, 32));
        const plat::Rect all = frame.bounds();
        ASSERT_TRUE(gDDrawScreen->GetPresenter()->present(frame, {&all, 1}));
        // Removes the lines written on entering the channel, so that Lines() starts with those of
        // the screenshot.
        lobby.GetChatList()->DeleteAllRows();
    }
    void Press() {
        // Starts from a cursor other than the arrow, so that finding the arrow afterwards proves
        // the screenshot code set it.
        plat::setSystemCursor(plat::SystemCursor::Hand);
        lobby.OnNotify(lobby.GetControl(15000), UI_NOTIFY_CLICKED, 0);
    }
    // The chat lines, each with its wrapped continuations.
    std::vector<std::string> Lines() const {
        // A row that begins with "[Notify] " opens a new line, and any other row is added to the
        // line before it. The test for an empty vector keeps back() from being called when the
        // first row has no such prefix.
        std::vector<std::string> lines;
        CUIListView* list = lobby.GetChatList();
        for (int i = 0; i < list->GetRowCount(); ++i) {
            const std::string text = list->GetRow(i)->GetItem(0)->m_szText;
            if (text.starts_with("[Notify] ") || lines.empty()) {
                lines.push_back(text);
            } else {
                lines.back() += text;
            }
        }
        return lines;
    }
    // Call this only after a shot was saved, because directory_iterator throws when the folder
    // does not exist. Directory order is unspecified, hence the sort. A "_2" name lands after the
    // plain one, since '.' comes before '_'.
    std::vector<fs::path> Shots() const {
        std::vector<fs::path> shots;
        for (const auto& entry : fs::directory_iterator(capture)) shots.push_back(entry.path());
        std::sort(shots.begin(), shots.end());
        return shots;
    }

    plat::FixedWidthFont font{7};
    fs::path capture = folder.path() / "Capture";
};

TEST_F(LobbyScreenshot, SavesTheShownPictureAndTellsWhere) {
    Press();
    const std::vector<fs::path> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = shots[0].filename().string();
    EXPECT_TRUE(name.starts_with("Corvantile_") && name.ends_with(".jpg")) << name;
    // The time in the name changes from run to run, so only the length is compared: 11 characters
    // of prefix, 15 of date and time, and 4 of extension make 30.
    EXPECT_EQ(name.size(), std::string("Corvantile_20261219_071200.jpg").size());
    const std::optional<DecodedJpeg> shot = DecodeJpegFile(shots[0]);
    ASSERT_TRUE(shot.has_value());
    // JPEG is lossy, so each colour is allowed to be off by up to 16.
    EXPECT_TRUE(NearColor(shot->Rgb(10, 10), kRed, 16));
    EXPECT_TRUE(NearColor(shot->Rgb(10, 700), kBlue, 16));
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "[Notify] Screenshot has saved.", "[Notify] Filename : " + name,
                           "[Notify] Save Path : " + capture.string() + "/"}));
    EXPECT_EQ(plat::shownSystemCursor(), plat::SystemCursor::Arrow);
}

TEST_F(LobbyScreenshot, TwoShotsInOneSecondGiveTwoFiles) {
    Press();
    Press();
    const std::vector<fs::path> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    const std::string first = shots[0].filename().string();
    const std::string second = shots[1].filename().string();
    // Unless the second came in the next second, it carries the first one's name and "_2".
    if (first.substr(0, 26) == second.substr(0, 26)) {
        // The first 26 characters are the prefix, date and time, without the extension.
        EXPECT_EQ(second, first.substr(0, 26) + "_2.jpg");
    }
    // Each shot writes three lines: saved, file name and path.
    EXPECT_EQ(Lines().size(), 6u);
}

TEST_F(LobbyScreenshot, AFailedShotLeavesNoFileRestoresTheArrowAndSaysSo) {
    // A regular file stands where the parent folder should be, so the capture folder cannot be
    // created.
    std::ofstream(folder.path() / "plain") << "x";
    settings.setString("CaptureFolder", (folder.path() / "plain" / "Capture").string());
    Press();
    EXPECT_FALSE(fs::exists(folder.path() / "plain" / "Capture"));
    // The usual folder must not be used as a fallback either.
    EXPECT_FALSE(fs::exists(capture));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Notify] Screenshot could not be saved."}));
    EXPECT_EQ(plat::shownSystemCursor(), plat::SystemCursor::Arrow);
}

// A table that keeps its notice lines.
struct NoticeTable : CTableLink {
    void AddChatMessage(const char*, int, bool, bool) override {}
    void SetRoomOwner() override {}
    void OnRecvReturnToLobby(const char*) override {}
    void PushPacket(std::uint32_t, int, const char*) override {}
    void DispatchKeyDown(int) override {}
    void ResetWindowModeButton() override {}
    void OnFrame() override {}
    void OnEnterRoom(int) override {}
    void SetMyUserNo(int) override {}
    void InitGameRule(int, int) override {}
    void NewGame() override {}
    void SetGameStatus(const char*, int, bool) override {}
    void ApplyFirstGameStatus(bool) override {}
    void OnLeaveRoom() override {}
    void ClearChatLists() override {}
    void AddNoticeMessage(const char* text, std::uint32_t color, int type) override {
        // Text, colour and type are joined into one string, so a single comparison covers all
        // three.
        notices.push_back(std::string(text) + " " + std::to_string(color) + " " +
                          std::to_string(type));
    }
    std::vector<std::string> notices;
};

TEST_F(LobbyScreenshot, AtATableTheLinesGoToTheTablesNoticeList) {
    NoticeTable table;
    core.SetTable(&table);
    gScreenState = 2;
    Press();
    // The screen state and the table are put back before the first assertion. ASSERT_EQ leaves the
    // function when it fails, and core would then keep a pointer to a destroyed local.
    gScreenState = 3;
    core.SetTable(nullptr);
    ASSERT_EQ(Shots().size(), 1u);
    // The colour appears in decimal, as 4291611852, followed by the type 0.
    const std::string grey = " " + std::to_string(0xFFCCCCCCu) + " 0";
    EXPECT_EQ(table.notices,
              (std::vector<std::string>{"Screenshot has saved." + grey,
                                        "Filename : " + Shots()[0].filename().string() + grey,
                                        "Save Path : " + capture.string() + "/" + grey}));
    // At a table the lines carry no "[Notify] " prefix and leave no copy in the lobby's chat list.
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
