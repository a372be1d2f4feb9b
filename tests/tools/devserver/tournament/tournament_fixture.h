/*
 * Sets up a lobby with an open channel and a tournament channel and lets a test play the clients
 * against it. Open configures accounts, lobby, tables and handlers and has to come before LogIn,
 * whose packets those handlers answer. After that Feed hands a session the bytes of a packet, Run
 * moves the clock, and Take empties the outbox and splits it into packets. Sessions and tables
 * share one context, and the tables' clock reads the fixture's own time, so a test need not wait
 * in real time.
 */
#pragma once
// A lobby with a tournament channel, its sessions fed bytes directly and its tables run on the
// test's clock.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "devserver/game_modes.h"
#include "devserver/lobby/lobby.h"
#include "devserver/lobby/lobby_handlers.h"
#include "devserver/server_context.h"
#include "devserver/session.h"
#include "devserver/startup_handlers.h"
#include "devserver/table/table_handlers.h"
#include "lobby_fixture.h"

// Tournament packet ids as numbers.
inline constexpr std::uint32_t kTournamentJoin = 6301000;
inline constexpr std::uint32_t kChooseDealerRequest = 6301001;
inline constexpr std::uint32_t kTournamentEnter = 6301002;
inline constexpr std::uint32_t kMergeAnswer = 6301003;
inline constexpr std::uint32_t kReady = 6301006;
inline constexpr std::uint32_t kTournamentJoinAnswer = 6302000;
inline constexpr std::uint32_t kChooseDealer = 6302002;
inline constexpr std::uint32_t kChipBoard = 6302003;
inline constexpr std::uint32_t kMergedStatus = 6302005;
inline constexpr std::uint32_t kPrize = 6302006;
inline constexpr std::uint32_t kTournamentStatus = 6302007;
inline constexpr std::uint32_t kMergeRequest = 6302008;
inline constexpr std::uint32_t kTournamentWinner = 6302010;
inline constexpr std::uint32_t kAdvancement = 1000007;
inline constexpr std::uint32_t kFinalResult = 1000008;
inline constexpr std::uint32_t kStartRequest = 6010000;
inline constexpr std::uint32_t kHandStart = 6110001;
inline constexpr std::uint32_t kHandResult = 6110005;

class TournamentLobby : public testing::Test {
protected:
    struct Packet {
        std::uint32_t id;
        Bytes body;
    };

    // The lobby with its tournament line.
    void Open(const std::string& tournamentLine, BotPlan plan = BotPlan::Styles) {
        // Players start with 100000, so a test that pays a fee of 1000 expects 99000 afterwards.
        const std::string lobby =
            "money 100000\nmoney poor 30\nchannel 1 100 - Open\nchannel 9 100 tournament Cup\n" +
            tournamentLine + "\n";
        std::string error;
        std::optional<LobbyConfig> config = LobbyConfig::Parse(lobby, error);
        ASSERT_TRUE(config) << error;
        context.accounts = AccountBook::Open();
        context.lobby.Configure(*config);
        TableSettings settings;
        // Fixed, and handed to the game modes below as well, to keep runs repeatable.
        settings.seed = 21;
        settings.botThinkMs = 300;
        settings.botPlan = plan;
        settings.botPauseMs = 1000;
        context.tables.Configure(settings);
        // Reads `now` at each call, so a test can move the time after Open.
        context.tables.SetClock([this] { return now; });
        context.lobby.SetTableFactory(
            [this](Room& room) { return context.tables.Make(room, context.lobby); });
        OpenGameModes(context, *config, settings.seed, 0);
        AddLoginHandlers(handlers);
        AddLobbyHandlers(handlers);
        AddTableHandlers(handlers);
        AddGameModeHandlers(handlers);
        context.tables.Tick();
    }

    // Logged in and in channel 1, with what it was sent so far read.
    Session& LogIn(const std::string& id) {
        // Numbers sessions from 1. The unique_ptr keeps a returned reference good while later
        // log-ins grow the deque.
        sessions.push_back(
            std::make_unique<Session>(static_cast<int>(sessions.size()) + 1, handlers, context));
        Session& session = *sessions.back();
        Feed(session, kLoginRequest, LoginBody(id, "pw"));
        Feed(session, kJoinRequest, JoinBody(1, 1, 0));
        Take(session);
        return session;
    }
    void Feed(Session& session, std::uint32_t id, const Bytes& body = {}) {
        const Bytes bytes = PacketBytes(id, body);
        session.OnBytes(bytes.data(), bytes.size());
    }
    static std::vector<Packet> Take(Session& session) {
        std::vector<Packet> packets;
        const Bytes bytes = session.Outbox();
        session.TakeSent(bytes.size());
        // The length word counts the 16-byte header: a length of 28 means a 12-byte body in bytes
        // 16 to 27, and the next packet begins at 28.
        for (std::size_t at = 0; at + 16 <= bytes.size();) {
            const std::uint32_t length = WordAt(bytes, at);
            packets.push_back({WordAt(bytes, at + 4),
                               Bytes(bytes.begin() + at + 16, bytes.begin() + at + length)});
            at += length;
        }
        return packets;
    }
    // The ids of the packets, those of the lobby lists left out.
    static std::vector<std::uint32_t> Ids(const std::vector<Packet>& packets) {
        std::vector<std::uint32_t> ids;
        for (const Packet& p : packets) {
            if (p.id != kRoomListAnswer && p.id != kUserListAnswer) ids.push_back(p.id);
        }
        return ids;
    }
    // The first match, or null. The pointer goes into `packets`, so the vector must outlive its
    // use.
    static const Packet* Find(const std::vector<Packet>& packets, std::uint32_t id) {
        for (const Packet& p : packets) {
            if (p.id == id) return &p;
        }
        return nullptr;
    }
    // The state a tournament status body names.
    static int StateIn(const Packet* status) {
        // The state is the last of nine bytes; -1 stands for a missing packet or another size, so
        // a comparison fails instead of reading past the end.
        return status == nullptr || status->body.size() != 9 ? -1 : status->body[8];
    }
    // Ticks first and then advances by 50: Run(100) ticks at +0 and +50 and leaves the clock at
    // +100, where the next Run ticks. Run(120) ends at +150.
    void Run(TableTime ms) {
        for (TableTime end = now + ms; now < end; now += 50) context.tables.Tick();
    }
    LobbyPlayer& PlayerOf(Session& session) { return *context.lobby.FindPlayer(session); }

    // Declared before the sessions, which are built on the context and the handlers and so have to
    // be destroyed first.
    ServerContext context;
    HandlerTable handlers{"game"};
    std::deque<std::unique_ptr<Session>> sessions;
    TableTime now = 0;
};
