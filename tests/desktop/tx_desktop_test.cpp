// The real client's tournament pop-ups on a real X server (Xvfb) against the development
// server's tournament: the join question from the tournament channel's row, the entrance
// pop-up with its alternating title after the join, its close when the random seating takes
// the player to a table, the advancement pop-up of the first round's cut-off and the final
// result at the tournament's end. The pop-ups are found by the test driver's reports and the
// server's packet log, and looked at in screenshots against the data tree's pictures and the
// texts the messages carry. Skips when Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/display/text_layer.h"
#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "driven_login.h"
#include "frame_text.h"
#include "packet_log_reader.h"
#include "platform/encoding.h"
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
constexpr plat::Rect kElimination{290, 110, 290 + 443, 110 + 547};
constexpr plat::Rect kResult{333, 141, 333 + 358, 141 + 486};

constexpr std::uint32_t kAdvancement = 1000007;
constexpr std::uint32_t kFinalResult = 1000008;
constexpr int kNameField = 33;
constexpr int kRows = 6;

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

// A body of the packet log as its bytes.
std::string BodyBytes(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

// A text field of a body, up to its NUL.
std::string FieldAt(const std::string& body, std::size_t offset, std::size_t size) {
    if (offset >= body.size()) return {};
    const std::string field = body.substr(offset, size);
    return field.substr(0, strnlen(field.c_str(), field.size()));
}

plat::DecodedImage Picture(const ScreenPart& shot) {
    return {shot.width, shot.height, shot.rgb};
}

class TXDesktopTest : public desktop_test::XServerTest {
protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::string lobbyFile = (folder.path() / "lobby").string();
        // Registration closes 60 s after the server starts: time to log in and join. Four
        // entrants at one table; the first round is cut to three, the semi-final to two, and
        // the blinds rise until the last two cannot both stay above five antes.
        std::ofstream(lobbyFile) << "server Test\n"
                                    "channel 1 300 - Test Channel\n"
                                    "channel 9 100 tournament Cup\n"
                                    "tournament fee=1000 chips=1000 entrants=8 bots=3 start=60 "
                                    "round=20 semi=3 final=2 level=20 levels=10,20,50,100,200 "
                                    "name=Cup\n";
        // The bots check and call, so that no hand of the first round puts anyone out.
        ASSERT_TRUE(
            StartDevServer(server, folder.path(),
                           {"--open", "--lobby", lobbyFile, "--bots", "0", "--bot-plan", "call",
                            "--bot-think", "200", "--bot-pause", "500", "--packet-log", LogPath()},
                           ports, kWaitMs))
            << server.Stderr();
        plain = CTextLayer::OpenDesktopFont(12, false);
        bold = CTextLayer::OpenDesktopFont(12, true);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(bold, nullptr);
    }
    void TearDown() override {
        if (HasFailure()) {
            const std::string said = client.Stderr();
            std::fprintf(stderr, "client: %s\n",
                         said.substr(said.size() > 6000 ? said.size() - 6000 : 0).c_str());
        }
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
    std::string LogPath() const { return (folder.path() / "packets.log").string(); }
    // The first body the server sent the player with the packet id, as bytes; empty when none
    // came within the limit.
    std::string Received(std::uint32_t id, std::chrono::seconds limit) {
        const std::vector<std::string> bodies =
            Poll([&] { return ReceivedBodies(LogPath(), "alice", id); },
                 [](const std::vector<std::string>& b) { return !b.empty(); }, limit);
        return bodies.empty() ? std::string() : BodyBytes(bodies.front());
    }
    // What the shot of the advancement pop-up lacks of its picture and of the advancement's
    // place and leaders; empty when it shows them all.
    std::string AdvancementMissing(const ScreenPart& shot, const plat::Bitmap& back,
                                   const std::string& advance) {
        std::string missing;
        // The title strip's band and the list's head are the background's own.
        if (Differing(shot, back, {2, 36, 441, 150}) != 0) missing += " background";
        if (Differing(shot, back, {24, 280, 416, 299}) != 0) missing += " list head";
        const plat::DecodedImage picture = Picture(shot);
        std::int16_t place = 0;
        std::memcpy(&place, advance.data() + 198, sizeof place);
        // The title's bold run is the chip place.
        const std::string placeText =
            plat::utf8ToCp949("칩 보유순위 " + std::to_string(place) + "등");
        if (!FindText(picture, {6, 160, 436, 182}, placeText, *bold,
                      plat::colorRefToRgb(0x004DFA))) {
            missing += " place " + std::to_string(place);
        }
        // The leaders in their rows of 28 pixels, the first one bold.
        for (int row = 0; row < kRows; ++row) {
            const std::string id = FieldAt(advance, kNameField * row, kNameField);
            if (id.empty()) continue;
            const plat::Rect cell{90, 300 + 28 * row, 240, 328 + 28 * row};
            if (!FindText(picture, cell, id, row == 0 ? *bold : *plain,
                          plat::colorRefToRgb(row == 0 ? 0x004FFA : 0x997A3D))) {
                missing += " leader " + id;
            }
        }
        return missing;
    }
    // What the shot of the final result (the status pop-up's page of places) lacks.
    std::string ResultMissing(const ScreenPart& shot, const plat::Bitmap& back,
                              const std::string& result) {
        std::string missing;
        if (Differing(shot, back, {2, 36, 356, 140}) != 0) missing += " background";
        if (Differing(shot, back, {14, 176, 100, 214}) != 0) missing += " labels";
        const plat::DecodedImage picture = Picture(shot);
        if (!FindText(picture, {60, 145, 328, 163}, FieldAt(result, 664, 64), *bold, 0xFFFFFF)) {
            missing += " title";
        }
        // The places, 22 pixels apart, the winner's in its own colour. The rows' boxes are 12
        // pixels high and cut descenders (the bots' "p"), so of the IDs the player's own is
        // looked for.
        bool own = false;
        for (int row = 0; row < kRows; ++row) {
            const std::string place = FieldAt(result, 344 + 24 * row, 24);
            if (place.empty()) continue;
            const std::uint32_t rgb = plat::colorRefToRgb(row == 0 ? 0x004FF8 : 0x9A7840);
            const int top = 280 + 22 * row;
            if (!FindText(picture, {255, top - 3, 326, top + 19}, place, *plain, rgb)) {
                missing += " place " + place;
            }
            if (FieldAt(result, kNameField * row, kNameField) != "alice") continue;
            own = true;
            if (!FindText(picture, {56, top - 3, 232, top + 19}, "alice", *plain, rgb)) {
                missing += " player";
            }
        }
        if (!own) missing += " (the result has no row for the player)";
        return missing;
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
    ProgramRunner client{"Corvantile"};
    DialogDriver driver;
    std::string window;
    std::unique_ptr<plat::RasterFont> plain;
    std::unique_ptr<plat::RasterFont> bold;
};

TEST_F(TXDesktopTest, FromTheJoinQuestionToTheFinalResult) {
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
    ASSERT_TRUE(driver.WaitFor("close 223 1", 90000)) << server.Stderr();

    // The first round's cut-off takes the player back to the lobby, where the advancement
    // pop-up shows the chip place and the six leaders.
    ASSERT_TRUE(driver.WaitFor("open 223", 180000)) << server.Stderr();
    const std::string advance = Received(kAdvancement, std::chrono::seconds(10));
    ASSERT_GT(advance.size(), 256u);
    if (advance[256] == 0) {
        // Not among those who go on: the tournament's status then says so over it.
        ASSERT_TRUE(driver.WaitFor("open 223", kWaitMs));
        ASSERT_EQ(driver.Command("click 223 1", kWaitMs), std::optional<std::string>("ok"));
        ASSERT_TRUE(driver.WaitFor("close 223 0", kWaitMs));
    }
    const plat::Bitmap eliminationBack = Art(".\\c_image\\TX_image\\Elimination_back.bmp");
    shot = Poll([&] { return Shot(kElimination); },
                [&](const ScreenPart& s) {
                    return AdvancementMissing(s, eliminationBack, advance).empty();
                },
                std::chrono::seconds(30));
    EXPECT_EQ(AdvancementMissing(shot, eliminationBack, advance), "");
    ASSERT_EQ(driver.Command("click 223 1", kWaitMs), std::optional<std::string>("ok"));
    ASSERT_TRUE(driver.WaitFor("close 223 1", kWaitMs));

    // The end: the final result over the lobby, where the winner too is taken first.
    const std::string result = Received(kFinalResult, std::chrono::seconds(300));
    ASSERT_FALSE(result.empty()) << server.Stderr();
    const plat::Bitmap resultBack = Art(".\\c_image\\TX_image\\Status_Playing.bmp");
    shot = Poll([&] { return Shot(kResult); },
                [&](const ScreenPart& s) { return ResultMissing(s, resultBack, result).empty(); },
                std::chrono::seconds(30));
    EXPECT_EQ(ResultMissing(shot, resultBack, result), "");
    EXPECT_TRUE(client.Running());
}

}  // namespace
