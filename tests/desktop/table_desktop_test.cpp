// The real client at a table on a real X server (Xvfb), driven with xdotool as a new user
// would: log in, quick join from the lobby, one full hand against three bots that always
// call, then a fold and the way back to the lobby. What it draws is read from screenshots
// and compared with the data tree's own tiles; what it sends is read from the development
// server's packet log. Skips when Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "core/net/packet_ids.h"
#include "core/net/table_records.h"
#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "display_fixture.h"
#include "driven_login.h"
#include "frame_text.h"
#include "lobby_desktop_fixture.h"
#include "packet_log_reader.h"
#include "program_runner.h"
#include "table/rule/game_room_resource.h"
#include "table/rule/table_layout.h"
#include "table/screen/sprite_number.h"
#include "temp_folder.h"
#include "x_server.h"

namespace {

using desktop_test::Field;
using desktop_test::Poll;
using desktop_test::RunTool;

constexpr int kWaitMs = 20000;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr char kPlayer[] = "alice";
const std::string kProgram = CORVANTILE_PROGRAM_DIR;
// A hand's wait for the bots and the animations, with room to spare.
constexpr auto kHandWait = std::chrono::seconds(30);

using Bet = C2GameRequestBetPacketDataHDM;

struct Box {
    int x, y, width, height;
};

// Control centres of the lobby and the table.
constexpr plat::Point kQuickJoin{477, 534};
constexpr plat::Point kCheck{700, 648};   // 16053
constexpr plat::Point kCall{793, 648};    // 16054
constexpr plat::Point kRaise1{700, 587};  // 16047
constexpr plat::Point kExit{908, 727};    // the exit button's place at a table
constexpr plat::Point kAside{600, 740};   // a place where the pointer covers nothing drawn
constexpr Box kRaise1Box{657, 576, 87, 23};

// Pixels as 0xRRGGBB; nothing where a picture is transparent.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::optional<std::uint32_t>> rgb;
};

// The data tree's table art, drawn on a headless display: what a tile or a sprite number
// looks like on the screen.
class TableArt {
public:
    bool Load() {
        setenv("CORVANTILE_PROGRAM_DIR", kProgram.c_str(), 1);
        if (!m_Images.Create(&m_Display.screen, 144, 96, 2500, 500)) return false;
        CImageManagerResourceLoader loader(
            m_Images, [](const InterfaceWindowLine&) {}, [] { return true; });
        gImageManager = &m_Images;
        return LoadGameRoomResource(loader);
    }
    ~TableArt() { gImageManager = nullptr; }

    Picture Tile(int id) {
        int w = 0, h = 0;
        if (!m_Images.GetTileSize(id, w, h)) return {};
        return Drawn(w, h, [&] { m_Images.DrawTile(id, 0, 0, 0xFFFFFFFF); });
    }
    // A twelve-button money button's amount in the digit font of one of its looks (normal,
    // hover, pressed), relative to the button.
    Picture ButtonAmount(std::int64_t amount, int font) {
        const int width = GetNumberWidth(amount, 575, 1, 0);
        return Drawn(kRaise1Box.width, kRaise1Box.height,
                     [&] { DrawSpriteNumber(amount, 46 - width / 2, 4, font, 0, false, 255); });
    }

private:
    // What the drawing leaves on black and on white: the pixels equal on both are its own.
    Picture Drawn(int width, int height, const std::function<void()>& draw) {
        std::vector<std::uint32_t> grounds[2];
        for (int g = 0; g < 2; ++g) {
            m_Display.screen.QueueFillRect({0, 0, kWidth, kHeight},
                                           g == 0 ? 0xFF000000 : 0xFFFFFFFF);
            draw();
            m_Display.EndFrame();
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) grounds[g].push_back(m_Display.ShownRgb(x, y));
            }
        }
        Picture p{width, height, {}};
        for (std::size_t i = 0; i < grounds[0].size(); ++i) {
            p.rgb.push_back(grounds[0][i] == grounds[1][i] ? std::optional(grounds[0][i])
                                                           : std::nullopt);
        }
        return p;
    }

    HeadlessDisplay m_Display;
    CImageManager m_Images;
};

