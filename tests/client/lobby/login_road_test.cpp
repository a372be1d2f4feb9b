// The start-up road after the server address answer: the second connection, the login and
// loading pop-ups, and what each outcome makes of the client.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/net/client_socket.h"
#include "core_fixture.h"
#include "screen_fakes.h"

namespace {

constexpr int kWaitMs = 5000;

// Stands in for the real pop-ups: it notes the order in which they are run, returns the result the
// test has set, and offers a hook for what should happen meanwhile.
struct FakePopUps : CPopUpLink {
    bool loggedIn = true;
    bool loaded = true;
    std::vector<std::string> runs;
    std::function<void()> duringLogin;
    std::function<void()> duringLoading;
    void ShowGameMessage(const char* text) override { runs.push_back(std::string("box ") + text); }
    bool RunLoginPopUp() override {
        // Noted before the hook runs, so the order is right even if the hook causes further calls.
        runs.emplace_back("login");
        if (duringLogin) duringLogin();
        return loggedIn;
    }
    bool RunLoadingPopUp() override {
        runs.emplace_back("loading");
        if (duringLoading) duringLoading();
        return loaded;
    }
};

// Takes the socket notice off the queue; false when none comes in time.
bool TakeSocketNotice() {
    // Messages that lie before the notice are thrown away, so a test must not rely on them
    // afterwards. The search gives up after kWaitMs.
    const std::uint32_t start = plat::tickCount();
    while (plat::elapsed(start, plat::tickCount()) < kWaitMs) {
        plat::Message m;
        while (plat::peekMessage(m, true)) {
            if (m.message == WM_CLIENT_SOCKET) return true;
        }
        // Gives the socket's side time to post the notice instead of spinning on an empty queue.
        plat::sleepMs(1);
    }
    return false;
}

class LoginRoad : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        core.SetPopUps(&popUps);
        core.SetLobby(&lobby);
    }
    // The core holds pointers to members of this fixture, so they are taken back before the base
    // class tears the core down.
    void TearDown() override {
        core.SetPopUps(nullptr);
        core.SetLobby(nullptr);
        CoreFixture::TearDown();
    }
    // Empties the queue up to the quit message, or wholly if there is none, so a second call would
    // not find the same message again.
    bool QuitPosted() {
        plat::Message m;
        while (plat::peekMessage(m, true)) {
            if (m.message == plat::WM_QUIT) return true;
        }
        return false;
    }

    // The server the client is sent on to after the address answer.
    ScriptedPeer second;
    FakePopUps popUps;
    RecordingLobby lobby;
};

struct RoadCase {
    const char* name;
    bool loggedIn;
    bool loaded;
    std::vector<std::string> runs;
    bool entersGame;
    friend void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoginRoadOutcome : public LoginRoad, public testing::WithParamInterface<RoadCase> {};

// Reconnect runs both pop-ups before it returns, so the results can be read straight after it.
// Entering the game and quitting must exclude each other.
TEST_P(LoginRoadOutcome, EntersTheGameOnlyWhenBothPopUpsSucceedAndQuitsOtherwise) {
    const RoadCase& c = GetParam();
    popUps.loggedIn = c.loggedIn;
    popUps.loaded = c.loaded;
    core.Reconnect("127.0.0.1", second.port());
    EXPECT_TRUE(second.WaitForConnections(1));
    EXPECT_EQ(popUps.runs, c.runs);
    EXPECT_EQ(lobby.gamesEntered, c.entersGame ? 1 : 0);
    EXPECT_EQ(QuitPosted(), !c.entersGame);
    // A client that ends before the lobby never shows its main window.
    EXPECT_FALSE(mainWnd.isVisible());
}

// With the login closed "loaded" is still true, which shows that the loading pop-up is not run at
// all in that case.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoginRoadOutcome,
    testing::Values(RoadCase{"LoggedInAndLoaded", true, true, {"login", "loading"}, true},
                    RoadCase{"LoginClosed", false, true, {"login"}, false},
                    RoadCase{"LoadingFailed", true, false, {"login", "loading"}, false}),
    [](const testing::TestParamInfo<RoadCase>& info) { return info.param.name; });

// The port comes from a peer that is destroyed at the end of the inner block, so nobody listens
// there. The box is the one entry in the list: the login was not run.
TEST_F(LoginRoad, AServerThatCannotBeReachedSaysSoAndQuitsWithoutTheLogin) {
    std::uint16_t closedPort;
    {
        ScriptedPeer gone;
        closedPort = gone.port();
    }
    core.Reconnect("127.0.0.1", closedPort);
    EXPECT_EQ(popUps.runs, std::vector<std::string>{
                               "box You can't connect to the server.\nPlease try again later."});
    EXPECT_TRUE(QuitPosted());
}

// The first notice is used up during the login while its packet stays unread. No more data is
// sent, so a notice found during the loading must have been posted anew.
TEST_F(LoginRoad, PacketsThatCameDuringTheLoginAreAnnouncedAgainBeforeTheLoading) {
    bool noticedDuringLoading = false;
    popUps.duringLogin = [&] {
        ASSERT_TRUE(second.WaitForConnections(1));
        second.Send(0, FramePacket(PID_S2C_NOTIFY_VERSION_CHECK, {0}));
        // A modal loop other than the login's own takes the notice and leaves the data.
        ASSERT_TRUE(TakeSocketNotice());
    };
    popUps.duringLoading = [&] { noticedDuringLoading = TakeSocketNotice(); };
    core.Reconnect("127.0.0.1", second.port());
    EXPECT_TRUE(noticedDuringLoading);
}

}  // namespace
