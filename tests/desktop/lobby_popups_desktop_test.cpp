// The lobby's pop-ups drawn over the real client's lobby on a private X server, driven with
// xdotool: the question whether to close the client, from the exit button and from Alt+F4,
// with its texts, and its cancel that leaves the client running; the ranking with the richest
// player first and the player's own row lit; the report opened from the user menu on another
// player's row, with that player's ID, and Hangul typed into its description arriving in the
// server's report log as CP949. Backgrounds are compared with the data tree's pictures. Skips
// when Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "lobby_desktop_fixture.h"
#include "platform/control_colors.h"
#include "platform/edit_control.h"

namespace {

using namespace lobby_desktop;
using namespace std::chrono_literals;

constexpr plat::Point kExitButton{1000, 19};
constexpr plat::Point kRankingButton{977, 148};
// Where the pop-ups stand in the lobby's picture: the exit question at its fixed place, the
// ranking (392 x 440) and the report (353 x 345) centred.
constexpr plat::Point kExitAt{355, 241};
constexpr plat::Point kRankingAt{(kWidth - 392) / 2, (kHeight - 440) / 2};
constexpr plat::Point kReportAt{(kWidth - 353) / 2, (kHeight - 345) / 2};
// A pop-up's frame may reach the X server late on a loaded machine.
constexpr auto kPopUpWait = 30s;
constexpr int kReportTemplate = 484;
constexpr int kReportSize = 1572;
constexpr int kReportIdOffset = 1536;

// A point and a rectangle of a pop-up laid at `at`, in the lobby's picture.
plat::Point PointOf(plat::Point at, plat::Point p) {
    return {at.x + p.x, at.y + p.y};
}
plat::Rect RectOf(plat::Point at, const plat::Rect& r) {
    return {at.x + r.left, at.y + r.top, at.x + r.right, at.y + r.bottom};
}

// A picture of the data tree.
std::optional<plat::DecodedImage> Art(const std::string& relative) {
    return ReadFrameDump(std::filesystem::path(CORVANTILE_PROGRAM_DIR) / relative);
}

// Pixels of a band of the picture (its own coordinates) that the shot, where the picture was
// laid at `at`, shows otherwise.
int Differing(const plat::DecodedImage& shot, plat::Point at, const plat::DecodedImage& picture,
              const plat::Rect& band) {
    int differing = 0;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = band.left; x < band.right; ++x) {
            differing += At(shot, at.x + x, at.y + y) != At(picture, x, y);
        }
    }
    return differing;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LobbyPopUpsDesktopTest : public LobbyDesktopTest {
protected:
    // Bob is the richest: the ranking lists him above alice.
    std::string ExtraLobbyLines() const override { return "money bob 3000000\n"; }
    std::vector<std::string> ExtraServerOptions() const override {
        return {"--report-log", reportLog.string()};
    }

    // Both clients in the lobby, each listing the other.
    void EnterBoth() {
        ASSERT_TRUE(EnterLobby(a, "alice", {0, 0})) << a.runner.Stderr();
        ASSERT_TRUE(EnterLobby(b, "bob", {256, 256}, &a)) << b.runner.Stderr();
        ASSERT_TRUE(Find(ShotWhen(a, Showing(kUserRows, "bob"), kPopUpWait), kUserRows, "bob"));
    }
    // The keyboard on the client's window (the client started last took it). The client
    // that gains it puts its lobby's chat line in focus.
    void Focus(const LobbyClient& client) {
        RunTool({xdotool, "windowraise", client.window});
        RunTool({xdotool, "windowfocus", "--sync", client.window});
    }
    // Keys as the desktop's keyboard sends them ("alt+F4").
    void PressKeys(const LobbyClient& client, const std::string& keys) {
        Focus(client);
        RunTool({xdotool, "key", keys});
    }
    // The dialog's picture as the client last painted it, through the test driver.
    std::optional<plat::DecodedImage> Dump(LobbyClient& client, int templateId) {
        const std::string path = (folder.path() / "dialog.bmp").string();
        if (client.driver.Command("dump " + std::to_string(templateId) + " " + path, kWaitMs) !=
            "ok") {
            return std::nullopt;
        }
        return ReadFrameDump(path);
    }

    std::filesystem::path reportLog = folder.path() / "reports.log";
};

