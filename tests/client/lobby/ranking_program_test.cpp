// Real clients, headless and driven through their main windows, against the development
// server: the ranking and its double click, reports from the lobby's button and from the user
// menu into the server's report log, the exit
// question, the refill of a player with no money, the recharge page opened through a
// recording xdg-open with its buy link, and a screenshot with its notices. The wire is read
// from the server's packet log.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/display/text_layer.h"
#include "dev_server_runner.h"
#include "dialog_driver.h"
#include "driven_login.h"
#include "frame_text.h"
#include "jpeg_decode.h"
#include "lobby/popups/recharge_url.h"
#include "platform/bmp_decode.h"
#include "platform/file_bytes.h"
#include "platform/virtual_keys.h"
#include "program_runner.h"
#include "temp_folder.h"
#include "two_screens_fixture.h"

namespace {

constexpr plat::Point kRankingButton{977, 148};
constexpr plat::Point kRechargeButton{977, 220};
constexpr plat::Point kExitButton{1000, 19};
constexpr plat::Point kScreenshotButton{858, 21};
constexpr plat::Point kReportButton{501, 738};
// The search area for the player's own money, tight around one line of text: it is 214 pixels wide
// and 13 high. The recharge test looks in it for "$ 2,000,000" in kOwnMoneyRgb, so both the place
// and the colour have to match.
constexpr plat::Rect kOwnMoney{738, 691, 952, 704};
constexpr std::uint32_t kOwnMoneyRgb = 0xF21D60;
constexpr std::uint32_t kNoticeRgb = 0x467DF1;
constexpr int kUserMenu = 162;
// Centred pop-ups: the ranking is 392 x 440, the report 353 x 345.
constexpr plat::Point kRankingAt{(1024 - 392) / 2, (768 - 440) / 2};
// Integer division drops the half pixel: 671 / 2 gives 335 and 423 / 2 gives 211. Clicks inside
// the pop-up are added to this corner, so a change of the pop-up's size moves every such click.
constexpr plat::Point kReportAt{(1024 - 353) / 2, (768 - 345) / 2};

using Bytes = std::vector<std::uint8_t>;

// One HTTP/1.0 GET on the loopback port: the status line and the body.
struct HttpReply {
    std::string status;
    std::string body;
};
// Yields nothing when the socket, the connection or the sending fails, and also when the reply has
// no blank line after its headers. The failures all leave reply empty, so the one check at the end
// covers them, and the descriptor is closed on each path that opened it.
std::optional<HttpReply> Get(std::uint16_t port, const std::string& target) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return std::nullopt;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        // A partial send counts as a failure: no reply is read and the result is empty.
        if (::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            // The length of the body is not taken from the headers. The end of the connection
            // marks it, so the loop reads until recv returns 0, or a negative value on an error.
            for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
                reply.append(buffer, n);
        }
    }
    ::close(fd);
    // Both searches find the first match, so a blank line inside the body does no harm. The 4
    // added below skips the CR LF CR LF itself, and an empty body gives an empty string.
    const std::size_t lineEnd = reply.find("\r\n");
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    if (lineEnd == std::string::npos || bodyStart == std::string::npos) return std::nullopt;
    return HttpReply{reply.substr(0, lineEnd), reply.substr(bodyStart + 4)};
}

// Turns a link as it stands in an HTML attribute back into one that can be requested:
// "?A=1&amp;B=2" becomes "?A=1&B=2". No other entity is translated.
std::string Unescaped(std::string text) {
    for (std::size_t at; (at = text.find("&amp;")) != std::string::npos;) text.replace(at, 5, "&");
    return text;
}

using two_screens::kChatRows;
using two_screens::kListGrey;
using two_screens::kUserRows;
using two_screens::kWaitMs;
using Client = two_screens::ScreenClient;

