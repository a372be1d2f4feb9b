#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/client_core.h"
#include "core/main_wnd.h"
#include "core/message_hook.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/socket.h"
#include "scripted_peer.h"

// A client core with a hidden main window whose connection is one end of a local stream; the
// test plays the server on the other end. Message boxes are recorded, not shown.
class CoreFixture : public testing::Test {
protected:
    void SetUp() override {
        plat::resetMessageQueue();
        gScreenState = 0;
        gFrameFaultCount = 0;
        plat::setMessageBoxHandler([this](std::string_view text) {
            shown.emplace_back(text);
            statesWhenShown.push_back(gScreenState);
        });
        ASSERT_TRUE(mainWnd.CreateMainWindow());
        core.SetMainWnd(&mainWnd);
        gClientCore = &core;
        ASSERT_TRUE(core.InitStep1());
        NewConnection();
    }
    // A fresh connection, as after a reconnect; what was shown is forgotten.
    void NewConnection() {
        plat::Socket clientEnd;
        ASSERT_TRUE(plat::Socket::createPair(clientEnd, server));
        core.GetSocket().Attach(std::move(clientEnd), mainWnd.handle());
        plat::resetMessageQueue();
        shown.clear();
        quitPosted = false;
    }
    void TearDown() override {
        gClientCore = nullptr;
        gScreenState = 0;
        gFrameFaultCount = 0;
        plat::setMessageBoxHandler(nullptr);
        plat::resetMessageQueue();
    }

    void ServerSends(const Bytes& bytes) {
        ASSERT_EQ(server.send(bytes.data(), bytes.size()),
                  static_cast<std::ptrdiff_t>(bytes.size()));
    }
    // Everything the client has sent so far.
    Bytes ServerReceives() {
        server.setNonBlocking(true);
        Bytes out;
        std::uint8_t buffer[4096];
        for (std::ptrdiff_t n; (n = server.receive(buffer, sizeof buffer)) > 0;) {
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }
    // Runs the client's loop body (dispatch, then the hook) until nothing has come for a while.
    void PumpMessages(std::uint32_t quietMs = 30) {
        std::uint32_t quietSince = plat::tickCount();
        while (plat::elapsed(quietSince, plat::tickCount()) < quietMs) {
            plat::Message m;
            if (plat::peekMessage(m, true)) {
                if (m.message == plat::WM_QUIT) {
                    quitPosted = true;
                    continue;
                }
                plat::dispatchMessage(m);
                ClientMessageHook(m);
                quietSince = plat::tickCount();
            } else {
                plat::sleepMs(1);
            }
        }
    }

    CMainWnd mainWnd;
    CClientCore core;
    plat::Socket server;
    std::vector<std::string> shown;
    std::vector<int> statesWhenShown;
    bool quitPosted = false;
};
