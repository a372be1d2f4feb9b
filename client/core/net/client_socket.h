#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/net/packet.h"
#include "platform/message_queue.h"
#include "platform/socket.h"

// The notice the game-server connection posts to the main window (FD_READ, FD_CLOSE).
inline constexpr std::uint32_t WM_CLIENT_SOCKET = plat::WM_USER + 1;

// The one connection to a game server: connects, registers the main window for the socket
// notices, sends whole packets and receives at most one packet per call.
class CClientSocket {
public:
    // How long a send may wait for the system to take bytes before the connection counts as
    // broken.
    static constexpr int kSendStallLimitMs = 10000;

    // Opens the stream to a server; false when it cannot, with `socket` invalid when the system
    // gave no socket at all. Tests and fuzzers give one that never touches the network.
    using Connector = std::function<bool(plat::Socket& socket, const char* address, int port)>;
    static bool ConnectTcp(plat::Socket& socket, const char* address, int port);

    CClientSocket();
    virtual ~CClientSocket();
    CClientSocket(const CClientSocket&) = delete;
    CClientSocket& operator=(const CClientSocket&) = delete;

    int Startup();
    int Cleanup();
    int Connect(plat::WindowHandle window, const char* address, int port);
    // Takes over an already connected stream, as Connect does after connecting.
    int Attach(plat::Socket socket, plat::WindowHandle window);
    void RestoreSocketWindow(plat::WindowHandle window);
    int Close();
    // The peer has closed: as Close, but the next send reports the connection error, as a send
    // on the lost connection would.
    int CloseByPeer();
    int BuildPacket(std::uint32_t packetId, const void* body, int bodyLength);
    int SendPacket(std::uint32_t packetId, const void* body, int bodyLength);
    int ReceivePacket();
    // The next readable notice waits until the message loop has had its turn.
    void DeferReadNotice() { m_Socket.deferReadNotice(); }

    void SetSendStallLimit(int milliseconds) { m_nSendStallLimitMs = milliseconds; }
    void SetConnector(Connector connector) { m_Connector = std::move(connector); }

    const CPacket& GetReceivePacket() const { return m_RecvPacket; }
    bool IsConnected() const { return m_bConnected != 0; }
    // The value WM_CLIENT_SOCKET carries in wParam for this connection.
    plat::WParam GetSocketId() const { return m_Socket.id(); }

private:
    void OnConnectionError();
    void ResetReceiveState();

    plat::Socket m_Socket;
    CPacket m_SendPacket{CPacket::kSend};
    CPacket m_RecvPacket{CPacket::kReceive};
    int m_nSendLength = 0;
    std::array<unsigned char, kMaxPacketSize> m_RecvBuffer{};
    int m_nExpectedLength = 0;
    int m_nReceivedCount = 0;
    int m_bConnected = 0;
    int m_bLost = 0;
    int m_nSendStallLimitMs = kSendStallLimitMs;
    Connector m_Connector = ConnectTcp;
};
