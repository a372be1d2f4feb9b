// The replay viewer on a real X server (Xvfb), driven with xdotool as a player would: its
// 717x572 window has no caption and shows its background edge to edge, a drag on the
// background moves it, a selected row is black on (225, 240, 247), and the delete button
// shows the delete dialog centred on it with the replay's texts. Skips when Xvfb or the X
// tools are missing. Then the file type it writes, in temp XDG folders, as the desktop's own
// tools read it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frame_text.h"
#include "platform/edit_control.h"
#include "platform/painter.h"
#include "platform/spawn.h"
#include "program_runner.h"
#include "replay_fixture.h"
#include "replayer/file_type.h"
#include "temp_folder.h"
#include "x_server.h"

namespace {

namespace fs = std::filesystem;
using desktop_test::Field;
using desktop_test::Poll;
using desktop_test::RunTool;
using desktop_test::ScreenPart;

constexpr int kWaitMs = 20000;
constexpr int kWidth = 717;
constexpr int kHeight = 572;
constexpr int kDeleteWidth = 374;
constexpr int kDeleteHeight = 134;
const std::string kProgram = CORVANTILE_PROGRAM_DIR;
// A point of the background above the list, away from every control.
constexpr plat::Point kBackground{300, 50};
// The first row of the list, in the "Winner" column's empty right part.
constexpr plat::Point kFirstRow{400, 119};
constexpr plat::Rect kFirstRowBox{10, 111, 691, 127};
constexpr plat::Point kDeleteButton{161, 541};
constexpr std::uint32_t kSelectedBack = 0xE1F0F7;  // (225, 240, 247)
constexpr char kReplay[] = "Corvantile_20261219_080102.kvr";

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
    return text;
}

std::uint32_t RgbAt(const plat::Bitmap& bitmap, int x, int y) {
    return plat::pixelToRgb(bitmap.surface().pixel(x, y), bitmap.surface().bitsPerPixel());
}

plat::Point Corner(const std::string& info) {
    return {Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y")};
}

class ReplayerDesktopTest : public desktop_test::XServerTest {
protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The viewer's working folder: its pictures and a replay folder of its own.
        fs::create_symlink(fs::path(kProgram) / "Replayer_image", work.path() / "Replayer_image");
        fs::create_directory(work.path() / "Replay");
        std::ofstream(work.path() / "Replay" / kReplay, std::ios::binary) << kShowdownReplay;
        background = plat::Bitmap::loadFile(kProgram + "/Replayer_image/list_background.bmp");
        deleteBackground =
            plat::Bitmap::loadFile(kProgram + "/Replayer_image/window_delete_background.bmp");
        viewer.SetWorkingFolder(work.path());
        viewer.SetEnvironment("SDL_VIDEODRIVER", "x11");
        viewer.SetEnvironment("XDG_DATA_HOME", (work.path() / "data").string());
        viewer.SetEnvironment("HOME", work.path().string());
    }
    void TearDown() override {
        viewer.Terminate();
        viewer.WaitForExit(kWaitMs);
        XServerTest::TearDown();
    }

    std::string Info(const std::string& window) { return RunTool({xwininfo, "-id", window}); }
    void MoveTo(plat::Point p) {
        RunTool({xdotool, "mousemove", "--sync", std::to_string(p.x), std::to_string(p.y)});
    }
    void Button(const char* action) { RunTool({xdotool, action, "1"}); }
    // A screenshot of a window's part as a picture FindText reads.
    plat::DecodedImage Shot(plat::Point corner, int width, int height) {
        const ScreenPart part = ScreenShot(corner.x, corner.y, width, height);
        return {part.width, part.height, part.rgb};
    }
    std::string ColourWhen(plat::Point at, const std::string& wanted) {
        return Poll([&] { return PixelAt(at.x, at.y); },
                    [&](const std::string& c) { return c == wanted; });
    }
    std::string WindowOfSize(int width, int height) {
        return Poll(
            [&] {
                const std::string all =
                    RunTool({xdotool, "search", "--onlyvisible", "--name", "Corvantile"});
                for (std::size_t at = 0; at < all.size();) {
                    const std::size_t end = std::min(all.find('\n', at), all.size());
                    const std::string w = all.substr(at, end - at);
                    at = end + 1;
                    const std::string info = w.empty() ? "" : Info(w);
                    if (Field(info, "Width") == width && Field(info, "Height") == height) return w;
                }
                return std::string();
            },
            [](const std::string& w) { return !w.empty(); });
    }

    TempFolder work;
    ProgramRunner viewer{"Corvantile_Replayer"};
    plat::Bitmap background, deleteBackground;
};

