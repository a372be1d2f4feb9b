/*
 * Runs one TCP connection whose packets start with their own total length in four bytes. Connect
 * opens the stream and passes it to Attach, which registers a window for read and close notices.
 * ReceivePacket keeps a partial packet in m_RecvBuffer between calls, while SendPacket loops until
 * the whole packet is handed over. m_bConnected and m_bLost decide whether either may touch the
 * socket, and a hard failure in either goes through OnConnectionError, which posts the quit
 * message.
 */
#include "core/net/client_socket.h"

#include <utility>

#include "core/app/client_core.h"
#include "platform/trace.h"

namespace {

constexpr const char* kCannotConnect = "You can't connect to the server.\nPlease try again later.";
constexpr const char* kConnectionErrors = "There are connection errors.\nThe game will end now.";
constexpr int kKernelReceiveBuffer = 20000;

}  // namespace

CClientSocket::CClientSocket() = default;

CClientSocket::~CClientSocket() = default;

int CClientSocket::Startup() {
    // POSIX sockets need no start; the packets exist from construction.
    return 1;
}

int CClientSocket::Cleanup() {
    Close();
    return 1;
}

bool CClientSocket::ConnectTcp(plat::Socket& socket, const char* address, int port) {
    socket = plat::Socket::createTcp();
    // The port is checked before the cast, which would turn 65536 into 0. A bad address or port
    // still leaves a valid socket, so Connect reports it like a refused connection.
    return socket.valid() && address != nullptr && port > 0 && port <= 65535 &&
           socket.connect(address, static_cast<std::uint16_t>(port));
}

int CClientSocket::Connect(plat::WindowHandle window, const char* address, int port) {
    plat::Socket socket;
    if (!m_Connector(socket, address, port)) {
        // Without any socket the failure is returned with no message; m_Socket is left as it was.
        if (!socket.valid()) return 0;
        plat::trace("connect to %s:%d failed", address != nullptr ? address : "", port);
        m_Socket = std::move(socket);
        ShowGameMessage(nullptr, kCannotConnect);
        return 0;
    }
    return Attach(std::move(socket), window);
}

int CClientSocket::Attach(plat::Socket socket, plat::WindowHandle window) {
    m_Socket = std::move(socket);
    // Bytes counted for an earlier stream would otherwise be joined to the first packet of this
    // one.
    ResetReceiveState();
    m_bConnected = 1;
    m_bLost = 0;
    if (!m_Socket.selectAsync(window, WM_CLIENT_SOCKET, plat::FD_READ | plat::FD_CLOSE)) {
        ShowGameMessage(nullptr, kCannotConnect);
        QuitClient();
    }
    m_Socket.setKeepAlive(true);
    return m_Socket.setReceiveBufferSize(kKernelReceiveBuffer) ? 1 : 0;
}

void CClientSocket::RestoreSocketWindow(plat::WindowHandle window) {
    if (!m_Socket.selectAsync(window, WM_CLIENT_SOCKET, plat::FD_READ | plat::FD_CLOSE)) {
        SetTraceMessage("RestoreSocketWindow()에서 에러");
    }
}

int CClientSocket::Close() {
    // A closed connection keeps nothing: no flag that lets sends through, no half packet.
    m_bConnected = 0;
    m_bLost = 0;
    ResetReceiveState();
    return m_Socket.close() ? 1 : 0;
}

int CClientSocket::CloseByPeer() {
    int closed = Close();
    // Set after Close, which clears m_bLost.
    m_bLost = 1;
    return closed;
}

void CClientSocket::ResetReceiveState() {
    m_nExpectedLength = 0;
    m_nReceivedCount = 0;
}

int CClientSocket::BuildPacket(std::uint32_t packetId, const void* body, int bodyLength) {
    if (m_SendPacket.Build(packetId, body, bodyLength) == 0) return 0;
    m_nSendLength = m_SendPacket.GetLength();
    return 1;
}

void CClientSocket::OnConnectionError() {
    // Later sends and receives of this connection stay silent: the error is shown once.
    m_bConnected = 0;
    m_bLost = 0;
    ResetReceiveState();
    gScreenState = -1;
    ShowGameMessage(nullptr, kConnectionErrors);
    plat::postQuitMessage(0);
}

int CClientSocket::SendPacket(std::uint32_t packetId, const void* body, int bodyLength) {
    if (BuildPacket(packetId, body, bodyLength) == 0) return 0;
    // Tested before m_bConnected, which CloseByPeer has already cleared: the other order would
    // return 0 without reporting the lost connection.
    if (m_bLost != 0) {
        plat::trace("send of packet %u on a connection the server has closed", packetId);
        OnConnectionError();
        return 0;
    }
    if (m_bConnected == 0) return 0;
    const unsigned char* data = m_SendPacket.GetSendBuffer();
    int sent = 0;
    while (sent < m_nSendLength) {
        std::ptrdiff_t n =
            m_Socket.send(data + sent, static_cast<std::size_t>(m_nSendLength - sent));
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n == 0) return 0;
        // A full system buffer is not an error. The limit applies to each wait, not to the whole
        // packet, so a slow send that keeps progressing may take longer.
        if (m_Socket.lastError() == plat::SocketError::WouldBlock &&
            m_Socket.waitWritable(m_nSendStallLimitMs)) {
            continue;
        }
        plat::trace("send of packet %u failed after %d of %d bytes", packetId, sent, m_nSendLength);
        OnConnectionError();
        return 0;
    }
    return 1;
}

int CClientSocket::ReceivePacket() {
    if (m_bConnected == 0) return 0;
    // Nothing outstanding means a new packet, which starts with its length field; otherwise the
    // call resumes the one in progress.
    if (m_nExpectedLength - m_nReceivedCount <= 0) {
        m_nExpectedLength = 4;
        m_nReceivedCount = 0;
    }
    for (;;) {
        std::ptrdiff_t n =
            m_Socket.receive(m_RecvBuffer.data() + m_nReceivedCount,
                             static_cast<std::size_t>(m_nExpectedLength - m_nReceivedCount));
        if (n == 0) return 0;
        if (n < 0) {
            // On WouldBlock both counts stay, so the next call continues at the same byte.
            if (m_Socket.lastError() != plat::SocketError::WouldBlock) OnConnectionError();
            return 0;
        }
        m_nReceivedCount += static_cast<int>(n);
        if (m_nReceivedCount < m_nExpectedLength) continue;
        if (m_nExpectedLength == 4) {
            std::uint32_t total = ReadPacketU32(m_RecvBuffer.data());
            // The upper bound keeps the following reads inside m_RecvBuffer.
            if (total < static_cast<std::uint32_t>(kPacketHeaderSize) ||
                total > static_cast<std::uint32_t>(kMaxPacketSize)) {
                plat::trace("received packet length %u: the stream cannot be framed", total);
                OnConnectionError();
                return 0;
            }
            // The total includes the four bytes already read, so m_nReceivedCount is not reset:
            // for a total of 100, 96 more are awaited.
            m_nExpectedLength = static_cast<int>(total);
            continue;
        }
        int total = m_nExpectedLength;
        // Resetting before Parse makes the next call start a new packet whatever Parse returns;
        // the length is saved first because the reset zeroes it.
        ResetReceiveState();
        return m_RecvPacket.Parse(total, m_RecvBuffer.data());
    }
}
