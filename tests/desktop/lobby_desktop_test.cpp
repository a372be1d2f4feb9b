// The real client's lobby on a real X server (Xvfb) against the development server, looked at
// in screenshots and driven with xdotool: the user panel in the lobby's fonts and colours and
// a button's hover picture under the pointer. The login
// pop-up is answered through the test driver. Skips when Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/display/text_layer.h"
#include "dialog_driver.h"
#include "frame_text.h"
#include "program_runner.h"
#include "temp_folder.h"
#include "x_server.h"

namespace {

using desktop_test::Field;
using desktop_test::Poll;
using desktop_test::RunTool;

constexpr int kWaitMs = 20000;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A client started on the X server with its own test driver and settings.
struct LobbyClient {
    DialogDriver driver;
    ProgramRunner runner{"Corvantile"};

    bool StartAndLogIn(std::uint16_t addressPort, const std::string& id) {
        runner.ShowOnDesktop();
        runner.WriteSettings({{"FirstServerAddress", "127.0.0.1"},
                              {"FirstServerPort", std::to_string(addressPort)}});
        setenv("CORVANTILE_TEST_DRIVER", driver.Path().c_str(), 1);
        const bool started = runner.Start();
        unsetenv("CORVANTILE_TEST_DRIVER");
        if (!started || !driver.WaitFor("open 129", kWaitMs)) return false;
        EXPECT_EQ(driver.Command("text 129 1021 " + id, kWaitMs), "ok");
        EXPECT_EQ(driver.Command("text 129 1088 secret", kWaitMs), "ok");
        EXPECT_EQ(driver.Command("click 129 1041", kWaitMs), "ok");
        return driver.WaitFor("close 483", kWaitMs).has_value();
    }
};

class LobbyDesktopTest : public desktop_test::XServerTest {
protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::string portFile = (folder.path() / "ports").string();
        ASSERT_TRUE(server.Start({"--open", "--address-port", "0", "--game-port", "0",
                                  "--http-port", "0", "--port-file", portFile}));
        ASSERT_TRUE(server.WaitForStderr("ready", kWaitMs)) << server.Stderr();
        std::ifstream in(portFile);
        std::string name;
        unsigned number = 0;
        while (in >> name >> number) ports[name] = static_cast<std::uint16_t>(number);
        ASSERT_EQ(ports.size(), 3u);
    }
    void TearDown() override {
        a.runner.Terminate();
        a.runner.WaitForExit(kWaitMs);
        server.Terminate();
        server.WaitForExit(kWaitMs);
        XServerTest::TearDown();
    }

    // The top-left corner of the shown lobby window on the X screen.
    std::optional<plat::Point> LobbyCorner() {
        const std::string id = ShownWindowNamed("Corvantile");
        // xwininfo without a window would wait for a click on one.
        if (id.empty()) {
            return std::nullopt;
        }
        const std::string info = RunTool({xwininfo, "-id", id});
        EXPECT_EQ(Field(info, "Width"), kWidth) << info;
        EXPECT_EQ(Field(info, "Height"), kHeight) << info;
        return plat::Point{Field(info, "Absolute upper-left X"),
                           Field(info, "Absolute upper-left Y")};
    }
    // The lobby's picture as the X server shows it.
    plat::DecodedImage Shot(plat::Point corner) {
        const desktop_test::ScreenPart part = ScreenShot(corner.x, corner.y, kWidth, kHeight);
        return {part.width, part.height, part.rgb};
    }
    plat::DecodedImage ShotWhen(plat::Point corner,
                                const std::function<bool(const plat::DecodedImage&)>& wanted) {
        return Poll([&] { return Shot(corner); }, wanted);
    }
    void MoveTo(plat::Point p) {
        RunTool({xdotool, "mousemove", "--sync", std::to_string(p.x), std::to_string(p.y)});
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
    LobbyClient a;
};

std::uint32_t At(const plat::DecodedImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.pixels[static_cast<std::size_t>(y) * image.width + x] & 0xFFFFFF;
}

TEST_F(LobbyDesktopTest, ThePanelAndTheHoverPictureShowOnTheScreen) {
    ASSERT_TRUE(a.StartAndLogIn(ports["address-port"], "alice")) << a.runner.Stderr();
    const std::optional<plat::Point> shown = LobbyCorner();
    ASSERT_TRUE(shown.has_value()) << "the lobby's window is not shown";
    const plat::Point corner = *shown;

    const auto bold = CTextLayer::OpenDesktopFont(12, true);
    const auto plain = CTextLayer::OpenDesktopFont(12, false);
    ASSERT_NE(bold, nullptr);
    ASSERT_NE(plain, nullptr);
    const auto panelShown = [&](const plat::DecodedImage& shot) {
        return FindText(shot, {730, 630, 800, 660}, "th", *plain, 0x5A5A5A).has_value() &&
               FindText(shot, {730, 680, 800, 710}, "$ 0", *bold, 0xF21D60).has_value();
    };
    EXPECT_TRUE(panelShown(ShotWhen(corner, panelShown)));

    // The options button: the background's gold frame at rest, its white hover frame under
    // the pointer.
    const auto frameIs = [](std::uint32_t rgb) {
        return [rgb](const plat::DecodedImage& shot) { return At(shot, 735, 20) == rgb; };
    };
    MoveTo({corner.x + 770, corner.y + 20});
    EXPECT_EQ(At(ShotWhen(corner, frameIs(0xFFFFFF)), 735, 20), 0xFFFFFFu);
    MoveTo({corner.x + 500, corner.y + 400});
    EXPECT_EQ(At(ShotWhen(corner, frameIs(0xD8B25A)), 735, 20), 0xD8B25Au);

    EXPECT_TRUE(a.runner.Running());
}

}  // namespace