TEST_F(ReplayerDesktopTest, CaptionLessWindowDragsByItsBackgroundSelectsARowAndAsksBeforeDeleting) {
    ASSERT_EQ(background.width(), kWidth);
    ASSERT_EQ(deleteBackground.width(), kDeleteWidth);
    ASSERT_TRUE(viewer.Start());
    const std::string window = WindowOfSize(kWidth, kHeight);
    ASSERT_FALSE(window.empty()) << viewer.Stderr();
    // The viewer places its window itself: where it stays, the background's corners show.
    const std::string topLeft = Hex(RgbAt(background, 0, 0));
    std::string info = Poll([&] { return Info(window); },
                            [&](const std::string& i) {
                                const plat::Point c = Corner(i);
                                return PixelAt(c.x, c.y) == topLeft;
                            });
    EXPECT_EQ(Field(info, "Border width"), 0);
    EXPECT_NE(info.find("Override Redirect State: no"), std::string::npos) << info;
    plat::Point corner = Corner(info);
    // No caption: the background's own corners are the window's corners on the screen.
    for (const plat::Point p : {plat::Point{0, 0}, plat::Point{kWidth - 1, kHeight - 1}}) {
        const std::string wanted = Hex(RgbAt(background, p.x, p.y));
        EXPECT_EQ(ColourWhen({corner.x + p.x, corner.y + p.y}, wanted), wanted) << p.x;
    }

    // A press on the background and a move take the window along.
    MoveTo({corner.x + kBackground.x, corner.y + kBackground.y});
    Button("mousedown");
    MoveTo({corner.x + kBackground.x + 60, corner.y + kBackground.y + 45});
    const plat::Point moved{corner.x + 60, corner.y + 45};
    info = Poll([&] { return Info(window); },
                [&](const std::string& i) { return Corner(i).x == moved.x; });
    Button("mouseup");
    EXPECT_EQ(Corner(info).x, moved.x);
    EXPECT_EQ(Corner(info).y, moved.y);
    corner = Corner(Info(window));

    // A click on the row selects it: black text on (225, 240, 247).
    MoveTo({corner.x + kFirstRow.x, corner.y + kFirstRow.y});
    Button("click");
    EXPECT_EQ(ColourWhen({corner.x + kFirstRow.x, corner.y + kFirstRow.y}, Hex(kSelectedBack)),
              Hex(kSelectedBack));
    // The status text below the list shows its descenders.
    const plat::DecodedImage status = Shot({corner.x + 40, corner.y + 488}, 360, 22);
    EXPECT_TRUE(FindText(status, {0, 0, status.width, status.height}, "Loaded 1 replay files.",
                         *plat::defaultEditFont(), 0x000000));
    const plat::DecodedImage row = Shot({corner.x + kFirstRowBox.left, corner.y + kFirstRowBox.top},
                                        kFirstRowBox.width(), kFirstRowBox.height());
    EXPECT_TRUE(FindText(row, {0, 0, row.width, row.height}, "2026/12/19 08:01:02",
                         *plat::defaultEditFont(), 0x000000));

    // The delete button asks first, centred on the viewer, naming the replay.
    MoveTo({corner.x + kDeleteButton.x, corner.y + kDeleteButton.y});
    Button("click");
    const std::string dialog = WindowOfSize(kDeleteWidth, kDeleteHeight);
    ASSERT_FALSE(dialog.empty());
    const plat::Point at = Corner(Info(dialog));
    EXPECT_EQ(at.x, corner.x + (kWidth - kDeleteWidth) / 2);
    EXPECT_EQ(at.y, corner.y + (kHeight - kDeleteHeight) / 2);
    const std::string wanted = Hex(RgbAt(deleteBackground, 5, 5));
    EXPECT_EQ(ColourWhen({at.x + 5, at.y + 5}, wanted), wanted);
    for (const char* text :
         {"[2026/12/19 08:01:02 Rose-$1,000 / Two]", "Do you really delete this file?"}) {
        EXPECT_TRUE(Poll(
            [&] {
                return FindText(Shot(at, kDeleteWidth, kDeleteHeight), {70, 25, 360, 65}, text,
                                *plat::defaultEditFont(), 0x000000)
                    .has_value();
            },
            [](bool found) { return found; }))
            << text;
    }
    // Cancelled, the replay stays.
    MoveTo({at.x + 307, at.y + 97});
    Button("click");
    EXPECT_TRUE(Poll([&] { return Info(dialog).find("IsViewable") == std::string::npos; },
                     [](bool gone) { return gone; }));
    EXPECT_TRUE(fs::exists(work.path() / "Replay" / kReplay));
}

// ---- The file type as the desktop reads it ----