class RankingProgram : public testing::Test {
protected:
    // Prepares what the programs read at their start: the lobby file goes before the server, and
    // the changed environment before client A is launched by the test. Only A gets the recording
    // xdg-open, so the recharge button has to be pressed there.
    void SetUp() override {
        const std::string lobbyFile = (folder.path() / "lobby").string();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the server is told its name. Carol's zero balance is what the refill test
        // depends on.
        std::ofstream(lobbyFile) << "server Test\n"
                                    "channel 1 300 - Test Channel | For the test\n"
                                    "room 1 100 - Table one\n"
                                    "money carol 0\n"
                                    "refill 5000 2\n";
        ASSERT_TRUE(StartDevServer(server, folder.path(),
                                   {"--open", "--lobby", lobbyFile, "--bots", "0", "--packet-log",
                                    packetLog.string(), "--report-log", reportLog.string()},
                                   ports, kWaitMs))
            << server.Stderr();
        // The desktop's browser is a script that writes down what it was handed.
        const std::filesystem::path bin = folder.path() / "bin";
        std::filesystem::create_directories(bin);
        // The script writes the argument count and then one argument per line into a .part file,
        // and renames it last. The record therefore appears complete under its final name, and
        // Recorded() can take its existence as the sign that it is ready.
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\n"
                                           "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; }"
                                           " > \"$XDG_OPEN_RECORD.part\"\n"
                                           "mv \"$XDG_OPEN_RECORD.part\" \"$XDG_OPEN_RECORD\"\n";
        // Without the execute permission the search through PATH would not run this script.
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // The script's folder comes first so that it is found before an installed xdg-open. The
        // old PATH stays behind it because the script itself needs mv.
        a.runner.SetEnvironment("PATH", bin.string() + ":" + (path != nullptr ? path : "/usr/bin"));
        a.runner.SetEnvironment("XDG_OPEN_RECORD", record.string());
        // Where() tries both weights, so both have to be loaded before the first frame is
        // searched.
        bold = CTextLayer::OpenDesktopFont(12, true);
        plain = CTextLayer::OpenDesktopFont(12, false);
        ASSERT_NE(bold, nullptr);
        ASSERT_NE(plain, nullptr);
    }
    // The clients are stopped before the server, so they do not see their connection drop while
    // still running. The loop covers both of them, also after a test that started only A.
    void TearDown() override {
        for (Client* c : {&a, &b}) {
            c->runner.Terminate();
            c->runner.WaitForExit(kWaitMs);
        }
        server.Terminate();
        server.WaitForExit(kWaitMs);
    }
    // The login's settings too: the file is written whole.
    std::map<std::string, std::string> Settings(const std::string& salt) {
        // The ports are known only after StartDevServer has filled the map, so this may be called
        // only after that. The salt is a parameter because the recharge test signs once with the
        // salt the server accepts and once with another.
        return {{"FirstServerAddress", "127.0.0.1"},
                {"FirstServerPort", std::to_string(ports["address-port"])},
                {"RechargePageAddress", "http://127.0.0.1:" + std::to_string(ports["http-port"]) +
                                            "/recharge/client/client_recharge.asp"},
                {"RechargeSalt", salt},
                {"CaptureFolder", capture.string()}};
    }
    // Logs in and waits for the lobby to list the player; the settings are read at each use
    // from then on.
    void LogIn(Client& client, const std::string& id) {
        // An ASSERT that fails in a helper leaves the helper only; the calling test goes on to its
        // next line.
        ASSERT_TRUE(client.StartAndLogIn(ports["address-port"], id, folder.path()))
            << client.runner.Stderr();
        // Written only after the login, which uses settings of its own. The recharge test
        // recomputes its digest with this same salt, so the two literals must stay equal.
        client.runner.WriteSettings(Settings("mqzvantilekr"));
        ASSERT_TRUE(client.FrameWhen(
            [&](const plat::DecodedImage& f) { return Shows(f, kUserRows, id, kListGrey); }));
    }
    // Reads the packet log as it is now, without waiting. It serves checks that something is
    // absent or has not grown; for a packet still on its way use LoggedWhen.
    std::vector<std::string> Logged(const std::string& direction, const std::string& account,
                                    const std::string& id) {
        return two_screens::LoggedBodies(packetLog, direction, account, id);
    }
    std::vector<std::string> LoggedWhen(const std::string& direction, const std::string& account,
                                        const std::string& id, std::size_t count) {
        return two_screens::LoggedBodiesWhen(packetLog, direction, account, id, count);
    }
    // The lines the recording xdg-open wrote, once it has run.
    std::vector<std::string> Recorded() {
        // Polls every 100 ms. When the time runs out the file cannot be opened and the result is
        // empty, which the callers notice by its size.
        for (int waited = 0; waited < kWaitMs; waited += 100) {
            if (std::filesystem::exists(record)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::vector<std::string> lines;
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Removed so that the next call waits for a new run of the script instead of reading the
        // old address again. The recharge test relies on this for its second click.
        std::filesystem::remove(record);
        return lines;
    }
    std::optional<plat::Point> Where(const plat::DecodedImage& frame, const plat::Rect& region,
                                     const std::string& text, std::uint32_t rgb) {
        // Text may be drawn in either weight and a match depends on the font, so bold is tried
        // first and plain only if bold is not found.
        if (auto at = FindText(frame, region, text, *bold, rgb)) return at;
        return FindText(frame, region, text, *plain, rgb);
    }
    bool Shows(const plat::DecodedImage& frame, const plat::Rect& region, const std::string& text,
               std::uint32_t rgb) {
        return Where(frame, region, text, rgb).has_value();
    }
    // In A's open report pop-up, which names bob: the description typed, attached with the
    // toggle, and sent with OK.
    void SendReportOnBob() {
        EXPECT_EQ(a.driver.Command("text 484 1062 he cheats", kWaitMs), "ok");
        // The toggle has no dialog command here, so it is clicked through the main window: 335 +
        // 160 and 211 + 280 give the point 495, 491. Left off, the toggle would make the report go
        // out with an empty description.
        a.Screen("click", {kReportAt.x + 160, kReportAt.y + 280});
        EXPECT_EQ(a.driver.Command("click 484 1", kWaitMs), "ok");
    }
    // The report log once it holds a whole report, within the time limit.
    Bytes LoggedReports() {
        Bytes written;
        // 1572 is the size of one report: 512 + 1024 + 33 and three zero bytes. Surplus bytes are
        // returned too, so a report logged twice by then fails the comparison, and after a timeout
        // the short content does.
        for (int waited = 0; waited < kWaitMs && written.size() < 1572; waited += 100) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream in(reportLog, std::ios::binary);
            // assign replaces the content of the previous round; appending would count the same
            // bytes again.
            written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return written;
    }
    // The report SendReportOnBob sends, written by hand: the description at 0, the (empty)
    // chat at 512, the ID at 1536.
    static Bytes ReportOnBob() {
        // The zeros supply the terminators and the padding, so only the visible characters are
        // copied in.
        Bytes want(1572, 0);
        const std::string description = "he cheats";
        std::copy(description.begin(), description.end(), want.begin());
        want[1536] = 'b';
        want[1537] = 'o';
        want[1538] = 'b';
        return want;
    }

    // Declared first because the paths below are built from it as the members are initialized in
    // order. It is also destroyed last, after the runners that use files in it.
    TempFolder folder;
    std::filesystem::path packetLog = folder.path() / "packets.log";
    std::filesystem::path reportLog = folder.path() / "reports.log";
    std::filesystem::path record = folder.path() / "xdg-open.txt";
    std::filesystem::path capture = folder.path() / "Capture";
    ProgramRunner server{"corvantile-devserver"};
    std::map<std::string, std::uint16_t> ports;
    std::unique_ptr<plat::RasterFont> bold;
    std::unique_ptr<plat::RasterFont> plain;
    Client a;
    Client b;
};

TEST_F(RankingProgram, TheRankingsDoubleClickAsksForThatRowsUser) {
    LogIn(a, "alice");
    LogIn(b, "bob");
    a.Screen("click", kRankingButton);
    EXPECT_EQ(LoggedWhen("in", "alice", "6500000", 1).size(), 1u) << "the ranking asked for";
    ASSERT_TRUE(a.driver.WaitFor("open 483 modal", kWaitMs));
    // alice and bob have the same money: alice's row first, bob's second.
    a.Screen("dblclick", {kRankingAt.x + 100, kRankingAt.y + 130});
    // The double click also closes the ranking, with result 1. Waiting for that shows that the
    // pop-up took the click.
    EXPECT_TRUE(a.driver.WaitFor("close 483 1", kWaitMs));
    const std::vector<std::string> asked = LoggedWhen("in", "alice", "1100005", 1);
    ASSERT_EQ(asked.size(), 1u);
    // The body in hexadecimal: 626f62 is "bob", and 58 zero digits are 29 zero bytes, which makes
    // a field of 32 bytes. Alice's row would have given her name instead.
    EXPECT_EQ(asked[0], "626f62" + std::string(58, '0'));
}

TEST_F(RankingProgram, AReportReachesTheReportLogByteForByte) {
    LogIn(a, "alice");
    a.Screen("click", kReportButton);
    ASSERT_TRUE(a.driver.WaitFor("open 484 modeless", kWaitMs));
    // Opened from the lobby's button the pop-up names nobody, so the ID is typed here. The user
    // menu's test leaves this step out and expects the same bytes.
    EXPECT_EQ(a.driver.Command("text 484 1086 bob", kWaitMs), "ok");
    SendReportOnBob();
    EXPECT_EQ(LoggedReports(), ReportOnBob());
}

TEST_F(RankingProgram, TheUserMenusReportReachesTheReportLogByteForByte) {
    LogIn(a, "alice");
    LogIn(b, "bob");
    // Bob's login waited for his own screen only. Alice's list may get him later, so her frame is
    // awaited before his row is looked up.
    const auto frame = a.FrameWhen(
        [&](const plat::DecodedImage& f) { return Shows(f, kUserRows, "bob", kListGrey); });
    ASSERT_TRUE(frame);
    const std::optional<plat::Point> bobRow = Where(*frame, kUserRows, "bob", kListGrey);
    ASSERT_TRUE(bobRow);
    // A few pixels in from where the name was found, so that the click falls on the row and not on
    // its edge.
    a.Screen("rclick", {bobRow->x + 4, bobRow->y + 4});
    ASSERT_TRUE(a.driver.WaitFor("open " + std::to_string(kUserMenu), kWaitMs));
    // Report is the last item: after View Info, the separator and Whisper.
    for (int vk : {plat::VK_DOWN, plat::VK_DOWN, plat::VK_DOWN, plat::VK_RETURN}) {
        EXPECT_EQ(a.driver.Command("screen key " + std::to_string(vk), kWaitMs), "ok");
    }
    ASSERT_TRUE(a.driver.WaitFor("close " + std::to_string(kUserMenu), kWaitMs));
    // The pop-up opens on the menu's user: bob is not typed.
    ASSERT_TRUE(a.driver.WaitFor("open 484 modeless", kWaitMs));
    SendReportOnBob();
    EXPECT_EQ(LoggedReports(), ReportOnBob());
}

TEST_F(RankingProgram, ExitCancelledKeepsTheClientAndConfirmedEndsItWithTheExitRequest) {
    LogIn(a, "alice");
    a.Screen("click", kExitButton);
    ASSERT_TRUE(a.driver.WaitFor("open 223 modal", kWaitMs));
    // Button 1006 cancels and closes the question with result 2; 1005, used further down, confirms
    // it.
    EXPECT_EQ(a.driver.Command("click 223 1006", kWaitMs), "ok");
    EXPECT_TRUE(a.driver.WaitFor("close 223 2", kWaitMs));
    // A frame can come only from a client that still answers, so it stands as proof that the
    // program goes on.
    EXPECT_TRUE(a.Frame().has_value()) << "still running";
    EXPECT_TRUE(Logged("in", "alice", "1100003").empty());
    // Past the double-click time: a second press there soon after the first is a double click.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    a.Screen("click", kExitButton);
    ASSERT_TRUE(a.driver.WaitFor("open 223 modal", kWaitMs));
    EXPECT_EQ(a.driver.Command("click 223 1005", kWaitMs), "ok");
    // Nothing terminates the client here: it has to end by itself, and with exit code 0. The
    // packet log is read with a wait afterwards, as the server may write the request later than
    // the client exits.
    ASSERT_TRUE(a.runner.WaitForExit(kWaitMs));
    EXPECT_EQ(a.runner.ExitCode(), 0) << a.runner.Stderr();
    EXPECT_EQ(LoggedWhen("in", "alice", "1100003", 1).size(), 1u);
}

TEST_F(RankingProgram, AnAccountWithNoMoneyGetsTheRefillFace) {
    // The refill comes with the first waiting room, before the lobby is drawn.
    ASSERT_TRUE(a.StartAndLogIn(ports["address-port"], "carol", folder.path()))
        << a.runner.Stderr();
    // The exit question opens under 223 as well, so the number does not tell which face is shown.
    // The picture is compared below for that reason.
    ASSERT_TRUE(a.driver.WaitFor("open 223 modal", kWaitMs));
    const std::string dump = (folder.path() / "refill.bmp").string();
    EXPECT_EQ(a.driver.Command("dump 223 " + dump, kWaitMs), "ok");
    const std::optional<plat::DecodedImage> face = ReadFrameDump(dump);
    const std::optional<plat::DecodedImage> art =
        ReadFrameDump(std::filesystem::path(CORVANTILE_PROGRAM_DIR) / "c_image" /
                      "WaitingRoomPopUp" / "Refill_Back.bmp");
    ASSERT_TRUE(face && art);
    // The title band is the refill background's own.
    int differing = 0;
    // Rows 0 to 33 over the full width of the art, compared without tolerance since both are
    // bitmaps. Each image is indexed with its own width, so the two need not be equally wide.
    for (int y = 0; y < 34; ++y) {
        for (int x = 0; x < art->width; ++x) {
            differing += face->pixels[y * face->width + x] != art->pixels[y * art->width + x];
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(LoggedWhen("out", "carol", "6100011", 1).size(), 1u);
    EXPECT_EQ(a.driver.Command("click 223 1005", kWaitMs), "ok");
    EXPECT_TRUE(a.driver.WaitFor("close 223 1", kWaitMs));
}

TEST_F(RankingProgram, TheRechargePageOpensSignedInTheBrowserAndItsBuyLinkCredits) {
    LogIn(a, "alice");
    a.Screen("click", kRechargeButton);
    const std::vector<std::string> handed = Recorded();
    // The script writes the count and then each argument on its own line. Two lines thus mean that
    // the whole address, with its ampersands, arrived as a single argument.
    ASSERT_EQ(handed.size(), 2u) << "the count and one argument";
    EXPECT_EQ(handed[0], "1");
    const std::string& url = handed[1];
    const std::string page = Settings("")["RechargePageAddress"] + "?UserAccount=1&TimeStamp=";
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    ASSERT_EQ(url.rfind(page, 0), 0u) << url;
    // The time is taken from the address itself, up to the next ampersand, as the test cannot know
    // it beforehand. The digest is then computed again from it and compared with the one in the
    // address.
    const std::string time = url.substr(page.size(), url.find('&', page.size()) - page.size());
    EXPECT_EQ(url,
              page + time + "&Str=" + RechargeDigest("alice", std::stoi(time), "mqzvantilekr"));

    const std::string target = url.substr(url.find("/recharge/"));
    std::optional<HttpReply> reply = Get(ports["http-port"], target);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, "HTTP/1.0 200 OK");
    const std::size_t href = reply->body.find("href=\"");
    // The 6 below is the length of href=" and the value runs to the next quotation mark. The first
    // link on the page is taken as the buy link.
    ASSERT_NE(href, std::string::npos) << reply->body;
    const std::string link =
        Unescaped(reply->body.substr(href + 6, reply->body.find('"', href + 6) - href - 6));
    reply = Get(ports["http-port"], link);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, "HTTP/1.0 200 OK");
    EXPECT_EQ(LoggedWhen("out", "alice", "6502001", 1).size(), 1u) << "BUY_CHIP on the wire";
    // The credit reaches the running client through the server's packet, with no new login, so the
    // new sum has to appear in the lobby as drawn.
    auto frame = a.FrameWhen([&](const plat::DecodedImage& f) {
        return Shows(f, kOwnMoney, "$ 2,000,000", kOwnMoneyRgb);
    });
    EXPECT_TRUE(frame && Shows(*frame, kOwnMoney, "$ 2,000,000", kOwnMoneyRgb));

    // Signed with another salt, the page and its buy link are refused and nothing is credited.
    a.runner.WriteSettings(Settings("abcdefghijkl"));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // no double click
    a.Screen("click", kRechargeButton);
    const std::vector<std::string> wrong = Recorded();
    ASSERT_EQ(wrong.size(), 2u);
    const std::string wrongTarget = wrong[1].substr(wrong[1].find("/recharge/"));
    reply = Get(ports["http-port"], wrongTarget);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, "HTTP/1.0 403 Forbidden");
    // The refused page offers no link to follow, so the buy address is put together by hand from
    // the same wrongly signed query.
    reply = Get(ports["http-port"],
                "/recharge/client/buy_chip.asp" + wrongTarget.substr(wrongTarget.find('?')));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, "HTTP/1.0 403 Forbidden");
    // An absence cannot be waited for, so a mistaken credit gets 300 ms to show up. The count must
    // then still be 1, from the first purchase.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Logged("out", "alice", "6502001").size(), 1u);
    frame = a.Frame();
    EXPECT_TRUE(frame && Shows(*frame, kOwnMoney, "$ 2,000,000", kOwnMoneyRgb));
}

