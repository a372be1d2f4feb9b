// The real client's tournament pop-ups on a real X server (Xvfb) against the development
// server's tournament: the join question from the tournament channel's row, the entrance
// pop-up with its alternating title after the join, and its close when the random seating
// takes the player to a table. The pop-ups are found by the test driver's reports and looked
// at in screenshots against the data tree's pictures. Skips when Xvfb or the X tools are
// missing.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>

#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "driven_login.h"
#include "platform/painter.h"
#include "program_runner.h"
#include "temp_folder.h"
#include "x_server.h"

namespace {

using desktop_test::Field;
using desktop_test::Poll;
using desktop_test::RunTool;
using desktop_test::ScreenPart;

constexpr int kWaitMs = 20000;
const std::string kProgram = CORVANTILE_PROGRAM_DIR;

// Lobby controls: the channel-list button, and the tournament channel's row (the second).
constexpr plat::Point kChannelListButton{81, 534};
constexpr plat::Point kTournamentRow{150, 237};
// The pop-ups, centred on the 1024 x 768 window.
constexpr plat::Rect kQuestion{335, 206, 335 + 353, 206 + 356};
constexpr plat::Rect kEntrance{335, 194, 335 + 353, 194 + 380};

plat::Bitmap Art(const char* systemPath) {
    setenv("CORVANTILE_PROGRAM_DIR", kProgram.c_str(), 1);
    return plat::Bitmap::loadFile(systemPath);
}

// Pixels of the shot (taken at the pop-up's corner) that differ from the picture in a band
// of it.
int Differing(const ScreenPart& shot, const plat::Bitmap& picture, const plat::Rect& band) {
    if (!picture.valid() || shot.width < band.right || shot.height < band.bottom) return -1;
    const plat::Surface& art = picture.surface();
    int differing = 0;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = band.left; x < band.right; ++x) {
            if (shot.at(x, y) != plat::pixelToRgb(art.pixel(x, y), art.bitsPerPixel())) {
                ++differing;
            }
        }
    }
    return differing;
}

// Pixels of one colour in a part of the shot.
int Count(const ScreenPart& shot, const plat::Rect& area, plat::ColorRef color) {
    const std::uint32_t rgb = plat::colorRefToRgb(color);
    int count = 0;
    for (int y = area.top; y < area.bottom && y < shot.height; ++y) {
        for (int x = area.left; x < area.right && x < shot.width; ++x) {
            if (shot.at(x, y) == rgb) ++count;
        }
    }
    return count;
}

// The picture laid at (x, y) of the shot shows whole.
bool Shows(const ScreenPart& shot, const plat::Bitmap& picture, int x, int y) {
    if (!picture.valid()) return false;
    const plat::Surface& art = picture.surface();
    if (shot.width < x + art.width() || shot.height < y + art.height()) return false;
    for (int row = 0; row < art.height(); ++row) {
        for (int col = 0; col < art.width(); ++col) {
            if (shot.at(x + col, y + row) !=
                plat::pixelToRgb(art.pixel(col, row), art.bitsPerPixel())) {
                return false;
            }
        }
    }
    return true;
}

class TXDesktopTest : public desktop_test::XServerTest {
protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::string lobbyFile = (folder.path() / "lobby").string();
        // Registration closes 60 s after the server starts: time to log in and join.
        std::ofstream(lobbyFile) << "server Test\n"
                                    "channel 1 300 - Test Channel\n"
                                    "channel 9 100 tournament Cup\n"
                                    "tournament fee=1000 chips=5000 entrants=8 bots=3 start=60 "
                                    "levels=10,20,40 name=Cup\n";
        ASSERT_TRUE(StartDevServer(server, folder.path(),
                                   {"--open", "--lobby", lobbyFile, "--bots", "0"}, ports, kWaitMs))
            << server.Stderr();
    }
    void TearDown() override {
        client.Terminate();
        client.WaitForExit(kWaitMs);
        server.Terminate();
        server.WaitForExit(kWaitMs);
        XServerTest::TearDown();
    }
    // Logged in, the lobby's window at the screen's corner.
    bool EnterLobby() {
        client.SetEnvironment("SDL_VIDEODRIVER", "x11");
        if (!StartAndLogIn(client, driver, ports["address-port"], "alice", kWaitMs)) return false;
        window = Poll([&] { return ShownWindowNamed("Corvantile"); },
                      [](const std::string& w) { return !w.empty(); });
        if (window.empty()) return false;
        RunTool({xdotool, "windowmove", "--sync", window, "0", "0"});
        const std::string info = Poll(
            [&] {
                return RunTool({xwininfo, "-id", window});
            },
            [](const std::string& i) {
                return Field(i, "Absolute upper-left X") == 0 &&
                       Field(i, "Absolute upper-left Y") == 0;
            });
        return Field(info, "Absolute upper-left X") == 0;
    }
    bool Screen(const std::string& action, plat::Point at) {
        const auto answer = driver.Command(
            "screen " + action + " " + std::to_string(at.x) + " " + std::to_string(at.y), kWaitMs);
        return answer && *answer == "ok";
    }
    ScreenPart Shot(const plat::Rect& r) {
        RunTool({xdotool, "windowraise", window});
        return ScreenShot(r.left, r.top, r.width(), r.height());
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
    ProgramRunner client{"Corvantile"};
    DialogDriver driver;
    std::string window;
};

