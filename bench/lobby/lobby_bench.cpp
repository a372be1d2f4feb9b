// A lobby frame with full tables (300 users, 50 rooms, 100 chat rows), drawn, executed and
// presented headless with the data tree's art: every frame redrawn whole, as after a list
// refresh, and the steady frame where nothing changed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/display/ddraw_screen.h"
#include "core/display/image_manager.h"
#include "core/net/packet_ids.h"
#include "core/widgets/ui_list_view.h"
#include "lobby/waiting_room.h"

namespace {

constexpr int kRooms = 50;
constexpr int kUsers = 300;
constexpr int kChatRows = 100;
constexpr int kHeaderBytes = 8;

std::vector<char> RoomListBody() {
    // The records fill all but the last four bytes, which stay zero.
    std::vector<char> body(kRooms * sizeof(CRoomListInfo) + 4);
    for (int i = 0; i < kRooms; ++i) {
        CRoomListInfo room{};
        room.m_Room.m_nRoomNo = i + 1;
        room.m_Room.m_nRoomID = 1000 + i;
        room.m_Room.m_nBaseStake = 1000 * (i + 1);
        std::snprintf(room.m_Room.m_szTitle, sizeof room.m_Room.m_szTitle, "Table %d, all welcome",
                      i + 1);
        room.m_Room.m_Status = i % 3 == 0 ? 0x05 : 0x03;
        // Gives 0 to 6 players, never more than the six seats set below.
        room.m_Room.m_nPlayer = static_cast<std::int8_t>(i % 7);
        room.m_Room.m_nSeat = 6;
        room.m_Room.m_nMaxObserver = 3;
        room.m_Room.m_RoomMoney = 100000LL * (i + 1);
        // Copied as bytes because a char buffer promises no alignment for the record type.
        std::memcpy(body.data() + i * sizeof room, &room, sizeof room);
    }
    return body;
}

std::vector<char> UserListBody() {
    std::vector<char> body(kUsers * sizeof(CWaitingPlayer));
    for (int i = 0; i < kUsers; ++i) {
        CWaitingPlayer user{};
        user.m_nUserNo = i + 1;
        std::snprintf(user.m_szID, sizeof user.m_szID, "player%03d", i);
        user.m_nGrade = static_cast<std::int8_t>(1 + i % 10);
        user.m_nAvatar = static_cast<std::uint8_t>(i % 16);
        // Every fourth user sits in a room, the others get 0. User index 52 gives 1 + 52 % 50 = 3,
        // so the number always matches one of the 50 listed rooms.
        user.m_nRoomNo = static_cast<std::int8_t>(i % 4 == 0 ? 1 + i % kRooms : 0);
        // The LL is needed: for the last user the product is 3,703,703,400, beyond a 32-bit int.
        user.m_Money = 12345678LL * (i + 1);
        std::memcpy(body.data() + i * sizeof user, &user, sizeof user);
    }
    return body;
}

// A lobby filled through its own packet handler and chat call, then checked. The members are
// destroyed in reverse order, so the room goes before the images and the screen it was set up
// with.
struct LobbyScene {
    CDDrawScreen screen;
    CImageManager images;
    CWaitingRoom room;
    // Which table could not be filled, or null.
    const char* notFull = "the lobby's pictures";

    LobbyScene() {
        // Replaces a value from the environment, so the run uses the directory compiled in. It is
        // set before any picture is loaded.
        setenv("CORVANTILE_PROGRAM_DIR", CORVANTILE_PROGRAM_DIR, 1);
        screen.CreateDirectDraw();
        screen.SetPresenter(plat::createHeadlessPresenter());
        screen.SetMode(0, 1, 1024, 768, 0);
        screen.CreateTextLayer();
        images.Create(&screen, 144, 96, 2500, 500);
        // The global is in place before the room creates its controls and loads its pictures.
        gImageManager = &images;
        room.Create();
        // Leaving here keeps the initial notFull text, so the failure is reported as missing
        // pictures.
        if (!room.LoadWaitingRoomImages()) return;
        room.ShowRoomList(false);
        const std::vector<char> rooms = RoomListBody();
        // The length counts the 8 header bytes, although the pointer starts at the body behind
        // them.
        room.OnRecvClientPacket(PID_GAME2C_RESPOND_ROOM_LIST,
                                static_cast<int>(rooms.size()) + kHeaderBytes, rooms.data());
        const std::vector<char> users = UserListBody();
        room.OnRecvClientPacket(PID_GAME2C_RESPOND_WAITING_PLAYER,
                                static_cast<int>(users.size()) + kHeaderBytes, users.data());
        char line[96];
        for (int i = 0; i < kChatRows; ++i) {
            std::snprintf(line, sizeof line, "player%03d :        good luck at table %d", i, i);
            room.AddChatLine(line, 0xFF524D52);
        }
        if (room.GetRoomCount() != kRooms) {
            notFull = "the room list";
        } else if (room.GetUserCount() != kUsers) {
            // For the chat, finding row 99 is enough to show that at least 100 rows exist.
            notFull = "the user list";
        } else if (room.GetChatList()->GetRow(kChatRows - 1) == nullptr) {
            notFull = "the chat list";
        } else {
            notFull = nullptr;
        }
    }
    ~LobbyScene() {
        // The controls go first, while the global image manager is still set.
        room.DestroyControls();
        gImageManager = nullptr;
    }

    // Drawing comes before ExecuteCommands, and Present last, so that each pass shows its own
    // frame. Without the forced redraw, the screen may skip what has not changed.
    void Frame(bool redraw) {
        if (redraw) screen.ForceRedraw(2);
        room.DrawWaitingRoom();
        screen.UpdateWindowRects();
        screen.ExecuteCommands();
        screen.Present();
    }
};

void Run(benchmark::State& state, bool redraw) {
    LobbyScene scene;
    // A lobby that is only partly filled would draw less and look faster, so the run is reported
    // as an error instead of timed.
    if (scene.notFull != nullptr) {
        state.SkipWithError((std::string(scene.notFull) + " could not be filled").c_str());
        return;
    }
    for (auto _ : state) scene.Frame(redraw);
}

void LobbyFrameRedrawn(benchmark::State& state) {
    Run(state, true);
}
void LobbyFrameSteady(benchmark::State& state) {
    Run(state, false);
}

BENCHMARK(LobbyFrameRedrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(LobbyFrameSteady)->Unit(benchmark::kMillisecond);

}  // namespace