// The arguments of an Exec value by the desktop entry rules: the string's escapes, then quoted
// arguments with their backslash escapes, then the field codes (%% a percent sign, %f the
// file).
std::vector<std::string> ExecArguments(const std::string& value, const std::string& file) {
    // The string value's own escapes come first.
    std::string exec;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            exec += value[i];
            continue;
        }
        const char c = value[++i];
        exec += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    std::vector<std::string> args;
    std::string arg;
    bool quoted = false, inArg = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted && c == '\\' && i + 1 < exec.size()) {
            arg += exec[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if (c == ' ' && !quoted) {
            if (inArg) args.push_back(arg);
            arg.clear();
            inArg = false;
        } else {
            arg += c;
            inArg = true;
        }
    }
    if (inArg) args.push_back(arg);
    for (std::string& a : args) {
        std::string expanded;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == '%' && i + 1 < a.size()) {
                const char code = a[++i];
                if (code == '%') expanded += '%';
                if (code == 'f') expanded += file;
            } else {
                expanded += a[i];
            }
        }
        a = expanded;
    }
    return args;
}

class FileTypeOnTheDesktop : public testing::Test {
protected:
    void SetUp() override {
        for (const char* tool :
             {"xdg-mime", "desktop-file-validate", "update-mime-database", "gio"}) {
            if (desktop_test::FindTool(tool).empty()) GTEST_SKIP() << tool << " is missing";
        }
        // The desktop's tools look only at these folders.
        for (const auto& [name, folder] : {std::pair{"XDG_DATA_HOME", "data"},
                                           {"XDG_CONFIG_HOME", "config"},
                                           {"HOME", "home"}}) {
            fs::create_directories(temp.path() / folder);
            saved.emplace_back(name, std::getenv(name)
                                         ? std::optional<std::string>(std::getenv(name))
                                         : std::nullopt);
            setenv(name, (temp.path() / folder).c_str(), 1);
        }
        // xdg-mime asks GLib's reader of shared-mime-info, as under a GNOME session.
        saved.emplace_back("XDG_CURRENT_DESKTOP", std::nullopt);
        setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // A stand-in viewer at `program` that writes the arguments it was started with.
    void WriteStandIn(const fs::path& program) {
        fs::create_directories(program.parent_path());
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '"
                               << (temp.path() / "started").string() << "'\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    // Writes the file type with the real tools, each run to its end.
    bool Register(const fs::path& program) {
        const FileTypePlaces places{temp.path() / "data", program, program.parent_path(),
                                    program.parent_path() / "replayer_icon.png"};
        return WriteFileType("kvr", "Corvantile replay", places,
                             [](const std::string& name, const std::vector<std::string>& args) {
                                 plat::runProgramForOutput(name, args);
                             });
    }
    fs::path Entry() const { return temp.path() / "data/applications" / kReplayDesktopFile; }
    std::string Exec() const {
        std::ifstream in(Entry());
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("Exec=")) return line.substr(5);
        }
        return {};
    }

    TempFolder temp;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(FileTypeOnTheDesktop, TheToolsKnowTheTypeItsViewerAndTheProgramsPath) {
    // A blank, a quote, a percent sign and a dollar sign in the program's folder.
    const fs::path program = temp.path() / "a b\"c%d$e" / "Corvantile_Replayer";
    WriteStandIn(program);
    ASSERT_TRUE(Register(program));
    const fs::path replay = temp.path() / "hand.kvr";
    std::ofstream(replay) << kShowdownReplay;

    EXPECT_EQ(plat::runProgramForOutput("xdg-mime", {"query", "filetype", replay.string()}),
              std::string(kReplayMimeType) + "\n");
    EXPECT_EQ(
        plat::runProgramForOutput("xdg-mime", {"query", "default", std::string(kReplayMimeType)}),
        std::string(kReplayDesktopFile) + "\n");
    EXPECT_TRUE(plat::runProgramForOutput("desktop-file-validate", {Entry().string()})) << Exec();
    EXPECT_EQ(ExecArguments(Exec(), replay.string()),
              (std::vector<std::string>{program.string(), replay.string()}));
}

// GLib looks for the program before it expands "%%", so its launcher takes a path without a
// percent sign only: one with a blank, a quote and a dollar sign starts with the file.
TEST_F(FileTypeOnTheDesktop, GLibsLauncherStartsTheProgramWithTheFile) {
    const fs::path program = temp.path() / "a b\"c$e" / "Corvantile_Replayer";
    WriteStandIn(program);
    ASSERT_TRUE(Register(program));
    const fs::path replay = temp.path() / "hand.kvr";
    std::ofstream(replay) << kShowdownReplay;
    EXPECT_TRUE(plat::runProgramForOutput("gio", {"launch", Entry().string(), replay.string()}));
    const fs::path started = temp.path() / "started";
    EXPECT_TRUE(Poll([&] { return fs::exists(started); }, [](bool e) { return e; }));
    std::ifstream in(started);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    EXPECT_EQ(args, (std::vector<std::string>{program.string(), replay.string()}));
}

}  // namespace
