/*
 * Sets up the development server and runs its event loop. The constructor fills the handler
 * tables, Open loads the accounts and the lobby and then starts listening on three loopback ports,
 * and Run hands control to the loop. Open must succeed before Run, because it adds the ports to
 * the loop. Sessions share one context, which holds the accounts, lobby, tables and packet log.
 */
#include "devserver/dev_server.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "devserver/game_modes.h"
#include "devserver/http_connection.h"
#include "devserver/lobby/lobby_handlers.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/startup_handlers.h"
#include "devserver/table/table_handlers.h"
#include "platform/socket_listener.h"

DevServer::DevServer(ServerOptions options) : m_options(std::move(options)) {
    AddAddressPortHandlers(m_addressHandlers);
    AddLoginHandlers(m_gameHandlers);
    AddLobbyHandlers(m_gameHandlers);
    AddTableHandlers(m_gameHandlers);
    AddGameModeHandlers(m_gameHandlers);
    // The loop calls this and gets Tick's result back. The lambda holds this, so the server must
    // stay at the same address while the loop can call it.
    m_loop.SetTicker([this] { return m_context.tables.Tick(); });
}

bool DevServer::Open() {
    if (m_options.open) {
        m_context.accounts = AccountBook::Open();
    } else {
        std::string error;
        std::optional<AccountBook> book = AccountBook::Load(m_options.accountsFile, error);
        if (!book) {
            ServerLog("%s", error.c_str());
            return false;
        }
        m_context.accounts = std::move(*book);
    }
    m_context.oldVersion = m_options.oldVersion;
    // The accounts and the lobby are in place before the first port opens, so a session can't meet
    // a half-filled context.
    if (!OpenLobby()) return false;
    // Builds a connection factory for one handler table. The table is held by reference and is a
    // member of the server, so game and address sessions differ just in the table they are given.
    auto session = [this](const HandlerTable& handlers) {
        return [this, &handlers](int number) -> std::unique_ptr<Connection> {
            return std::make_unique<Session>(number, handlers, m_context);
        };
    };
    auto http = [](int number) -> std::unique_ptr<Connection> {
        return std::make_unique<HttpConnection>(number);
    };
    // Stops at the first port that fails. Listen writes the port really bound into m_ports, which
    // the log line and the port file then use.
    if (!Listen("game", m_options.gamePort, m_ports.game, session(m_gameHandlers)) ||
        !Listen("address", m_options.addressPort, m_ports.address, session(m_addressHandlers)) ||
        !Listen("http", m_options.httpPort, m_ports.http, http)) {
        return false;
    }
    m_context.gamePort = m_ports.game;
    ServerLog("listening on 127.0.0.1: address port %u, game port %u, http port %u (%s)",
              m_ports.address, m_ports.game, m_ports.http,
              m_options.open ? "open mode" : m_options.accountsFile.c_str());
    return m_options.portFile.empty() || WritePortFile();
}

bool DevServer::OpenLobby() {
    // The demo lobby serves when no lobby file is named; a named file that fails to load ends the
    // start instead of falling back to it.
    LobbyConfig config = LobbyConfig::Demo();
    if (!m_options.lobbyFile.empty()) {
        std::string error;
        std::optional<LobbyConfig> loaded = LobbyConfig::Load(m_options.lobbyFile, error);
        if (!loaded) {
            ServerLog("%s", error.c_str());
            return false;
        }
        config = std::move(*loaded);
    }
    m_context.lobby.Configure(config);
    m_context.tables.Configure(m_options.tables);
    if (!m_options.handTraceFile.empty() && !m_context.tables.OpenTrace(m_options.handTraceFile)) {
        ServerLog("cannot write the hand trace %s", m_options.handTraceFile.c_str());
        return false;
    }
    // The factory needs the lobby as well as the tables, and is set before the game modes are
    // opened on the same context.
    m_context.lobby.SetTableFactory(
        [this](Room& room) { return m_context.tables.Make(room, m_context.lobby); });
    OpenGameModes(m_context, config, m_options.tables.seed, m_options.modeSpeed);
    if (!m_options.packetLogFile.empty() && !m_context.packetLog.Open(m_options.packetLogFile)) {
        ServerLog("cannot write the packet log %s", m_options.packetLogFile.c_str());
        return false;
    }
    return true;
}

bool DevServer::Listen(const char* name, std::uint16_t port, std::uint16_t& bound,
                       ConnectionFactory make) {
    plat::SocketListener listener;
    if (!listener.listenLoopback(port)) {
        ServerLog("cannot listen on the %s port %u (error %d)", name, port,
                  listener.lastErrorNumber());
        return false;
    }
    // The port is read before the listener is moved into the loop, as the local object should not
    // be asked afterwards.
    bound = listener.port();
    m_loop.AddPort(name, std::move(listener), std::move(make));
    return true;
}

bool DevServer::WritePortFile() const {
    // Written whole under another name first, so that a reader never sees half of it.
    const std::filesystem::path target = m_options.portFile;
    // The part file lies beside the target, so the rename stays within one directory and replaces
    // the name in one step.
    std::filesystem::path part = target;
    part += ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        out << "address-port " << m_ports.address << "\ngame-port " << m_ports.game
            << "\nhttp-port " << m_ports.http << "\n";
        // Flushing here brings a write error, such as a full disk, to light before the rename; the
        // block's end then closes the file.
        if (!out.flush()) {
            ServerLog("cannot write %s", part.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, target, error);
    if (error) {
        ServerLog("cannot write %s: %s", target.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

bool DevServer::Run() {
    ServerLog("ready");
    bool ok = m_loop.Run();
    ServerLog("stopped");
    return ok;
}