TEST_F(LobbyPopUpsDesktopTest, TheCloseQuestionOverTheLobbyAndItsCancelKeepsTheClient) {
    ASSERT_TRUE(EnterLobby(a, "alice", {0, 0})) << a.runner.Stderr();
    ASSERT_TRUE(Find(ShotWhen(a, Showing(kUserRows, "alice"), kPopUpWait), kUserRows, "alice"));
    const std::optional<plat::DecodedImage> back =
        Art("c_image/WaitingRoomPopUp/CloseClientBack.bmp");
    ASSERT_TRUE(back.has_value());
    // Above the money line the background is all the pop-up's own.
    const plat::Rect band{0, 0, back->width, 150};
    const plat::Rect money = RectOf(kExitAt, {70, 155, 290, 178});
    const plat::Rect record = RectOf(kExitAt, {130, 189, 290, 212});
    const plat::Point cancel = PointOf(kExitAt, {197, 246});
    const auto shown = [&](const plat::DecodedImage& s) {
        return Differing(s, kExitAt, *back, band) == 0 &&
               FindText(s, record, "0 won 0 lose (0%)", *plain, 0x595959).has_value();
    };

    struct Opener {
        const char* name;
        bool altF4;
    };
    for (const Opener opener : {Opener{"Alt+F4", true}, Opener{"the exit button", false}}) {
        SCOPED_TRACE(opener.name);
        if (opener.altF4) {
            MoveTo(a, {500, 400});
            PressKeys(a, "alt+F4");
        } else {
            Click(a, kExitButton);
        }
        ASSERT_TRUE(a.driver.WaitFor("open 223 modal", kWaitMs));
        plat::DecodedImage shot = ShotWhen(a, shown, kPopUpWait);
        EXPECT_EQ(Differing(shot, kExitAt, *back, band), 0) << "the background";
        const std::optional<plat::Point> own = FindText(shot, money, "$1,000,000", *bold, 0x000000);
        const std::optional<plat::Point> change = FindText(shot, money, "(+0)", *plain, 0x0054A6);
        ASSERT_TRUE(own.has_value()) << "the own money";
        ASSERT_TRUE(change.has_value()) << "the change since the last record";
        EXPECT_GT(change->x, own->x + 40) << "the change follows the money";
        EXPECT_TRUE(FindText(shot, record, "0 won 0 lose (0%)", *plain, 0x595959));
        EXPECT_TRUE(Find(shot, kUserRows, "alice")) << "the lobby around it";

        Click(a, cancel);
        ASSERT_TRUE(a.driver.WaitFor("close 223 2", kWaitMs));
        shot = ShotWhen(
            a, [&](const plat::DecodedImage& s) { return Differing(s, kExitAt, *back, band) > 0; },
            kPopUpWait);
        EXPECT_GT(Differing(shot, kExitAt, *back, band), band.width() * band.height() / 2)
            << "the lobby where the pop-up was";
        EXPECT_TRUE(a.runner.Running());
    }
}

TEST_F(LobbyPopUpsDesktopTest, TheRankingListsTheRichestFirstAndLightsTheOwnRow) {
    EnterBoth();
    const std::optional<plat::DecodedImage> back = Art("c_image/Ui_image/UI_Rank_Back.bmp");
    const std::optional<plat::DecodedImage> highlight = Art("c_image/Ui_image/rank_highlight.bmp");
    ASSERT_TRUE(back && highlight);
    const auto rowFont = CTextLayer::OpenDesktopFont(13, false);
    const auto ownFont = CTextLayer::OpenDesktopFont(13, true);
    ASSERT_TRUE(rowFont && ownFont);
    // Between the title band (with its close button) and the first row.
    const plat::Rect band{0, 30, back->width, 99};
    const auto box = [](int row, int left, int right) {
        return RectOf(kRankingAt, {left, 100 + 25 * row, right, 125 + 25 * row});
    };
    constexpr std::uint32_t kRowGrey = 0x5A5A5A;
    constexpr std::uint32_t kOwnWhite = 0xFFFFFF;

    Click(a, kRankingButton);
    ASSERT_TRUE(a.driver.WaitFor("open 483 modal", kWaitMs)) << server.Stderr();
    const plat::DecodedImage shot = ShotWhen(
        a,
        [&](const plat::DecodedImage& s) {
            return Differing(s, kRankingAt, *back, band) == 0 &&
                   FindText(s, box(0, 80, 240), "bob", *rowFont, kRowGrey).has_value();
        },
        kPopUpWait);
    EXPECT_EQ(Differing(shot, kRankingAt, *back, band), 0) << "the background";

    // The richest first; alice's own row second, lit, and her own entry again in the last row.
    struct Row {
        int row;
        const char* id;
        const char* money;
        bool own;
    };
    for (const Row r : {Row{0, "bob", "$ 3,000,000", false}, Row{1, "alice", "$ 1,000,000", true},
                        Row{10, "alice", "$ 1,000,000", false}}) {
        SCOPED_TRACE(r.row);
        const plat::RasterFont& font = r.own ? *ownFont : *rowFont;
        const std::uint32_t rgb = r.own ? kOwnWhite : kRowGrey;
        EXPECT_TRUE(FindText(shot, box(r.row, 80, 240), r.id, font, rgb)) << r.id;
        EXPECT_TRUE(FindText(shot, box(r.row, 280, 385), r.money, font, rgb)) << r.money;
    }
    // The highlight's picture under the own row, where no text or cell covers it.
    EXPECT_EQ(Differing(shot, PointOf(kRankingAt, {14, 125}), *highlight, {150, 2, 230, 23}), 0);

    Click(a, PointOf(kRankingAt, {198, 413}));
    EXPECT_TRUE(a.driver.WaitFor("close 483 2", kWaitMs));
    EXPECT_TRUE(a.runner.Running());
}