// True when the picture's own pixels within its first `columns` columns are on the screen
// part at (x, y) of the part, and there is at least one of them.
bool Shows(const desktop_test::ScreenPart& part, int x, int y, const Picture& picture,
           int columns = 9999) {
    if (part.rgb.empty() || picture.rgb.empty()) return false;
    int own = 0;
    for (int py = 0; py < picture.height; ++py) {
        for (int px = 0; px < std::min(columns, picture.width); ++px) {
            const auto& want = picture.rgb[static_cast<std::size_t>(py * picture.width + px)];
            if (!want) continue;
            if (x + px >= part.width || y + py >= part.height) return false;
            if (part.at(x + px, y + py) != *want) return false;
            ++own;
        }
    }
    return own > 0;
}

class TableDesktopTest : public desktop_test::XServerTest {
protected:
    void SetUp() override {
        XServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(StartDevServer(server, folder.path(),
                                   {"--open", "--bots", "3", "--seed", "7", "--bot-think", "50",
                                    "--bot-plan", "call", "--packet-log", LogPath()},
                                   ports, kWaitMs))
            << server.Stderr();
        ASSERT_TRUE(art.Load());
        ASSERT_TRUE(LoadPositionFile((kProgram + "/c_interface/position_hdm.dat").c_str(), layout));
    }
    void TearDown() override {
        if (HasFailure()) std::fprintf(stderr, "%s", PacketLogSummary(LogPath(), kPlayer).c_str());
        client.Terminate();
        client.WaitForExit(kWaitMs);
        server.Terminate();
        server.WaitForExit(kWaitMs);
        XServerTest::TearDown();
    }
    std::string LogPath() const { return (folder.path() / "packets.log").string(); }
    std::vector<std::string> Sent(std::uint32_t id) const {
        return SentBodies(LogPath(), kPlayer, id);
    }
    std::vector<std::string> Received(std::uint32_t id) const {
        return ReceivedBodies(LogPath(), kPlayer, id);
    }
    std::vector<std::string> BetsSent(std::int32_t code) const {
        std::vector<std::string> bets;
        for (const std::string& b : Sent(PID_C2GAME_REQUEST_BET_HDM)) {
            if (Int32At(b, Bet::kBet) == code) bets.push_back(b);
        }
        return bets;
    }
    // The money bets with an amount, the raises: the automatic blinds have none.
    std::vector<std::string> RaisesSent() const {
        std::vector<std::string> raises;
        for (const std::string& b : BetsSent(table_codes::kBetMoney)) {
            if (Int32At(b, Bet::kType) == Bet::kTypeMoney) raises.push_back(b);
        }
        return raises;
    }
    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kHandWait) {
        return Poll(
            done, [](bool d) { return d; }, limit);
    }
    // Repeats the step until the check holds: a click on a button not yet enabled does nothing.
    // Repeats wait out the double-click time, as a second press at the same place within it
    // is a double click, which the buttons do not take.
    bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& done) {
        return WaitUntil([&] {
            if (done()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            return done();
        });
    }

    bool EnterLobby() {
        client.SetEnvironment("SDL_VIDEODRIVER", "x11");
        if (!StartAndLogIn(client, driver, ports["address-port"], kPlayer, kWaitMs)) return false;
        const auto lobbyWindow = [&] {
            const std::string all =
                RunTool({xdotool, "search", "--onlyvisible", "--name", "^Corvantile$"});
            for (std::size_t at = 0; at < all.size();) {
                const std::size_t end = std::min(all.find('\n', at), all.size());
                const std::string w = all.substr(at, end - at);
                at = end + 1;
                if (w.empty()) continue;
                const std::string info = RunTool({xwininfo, "-id", w});
                if (Field(info, "Width") == kWidth && Field(info, "Height") == kHeight) return w;
            }
            return std::string();
        };
        window = Poll(lobbyWindow, [](const std::string& w) { return !w.empty(); });
        if (window.empty()) return false;
        RunTool({xdotool, "windowmove", "--sync", window, "0", "0"});
        const std::string info = Poll(
            [&] {
                return RunTool({xwininfo, "-id", window});
            },
            [&](const std::string& i) {
                return Field(i, "Absolute upper-left X") == 0 &&
                       Field(i, "Absolute upper-left Y") == 0;
            });
        return Field(info, "Absolute upper-left X") == 0;
    }
    void MoveTo(plat::Point p) {
        RunTool({xdotool, "mousemove", "--sync", std::to_string(p.x), std::to_string(p.y)});
    }
    // The client may still place its window after the test moved it (under load its main
    // window shows late): every click first puts it back at the origin.
    void KeepWindowAtOrigin() {
        const std::string info = RunTool({xwininfo, "-id", window});
        if (Field(info, "Absolute upper-left X") != 0 ||
            Field(info, "Absolute upper-left Y") != 0) {
            RunTool({xdotool, "windowmove", "--sync", window, "0", "0"});
        }
    }
    void Click(plat::Point p) {
        KeepWindowAtOrigin();
        MoveTo(p);
        RunTool({xdotool, "click", "1"});
        MoveTo(kAside);
    }
    void Key(const std::string& name) { RunTool({xdotool, "key", name}); }
    // A keypad digit key as the keyboard sends it: xdotool would wrap KP_1 in two Num_Lock
    // presses, and the table's 100 ms key guard would take the first of them.
    void KeypadKey(int digit) {
        static const char* const kKeys[] = {"KP_Insert", "KP_End",   "KP_Down",  "KP_Next",
                                            "KP_Left",   "KP_Begin", "KP_Right", "KP_Home",
                                            "KP_Up",     "KP_Prior"};
        Key(kKeys[digit]);
    }
    desktop_test::ScreenPart Shot(const Box& b) { return ScreenShot(b.x, b.y, b.width, b.height); }
    // Whether the lobby's room list shows the title, in the list's font, plain or bold.
    bool RoomListed(const char* title) {
        const plat::Rect rows = lobby_desktop::kListRows;
        const desktop_test::ScreenPart part =
            ScreenShot(rows.left, rows.top, rows.width(), rows.height());
        const plat::DecodedImage shot{part.width, part.height, part.rgb};
        for (const auto* font : {listFont.get(), listBoldFont.get()}) {
            if (FindText(shot, {0, 0, part.width, part.height}, title, *font,
                         lobby_desktop::kListGrey)) {
                return true;
            }
        }
        return false;
    }

    // The player's server seat, from the game status the table sent.
    int MySeat() const {
        const std::vector<std::string> status = Received(PID_GAME2C_PROVIDE_GAME_STATUS_HDM);
        if (status.empty()) return -1;
        std::string id;
        for (const char* c = kPlayer; *c != 0; ++c) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
            id += hex;
        }
        id += "00";
        for (int s = 0; s < 6; ++s) {
            const std::size_t at = 2 * static_cast<std::size_t>(GameStatusLayout::kUsers +
                                                                GameUserInfoLayout::kSize * s +
                                                                GameUserInfoLayout::kId);
            if (status.back().compare(at, id.size(), id) == 0) return s;
        }
        return -1;
    }
    // The pot statuses of the hand so far: one at the flop, then one a street.
    bool PotsOfStreet(int boardCards) const {
        return Received(PID_GAME2C_NOTIFY_POT_STATUS_HDM).size() >=
               static_cast<std::size_t>(boardCards == 3 ? 1 : boardCards - 2);
    }

    TempFolder folder;
    ProgramRunner server{"corvantile-devserver"};
    ProgramRunner client{"Corvantile"};
    DialogDriver driver;
    std::map<std::string, std::uint16_t> ports;
    std::string window;
    TableArt art;
    PositionLayout layout;
    const std::unique_ptr<plat::RasterFont> listFont = CTextLayer::OpenDesktopFont(12, false);
    const std::unique_ptr<plat::RasterFont> listBoldFont = CTextLayer::OpenDesktopFont(12, true);
};

