// Any packets the waiting room's dispatcher is handed: a run of [id pick, mode, length, body]
// records, each body in a buffer of exactly its length (seeds/ holds runs that reach the
// ranking, another user's record and the refill). Message boxes and the exit and result
// pop-ups are answered at once, the ranking picks its first filled row, and every request goes
// to one end of a local stream nobody reads.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "lobby/popups/exit_popup.h"
#include "lobby/popups/ranking_popup.h"
#include "lobby/waiting_room.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/socket.h"

namespace {

constexpr std::uint32_t kLobbyIds[] = {
    PID_S2C_RESPOND_USER_INFO,
    PID_S2C_RESPOND_CHANNEL_LIST,
    PID_S2C_RESPOND_OTHER_USER_INFO,
    PID_S2C_RESPOND_INVITE_ACCEPT,
    PID_S2C_NOTIFY_TOURNAMENT_ADVANCE,
    PID_S2C_NOTIFY_TOURNAMENT_RESULT,
    PID_S2C_NOTIFY_VERSION_CHECK,
    PID_GAME2C_NOTIFY_IMPOSSIBLE,
    PID_GAME2C_RESPOND_JOIN,
    PID_GAME2C_RESPOND_EXIT_CH,
    PID_GAME2C_RESPOND_WAITING_PLAYER,
    PID_GAME2C_RESPOND_ROOM_LIST,
    PID_GAME2C_NOTIFY_CHAT,
    PID_GAME2C_RESPOND_REFILL,
    PID_GAME2C_UNNAMED_6100013,
    PID_GAME2C_PROVIDE_GAME_STATUS_HDM,
    PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM,
    PID_GAME2C_RESPOND_TOURNAMENT_JOIN,
    PID_GAME2C_NOTIFY_TOURNAMENT_PRIZE,
    PID_GAME2C_NOTIFY_TOURNAMENT_STATUS,
    PID_GAME2C_NOTIFY_MATCH_GAME_STATUS,
    PID_GAME2C_RESPOND_RANKING,
    PID_GAME2C_RESPOND_BUY_CHIP,
};
constexpr std::size_t kIdCount = sizeof kLobbyIds / sizeof kLobbyIds[0];

struct Harness {
    CClientCore core;
    CWaitingRoom lobby;
    plat::Socket server;
};

// Built once: making the display and the lobby's controls costs far more than a run.
Harness& Made() {
    // Never destroyed: the platform's own statics may be gone by the time it would be.
    static Harness& harness = *[] {
        plat::setMessageBoxHandler([](std::string_view) {});
        SetExitPopUpRunner([](CExitPopUp&) {
            SetBusy(false);
            return plat::IDCANCEL;
        });
        SetRankingPopUpRunner([](CRankingPopUp& popUp) {
            for (int row = 0; row < CRankingData::kRows; ++row) {
                if (!popUp.IsFilledRow(row)) continue;
                popUp.OnLButtonDblClk({100, 100 + 25 * row});
                return plat::IDOK;
            }
            return plat::IDCANCEL;
        });
        auto* made = new Harness();
        gClientCore = &made->core;
        made->core.InitStep1();
        made->core.SetLobby(&made->lobby);
        made->lobby.Create();
        return made;
    }();
    return harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = Made();
    plat::Socket clientEnd;
    if (!plat::Socket::createPair(clientEnd, h.server)) return 0;
    h.core.GetSocket().Attach(std::move(clientEnd), 0);
    h.server.setNonBlocking(true);
    h.lobby.OnEnterGame();
    std::size_t at = 0;
    while (at + 4 <= size) {
        const std::uint8_t pick = data[at];
        const std::uint8_t mode = data[at + 1];
        const std::size_t length = data[at + 2] | (static_cast<std::size_t>(data[at + 3]) << 8);
        at += 4;
        const std::size_t taken = length < size - at ? length : size - at;
        std::vector<char> body(data + at, data + at + taken);
        at += taken;
        // Now and then the lobby is in another mode, at a table or on its way back.
        if (mode & 0x01) h.lobby.ShowChannelList();
        if (mode & 0x02) h.lobby.ShowRoomList(false);
        h.lobby.SetReturnPending((mode & 0x04) != 0);
        gScreenState = (mode & 0x08) != 0 ? 2 : 3;
        const std::uint32_t id = pick < 0xF0 ? kLobbyIds[pick % kIdCount] : pick;
        static char none;
        const char* bytes = body.empty() ? &none : body.data();
        h.lobby.OnRecvClientPacket(id, static_cast<int>(body.size()) + 8, bytes);
        if (mode & 0x10) h.lobby.OnRecvRoomList(bytes, static_cast<int>(body.size()));
        std::uint8_t drain[4096];
        while (h.server.receive(drain, sizeof drain) > 0) {
        }
    }
    // What one input leaves behind: its connection, the screen state, posted messages.
    h.core.GetSocket().Close();
    h.lobby.SetReturnPending(false);
    gScreenState = 0;
    plat::resetMessageQueue();
    h.core.SetLastTrace("");
    return 0;
}