TEST_F(LobbyPopUpsDesktopTest, AReportFromTheUserMenuCarriesTypedHangulToTheReportLog) {
    EnterBoth();
    const std::optional<plat::DecodedImage> back = Art("c_image/Ui_image/UI_Report_Back.bmp");
    const std::optional<plat::DecodedImage> attached =
        Art("c_image/Ui_image/autoAttache_click.bmp");
    ASSERT_TRUE(back && attached);
    const plat::RasterFont* editFont = plat::defaultEditFont();
    ASSERT_NE(editFont, nullptr);

    // The keyboard goes to A from the start: gaining it later would put the lobby's chat line
    // in focus.
    Focus(a);
    // A right click on bob's row opens the user menu at the pointer; its "Report" opens the
    // report for bob.
    plat::DecodedImage shot = Shot(a);
    const std::optional<plat::Point> bobRow = Find(shot, kUserRows, "bob");
    ASSERT_TRUE(bobRow.has_value());
    MoveTo(a, {bobRow->x + 4, bobRow->y + 4});
    RunTool({xdotool, "click", "3"});
    ASSERT_TRUE(a.driver.WaitFor("open 162", kWaitMs));
    const plat::Rect menu{bobRow->x, bobRow->y, bobRow->x + 200, bobRow->y + 150};
    const std::uint32_t menuText = plat::colorRefToRgb(plat::kControlText);
    shot = ShotWhen(
        a,
        [&](const plat::DecodedImage& s) {
            return FindText(s, menu, "Report", *editFont, menuText).has_value();
        },
        kPopUpWait);
    const std::optional<plat::Point> report = FindText(shot, menu, "Report", *editFont, menuText);
    ASSERT_TRUE(report.has_value()) << "the menu's Report";
    Click(a, {report->x + 10, report->y + 5});
    ASSERT_TRUE(a.driver.WaitFor("open " + std::to_string(kReportTemplate) + " modeless", kWaitMs));

    // Between the title band (with its close button) and the ID box, the background's own.
    const plat::Rect band{0, 30, back->width, 125};
    shot = ShotWhen(
        a, [&](const plat::DecodedImage& s) { return Differing(s, kReportAt, *back, band) == 0; },
        kPopUpWait);
    EXPECT_EQ(Differing(shot, kReportAt, *back, band), 0) << "the background";

    // The toggle attaches the description.
    const plat::Point toggleAt = PointOf(kReportAt, {151, 274});
    const plat::Rect whole{0, 0, attached->width, attached->height};
    Click(a, PointOf(toggleAt, {8, 7}));
    shot = ShotWhen(
        a,
        [&](const plat::DecodedImage& s) { return Differing(s, toggleAt, *attached, whole) == 0; },
        kPopUpWait);
    EXPECT_EQ(Differing(shot, toggleAt, *attached, whole), 0) << "the toggle on";

    // With the caret in the description, the ID box shows the target alone.
    Click(a, PointOf(kReportAt, {120, 230}));
    const plat::Rect idBox = RectOf(kReportAt, {100, 127, 323, 145});
    shot = ShotWhen(
        a,
        [&](const plat::DecodedImage& s) {
            return FindText(s, idBox, "bob", *editFont, 0x000000).has_value();
        },
        kPopUpWait);
    EXPECT_TRUE(FindText(shot, idBox, "bob", *editFont, 0x000000)) << "the target in the ID box";

    // Typed one syllable at a time: each waits until the one before shows in the description.
    const plat::Rect description{32, 204, 323, 269};
    std::string typed;
    for (const auto& [utf8, cp949] : {std::pair{"한", "\xC7\xD1"}, std::pair{"글", "\xB1\xDB"}}) {
        RunTool({xdotool, "type", "--delay", "80", utf8});
        typed += cp949;
        const std::optional<plat::DecodedImage> picture =
            Poll([&] { return Dump(a, kReportTemplate); },
                 [&](const std::optional<plat::DecodedImage>& p) {
                     return p && FindText(*p, description, typed, *editFont, 0x000000);
                 },
                 kPopUpWait);
        ASSERT_TRUE(picture && FindText(*picture, description, typed, *editFont, 0x000000))
            << utf8 << " in the description";
    }

    Click(a, PointOf(kReportAt, {136, 315}));
    ASSERT_TRUE(a.driver.WaitFor("close " + std::to_string(kReportTemplate) + " 1", kWaitMs));
    const std::string written =
        Poll([&] { return ReadAll(reportLog); },
             [](const std::string& w) { return w.size() >= kReportSize; }, kPopUpWait);
    ASSERT_EQ(written.size(), static_cast<std::size_t>(kReportSize)) << server.Stderr();
    std::string description512(512, '\0');
    description512.replace(0, typed.size(), typed);
    EXPECT_EQ(written.substr(0, 512), description512) << "the description in CP949";
    EXPECT_EQ(written.substr(kReportIdOffset), std::string("bob") + std::string(33, '\0'));
}

}  // namespace
