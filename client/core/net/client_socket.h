#pragma once
#include <array>
#include <cstdint>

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
    int BuildPacket(std::uint32_t packetId, const void* body, int bodyLength);
    int SendPacket(std::uint32_t packetId, const void* body, int bodyLength);
    int ReceivePacket();

    void SetSendStallLimit(int milliseconds) { m_nSendStallLimitMs = milliseconds; }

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
    int m_nSendStallLimitMs = kSendStallLimitMs;
};