TEST_F(TXDesktopTest, TheJoinQuestionThenTheEntranceUntilTheSeating) {
    ASSERT_TRUE(EnterLobby()) << client.Stderr();

    // The tournament channel's row asks to enter; the server's "may join" shows the question.
    // The lobby may still wait for its first channel: the channel list is asked for again
    // until the row is there to be clicked.
    std::optional<std::string> opened;
    for (int attempt = 0; attempt < 10 && !opened; ++attempt) {
        ASSERT_TRUE(Screen("click", kChannelListButton));
        opened = driver.WaitFor("open 223", 1000);
        if (opened) break;
        ASSERT_TRUE(Screen("dblclick", kTournamentRow));
        opened = driver.WaitFor("open 223", 2000);
    }
    ASSERT_TRUE(opened) << server.Stderr() << client.Stderr();
    const plat::Bitmap questionBack = Art(".\\c_image\\TX_image\\msg_back.bmp");
    // The banner under the title strip is the background's own; the title and the fee are
    // written on the paper.
    ScreenPart shot = Poll([&] { return Shot(kQuestion); },
                           [&](const ScreenPart& s) {
                               return Differing(s, questionBack, {2, 36, 351, 124}) == 0 &&
                                      Count(s, {22, 140, 332, 155}, 0x9B6502) > 0;
                           });
    EXPECT_EQ(Differing(shot, questionBack, {2, 36, 351, 124}), 0);
    EXPECT_GT(Count(shot, {22, 140, 332, 155}, 0x9B6502), 0) << "the question";
    EXPECT_GT(Count(shot, {134, 242, 322, 257}, 0x004FF9), 0) << "the fee";

    // OK joins: the question closes with 1 and the entrance waits for the seating.
    ASSERT_EQ(driver.Command("click 223 1", kWaitMs), std::optional<std::string>("ok"));
    ASSERT_TRUE(driver.WaitFor("close 223 1", kWaitMs));
    ASSERT_TRUE(driver.WaitFor("open 223", kWaitMs)) << server.Stderr();
    const plat::Bitmap entranceBack = Art(".\\c_image\\TX_image\\startex_back.bmp");
    const plat::Bitmap even = Art(".\\c_image\\TX_image\\startex_entrance_title_ani_1.BMP");
    const plat::Bitmap odd = Art(".\\c_image\\TX_image\\startex_entrance_title_ani_2.BMP");
    int shots = 0;
    int evens = 0;
    int odds = 0;
    shot = Poll(
        [&] {
            ScreenPart s = Shot(kEntrance);
            ++shots;
            evens += Shows(s, even, 60, 238) ? 1 : 0;
            odds += Shows(s, odd, 60, 238) ? 1 : 0;
            return s;
        },
        [&](const ScreenPart&) { return evens > 0 && odds > 0; },
        // A screenshot may take seconds on a loaded machine: time for several of them.
        std::chrono::seconds(30));
    EXPECT_TRUE(evens > 0 && odds > 0)
        << "the title alternates: " << shots << " shots, " << evens << " even, " << odds << " odd";
    EXPECT_EQ(Differing(shot, entranceBack, {2, 36, 351, 146}), 0);
    EXPECT_GT(Count(shot, {16, 270, 337, 302}, 0x3C5157), 0) << "the waiting lines";

    // The seating's table status closes it.
    EXPECT_TRUE(driver.WaitFor("close 223 1", 90000)) << server.Stderr();
    EXPECT_TRUE(client.Running());
}

}  // namespace
