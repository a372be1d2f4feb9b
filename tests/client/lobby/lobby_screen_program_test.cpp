// The real client, headless and driven through its main window: once logged in it draws the
// lobby, its frames can be dumped and read, and the pointer reaches the lobby's buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "core/display/text_layer.h"
#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "driven_login.h"
#include "frame_text.h"
#include "program_runner.h"
#include "temp_folder.h"

namespace {

constexpr int kWaitMs = 20000;

class LobbyScreenProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartDevServer(server, folder.path(), {"--open"}, ports, kWaitMs))
            << server.Stderr();
    }
    void TearDown() override {
        client.Terminate();
        client.WaitForExit(kWaitMs);
        server.Terminate();
        server.WaitForExit(kWaitMs);
    }
    // Starts the client and logs in; true once the lobby's main window is named.
    bool StartInLobby() {
        return StartAndLogIn(client, driver, ports["address-port"], "alice", kWaitMs);
    }
    // Dumps frames until one satisfies the check, within the time limit.
    template <typename Check>
    bool WaitForFrame(Check check) {
        const std::string path = (folder.path() / "frame.bmp").string();
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (std::chrono::steady_clock::now() < end) {
            if (driver.Command("screen dump " + path, kWaitMs) == "ok") {
                if (const auto frame = ReadFrameDump(path); frame && check(*frame)) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    ProgramRunner client{"Corvantile"};
    DialogDriver driver;
    std::map<std::string, std::uint16_t> ports;
};

std::uint32_t Pixel(const plat::DecodedImage& frame, int x, int y) {
    return frame.pixels[static_cast<std::size_t>(y) * frame.width + x] & 0xFFFFFF;
}

TEST_F(LobbyScreenProgram, TheLobbyIsDrawnAndItsButtonsAnswerThePointer) {
    ASSERT_TRUE(driver.Listening());
    ASSERT_TRUE(StartInLobby()) << client.Stderr();

    // The user panel with the own record the server answered: ID, rank line and money, in the
    // lobby's own fonts and colours.
    const auto bold = CTextLayer::OpenDesktopFont(12, true);
    const auto plain = CTextLayer::OpenDesktopFont(12, false);
    ASSERT_NE(bold, nullptr);
    ASSERT_NE(plain, nullptr);
    const auto id = CTextLayer::OpenDesktopFont(18, true);
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(WaitForFrame([&](const plat::DecodedImage& frame) {
        return FindText(frame, {730, 630, 800, 660}, "th", *plain, 0x5A5A5A).has_value() &&
               FindText(frame, {730, 680, 830, 710}, "$ 1,000,000", *bold, 0xF21D60).has_value() &&
               FindText(frame, {700, 600, 800, 630}, "alice", *id, 0xF21C62).has_value();
    })) << client.Stderr();

    // The options button rests on the background's face (a gold frame) and shows its hover
    // sprite (a white frame) while the pointer is over it.
    const std::uint32_t resting = 0xD8B25A;
    const std::uint32_t hover = 0xFFFFFF;
    EXPECT_TRUE(WaitForFrame(
        [&](const plat::DecodedImage& frame) { return Pixel(frame, 735, 20) == resting; }));
    ASSERT_EQ(driver.Command("screen move 770 20", kWaitMs), "ok");
    EXPECT_TRUE(WaitForFrame(
        [&](const plat::DecodedImage& frame) { return Pixel(frame, 735, 20) == hover; }));
    ASSERT_EQ(driver.Command("screen move 500 400", kWaitMs), "ok");
    EXPECT_TRUE(WaitForFrame(
        [&](const plat::DecodedImage& frame) { return Pixel(frame, 735, 20) == resting; }));

    EXPECT_EQ(driver.Command("screen click 5000 20", kWaitMs), "error point outside the picture");
    EXPECT_TRUE(client.Running());
}

}  // namespace