TEST_F(TableDesktopTest, PlaysAHandFoldsChatsAndLeavesAsANewUserWould) {
    ASSERT_TRUE(driver.Listening());
    ASSERT_TRUE(EnterLobby()) << client.Stderr();
    // Quick join once the lobby lists a room: before, it has none to offer and says so in a
    // message box that takes the next clicks.
    ASSERT_TRUE(WaitUntil([&] { return RoomListed("Welcome table"); })) << client.Stderr();
    ASSERT_TRUE(RepeatUntil([&] { Click(kQuickJoin); },
                            [&] { return !Sent(PID_C2GAME_REQUEST_QUICK_JOIN).empty(); }));

    // The deal: the own hole cards are the data tree's card faces, the bots' seats show
    // backs. A second card covers the first from 40 pixels on, its edge shadow from 31.
    ASSERT_TRUE(WaitUntil([&] {
        return !Received(PID_GAME2C_NOTIFY_START_GAME_HDM).empty() &&
               !Sent(PID_C2GAME_NOTIFY_DEAL_END_HDM).empty();
    })) << client.Stderr();
    const int me = MySeat();
    ASSERT_GE(me, 0);
    const std::string start = Received(PID_GAME2C_NOTIFY_START_GAME_HDM).front();
    const int hole[2] = {Int32At(start, 0), Int32At(start, 4)};
    const auto cardsShown = [&](int pos, int first, int second) {
        const LayoutPoint at = layout.seat[pos];
        const desktop_test::ScreenPart part = Shot({at.x, at.y, 120, 109});
        return Shows(part, 0, 0, art.Tile(first), 31) && Shows(part, 40, 0, art.Tile(second));
    };
    EXPECT_TRUE(WaitUntil([&] { return cardsShown(0, hole[0], hole[1]); }))
        << "cards " << hole[0] << " " << hole[1];
    for (int s = 0; s < 6; ++s) {
        if (s == me || Int32At(start, Game2CStartGamePacketDataHDM::kSeatState + 4 * s) == 0)
            continue;
        const int pos = (s - me + 6) % 6;
        EXPECT_TRUE(WaitUntil([&] { return cardsShown(pos, 54, 54); }, std::chrono::seconds(5)))
            << "seat " << s << " at " << pos;
    }

    // Pre-flop the player calls with a click.
    ASSERT_TRUE(RepeatUntil([&] { Click(kCall); },
                            [&] { return !BetsSent(table_codes::kBetCall).empty(); }))
        << client.Stderr();

    // The flop: three faces 72 pixels apart (each but the last shadowed from 63 on); the
    // player checks with a click.
    ASSERT_TRUE(WaitUntil([&] { return PotsOfStreet(3); })) << client.Stderr();
    const std::string flop = Received(PID_GAME2C_NOTIFY_POT_STATUS_HDM).front();
    const LayoutPoint board = layout.boardCard;
    EXPECT_TRUE(WaitUntil([&] {
        const desktop_test::ScreenPart part = Shot({board.x, board.y, 2 * 72 + 80, 109});
        for (int i = 0; i < 3; ++i) {
            const int card = Int32At(flop, Game2CPotStatusPacketDataHDM::kBoard + 4 * i);
            if (!Shows(part, 72 * i, 0, art.Tile(card), i < 2 ? 63 : 9999)) return false;
        }
        return true;
    })) << client.Stderr();
    ASSERT_TRUE(RepeatUntil([&] { Click(kCheck); },
                            [&] { return !BetsSent(table_codes::kBetCheck).empty(); }))
        << client.Stderr();

    // The turn: the first raise button's amount as shown goes out as a money bet.
    ASSERT_TRUE(WaitUntil([&] { return PotsOfStreet(4); })) << client.Stderr();
    // The button as it was before each click: the click that went out may be taken a frame
    // after the next shot, when the buttons are already off.
    std::vector<desktop_test::ScreenPart> raiseButton{Shot(kRaise1Box)};
    // The turn's pot may be in before the client has drawn the player's buttons: the first
    // click waits until the button's place changes, or shows it already.
    WaitUntil([&] { return Shot(kRaise1Box).rgb != raiseButton.front().rgb; },
              std::chrono::seconds(3));
    ASSERT_TRUE(RepeatUntil(
        [&] {
            raiseButton.push_back(Shot(kRaise1Box));
            Click(kRaise1);
        },
        [&] { return !RaisesSent().empty(); }))
        << client.Stderr();
    const std::string raise = RaisesSent().front();
    const std::int64_t amount = Int64At(raise, Bet::kMoney);
    EXPECT_GT(amount, 0);
    bool amountShown = false;
    for (int font : {575, 586, 597}) {
        const Picture digits = art.ButtonAmount(amount, font);
        for (const desktop_test::ScreenPart& shot : raiseButton)
            amountShown = amountShown || Shows(shot, 0, 0, digits);
    }
    EXPECT_TRUE(amountShown) << amount;

    // The river: keypad 1 checks.
    ASSERT_TRUE(WaitUntil([&] { return PotsOfStreet(5); })) << client.Stderr();
    const std::size_t checks = BetsSent(table_codes::kBetCheck).size();
    ASSERT_TRUE(RepeatUntil([&] { KeypadKey(1); },
                            [&] { return BetsSent(table_codes::kBetCheck).size() > checks; }))
        << client.Stderr();

    // The showdown: the result board shows five of the winner's seven cards, and every seat
    // of the hand gets its result money in white.
    ASSERT_TRUE(WaitUntil([&] { return !Received(PID_GAME2C_PROVIDE_GAME_RESULT_HDM).empty(); }))
        << client.Stderr();
    const std::string result = Received(PID_GAME2C_PROVIDE_GAME_RESULT_HDM).front();
    int winner = -1;
    for (int s = 0; s < 6 && winner < 0; ++s) {
        if ((Int32At(result, CGameResultHDM::kWinner + s) & 0xFF) != 0) winner = s;
    }
    ASSERT_GE(winner, 0);
    std::set<int> winnerCards;
    for (int k = 0; k < 2; ++k) winnerCards.insert(Int32At(result, 8 * winner + 4 * k));
    for (int i = 0; i < 5; ++i) winnerCards.insert(Int32At(result, CGameResultHDM::kBoard + 4 * i));
    const auto resultBoardShown = [&] {
        const desktop_test::ScreenPart part = Shot({404, 244, 4 * 35 + 80, 109});
        std::set<int> shown;
        for (int j = 0; j < 5; ++j) {
            for (int card : winnerCards) {
                if (Shows(part, 35 * j, 0, art.Tile(card), j < 4 ? 26 : 9999)) shown.insert(card);
            }
        }
        return shown.size() == 5;
    };
    EXPECT_TRUE(WaitUntil(resultBoardShown)) << client.Stderr();
    // All seats' money from each screenshot: the result shows only for a while, and one shot
    // after another for each seat would outlast it on a loaded machine.
    std::vector<int> seats;
    std::vector<std::array<int, 4>> moneyBoxes;
    for (int s = 0; s < 6; ++s) {
        if (Int32At(start, Game2CStartGamePacketDataHDM::kSeatState + 4 * s) == 0) continue;
        const int pos = (s - me + 6) % 6;
        const LayoutPoint p3 = layout.seatLayout[pos].points[3];
        const LayoutPoint p8 = layout.seatLayout[pos].points[8];
        seats.push_back(s);
        moneyBoxes.push_back(pos <= 3 ? std::array{p3.x - 98, p8.y + 2, 94, 12}
                                      : std::array{p8.x - 2, p8.y, 94, 12});
    }
    std::set<int> moneyShown;
    WaitUntil(
        [&] {
            const std::vector<desktop_test::ScreenPart> parts = ScreenShots(moneyBoxes);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const auto& rgb = parts[i].rgb;
                if (std::count(rgb.begin(), rgb.end(), 0xFFFFFFu) > 10) moneyShown.insert(seats[i]);
            }
            return moneyShown.size() == seats.size();
        },
        std::chrono::seconds(15));
    for (int s : seats) EXPECT_EQ(moneyShown.count(s), 1u) << "seat " << s;

    // Chat: Enter opens the edit, the text goes out with Enter: {int32 0, text, NUL}.
    Key("Return");
    RunTool({xdotool, "type", "nice hand"});
    Key("Return");
    EXPECT_TRUE(WaitUntil([&] {
        for (const std::string& b : Sent(PID_C2GAME_REQUEST_CHAT)) {
            if (b ==
                "00000000"
                "6e6963652068616e64"
                "00")
                return true;
        }
        return false;
    })) << client.Stderr();

    // The next hand: keypad 3 folds when the turn comes.
    ASSERT_TRUE(
        RepeatUntil([&] { KeypadKey(3); }, [&] { return !BetsSent(table_codes::kBetDie).empty(); }))
        << client.Stderr();

    // The exit button (one click: a second would cancel the reservation): the leave goes out,
    // reserved during the hand and sent at its end, as the 4-byte request, and the lobby
    // comes back.
    Click(kExit);
    ASSERT_TRUE(WaitUntil([&] { return !Sent(PID_C2GAME_REQUEST_EXIT_ROOM).empty(); }))
        << client.Stderr();
    const std::string leave = Sent(PID_C2GAME_REQUEST_EXIT_ROOM).front();
    EXPECT_EQ(leave.size(), 8u);
    EXPECT_EQ(leave.substr(0, 4), "0000");
    EXPECT_TRUE(WaitUntil([&] { return !Received(PID_GAME2C_RESPOND_EXIT_ROOM).empty(); }));
    // The lobby's options button on the background's gold frame.
    EXPECT_TRUE(WaitUntil([&] { return PixelAt(735, 20) == "D8B25A"; }, std::chrono::seconds(10)))
        << PixelAt(735, 20);
    EXPECT_TRUE(client.Running());
    const std::string err = client.Stderr();
    EXPECT_EQ(err.find("is not defined"), std::string::npos) << err;
}

}  // namespace