TEST_F(RankingProgram, AScreenshotIsTheFrameAndItsNoticesFollowInTheChat) {
    LogIn(a, "alice");
    // The pointer is moved off the buttons used in these tests before the reference frame is
    // taken, so none of them is drawn there as if under the pointer.
    a.Screen("move", {300, 400});
    const std::optional<plat::DecodedImage> before = a.Frame();
    ASSERT_TRUE(before);
    a.Screen("click", kScreenshotButton);
    std::filesystem::path shot;
    for (int waited = 0; waited < kWaitMs && shot.empty(); waited += 100) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The capture folder may not exist before the first screenshot. With the error code the
        // iterator is simply empty then, where the other form would throw.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(capture, error)) {
            if (entry.path().extension() == ".jpg") shot = entry.path();
        }
    }
    ASSERT_FALSE(shot.empty());
    const std::optional<DecodedJpeg> jpeg = DecodeJpegFile(shot);
    ASSERT_TRUE(jpeg);
    ASSERT_EQ(jpeg->width, 1024);
    ASSERT_EQ(jpeg->height, 768);
    // Within JPEG tolerance of the frame outside the chat, which the notices change, and the
    // pressed button: sharp glyph edges ring a little, so a few pixels may stray.
    int compared = 0;
    int far = 0;
    // Every second pixel in both directions is enough: 512 x 384 gives 196,608 samples before the
    // exclusions.
    for (int y = 0; y < 768; y += 2) {
        for (int x = 0; x < 1024; x += 2) {
            if (kChatRows.contains({x, y}) || (x >= 800 && y < 40)) continue;
            ++compared;
            far += !NearColor(jpeg->Rgb(x, y), before->pixels[y * 1024 + x], 48);
        }
    }
    // Fewer than one in a hundred may stray: with 150,000 compared, 1,499 pass and 1,500 fail. The
    // multiplication keeps this in whole numbers.
    EXPECT_LT(far * 100, compared) << far << " of " << compared << " pixels compared";
    const std::string name = shot.filename().string();
    auto frame = a.FrameWhen([&](const plat::DecodedImage& f) {
        return Shows(f, kChatRows, "[Notify] Filename : " + name, kNoticeRgb);
    });
    ASSERT_TRUE(frame);
    for (const std::string& line :
         {std::string("[Notify] Screenshot has saved."), "[Notify] Filename : " + name}) {
        EXPECT_TRUE(Shows(*frame, kChatRows, line, kNoticeRgb)) << line;
    }
    // Only the label is looked for, since the path after it depends on the temporary folder.
    EXPECT_TRUE(Shows(*frame, kChatRows, "[Notify] Save Path : ", kNoticeRgb));
}

}  // namespace
