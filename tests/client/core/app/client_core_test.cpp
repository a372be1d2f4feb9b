/*
 * Runs whole frames of the client core against a table that can throw or start a nested frame,
 * then checks what the core sends, shows and posts. The fixture hands that table to the core and
 * sets the screen state to 2, so that OnFrame reaches the table. Packets are read back at the
 * server's end and quits from the message queue, and reading either one takes it away, so a later
 * empty read proves that nothing more was sent.
 */
#include "core/app/client_core.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "core/net/packet_ids.h"
#include "core_fixture.h"
#include "platform/timer.h"
#include "screen_fakes.h"

namespace {

struct FaultyTable : RecordingTable {
    int faultsLeft = 0;
    int frames = 0;
    std::function<void()> during;
    // The frame is counted and the hook runs before the throw, so a faulting frame still shows up
    // in the count.
    void OnFrame() override {
        ++frames;
        if (during) during();
        if (faultsLeft > 0) {
            --faultsLeft;
            throw std::runtime_error("table fault");
        }
    }
};

class ClientCore : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        core.SetTable(&table);
        gScreenState = 2;
    }
    FaultyTable table;
};

TEST_F(ClientCore, NineFaultsAreOnlyCountedAndTheTenthReportsOnce) {
    // A hundred faults are far more than the ten needed. The table would go on throwing if it were
    // still called, so a count that stays at 10 shows that quitting stopped the work.
    table.faultsLeft = 100;
    SetTraceMessage("##PACKET## last line %d", 42);
    for (int i = 0; i < 9; ++i) core.OnFrame();
    EXPECT_EQ(gFrameFaultCount, 9);
    EXPECT_TRUE(ServerReceives().empty());
    EXPECT_EQ(gScreenState, 2);

    core.OnFrame();
    // The report carries the trace as a fixed block of 512 bytes: the 23 characters of the
    // message, then zeros. The exit request goes out ahead of it.
    Bytes trace(512, 0);
    std::memcpy(trace.data(), "##PACKET## last line 42", 23);
    Bytes expected = FramePacket(PID_C2S_REQUEST_EXIT);
    Bytes report = FramePacket(PID_C2GAME_NOTIFY_CLIENT_ERROR, trace);
    expected.insert(expected.end(), report.begin(), report.end());
    EXPECT_EQ(ServerReceives(), expected);
    EXPECT_EQ(gScreenState, -1);
    EXPECT_EQ(shown,
              std::vector<std::string>{"Shutdown Corvantile client for client program problem."});
    // Already quitting while the box is open: frames it runs do no table work.
    EXPECT_EQ(statesWhenShown, std::vector<int>{-1});
    plat::Message m;
    ASSERT_TRUE(plat::peekMessage(m, true));
    EXPECT_EQ(m.message, plat::WM_QUIT);

    // Quitting: no more table work, no second report.
    core.OnFrame();
    EXPECT_EQ(table.frames, 10);
    EXPECT_TRUE(ServerReceives().empty());
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ClientCore, AFrameStartedInsideAFrameDoesNoScreenWork) {
    int nestedFrames = 0;
    table.during = [&] {
        // Just the first call nests, so a core without the guard fails the count instead of
        // recursing for ever. The second outer frame then shows that the guard is lifted again.
        if (nestedFrames++ == 0) core.OnFrame();
    };
    core.OnFrame();
    EXPECT_EQ(table.frames, 1);
    core.OnFrame();
    EXPECT_EQ(table.frames, 2);
}

TEST_F(ClientCore, TheTraceKeepsAtMost511BytesWithThePlayersId) {
    RecordingLobby lobby;
    lobby.ownId = "player01";
    SetTraceMessage("%s", std::string(600, 'x').c_str());
    EXPECT_EQ(std::strlen(core.GetLastTrace()), 511u);
    core.SetLobby(&lobby);
    SetTraceMessage("ClientReceivePakcetFunc : %d", 7);
    EXPECT_STREQ(core.GetLastTrace(), "ClientReceivePakcetFunc : 7player01");
    // The id is cut to fit: 505 characters leave room for 6 more before the limit of 511, so
    // "player01" ends as "player".
    SetTraceMessage("%s", std::string(505, 'y').c_str());
    EXPECT_EQ(std::string(core.GetLastTrace()), std::string(505, 'y') + "player");
    // The lobby is a local, so the core must let go of it before it is destroyed.
    core.SetLobby(nullptr);
}

TEST_F(ClientCore, QuitClientSendsTheExitRequestAndPostsTheQuit) {
    QuitClient();
    EXPECT_EQ(ServerReceives(), FramePacket(PID_C2S_REQUEST_EXIT));
    EXPECT_EQ(gScreenState, -1);
    plat::Message m;
    ASSERT_TRUE(plat::peekMessage(m, true));
    EXPECT_EQ(m.message, plat::WM_QUIT);
}

TEST_F(ClientCore, ALoginTimeOutWithNoLoginPopUpIsIgnoredAndTheTimerStops) {
    StartClientTimer(TIMER_LOGIN_TIMEOUT);
    ClientTimerProc(mainWnd.handle(), plat::WM_TIMER, TIMER_LOGIN_TIMEOUT, 0);
    // killTimer returns false because the handler has already stopped the timer.
    EXPECT_FALSE(plat::killTimer(mainWnd.handle(), TIMER_LOGIN_TIMEOUT));
}

}  // namespace
