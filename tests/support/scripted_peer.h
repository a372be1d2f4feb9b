#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The bytes of one framed packet: total length, id, 0, 0, body (all little-endian).
Bytes FramePacket(std::uint32_t id, const Bytes& body = {});
Bytes LittleEndian32(std::uint32_t value);

// A game server for tests: listens on 127.0.0.1 on a port of the system's choosing, accepts
// any number of connections, reads framed packets and answers them from a script. Everything
// it receives is kept, packet by packet and as raw bytes per connection.
class ScriptedPeer {
public:
    struct Packet {
        int connection;  // 0 for the first accepted connection, and so on
        std::uint32_t id;
        Bytes body;
    };
    // Bytes to send back on the same connection (may be several packets, or none).
    using Reply = std::function<Bytes(const Packet&)>;

    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    std::uint16_t port() const { return m_port; }

    // The answer to every later packet with this id.
    void OnPacket(std::uint32_t id, Reply reply);
    // Bytes sent to a connection as soon as it is accepted.
    void OnConnect(std::function<Bytes(int connection)> greeting);

    bool WaitForConnections(int count, int timeoutMs = 5000);
    bool WaitForPackets(std::size_t count, int timeoutMs = 5000);
    // Waits until a connection has been closed by the other side.
    bool WaitForHangUp(int connection, int timeoutMs = 5000);

    std::vector<Packet> Packets() const;
    Bytes RawBytes(int connection) const;
    int Connections() const;
    void Send(int connection, const Bytes& bytes);
    void CloseConnection(int connection);
    // Closes with a reset (SO_LINGER 0) instead of an orderly shutdown.
    void ResetConnection(int connection);
    // Sends `bytes` over and over, without pause, until the other side is gone or the peer
    // ends.
    void Flood(int connection, Bytes bytes);

private:
    struct Connection {
        int fd;
        Bytes received;
        std::size_t parsed = 0;
        bool hungUp = false;
    };
    void Serve();
    void ReadFrom(int index);
    void FloodLoop(int connection, const Bytes& bytes);
    template <class Pred>
    bool WaitUntil(int timeoutMs, Pred pred) const;

    int m_listenFd = -1;
    int m_wakeFds[2] = {-1, -1};
    std::uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Connection> m_connections;
    std::vector<Packet> m_packets;
    std::map<std::uint32_t, Reply> m_replies;
    std::function<Bytes(int)> m_greeting;
    bool m_stop = false;
    std::thread m_thread;
    std::vector<std::thread> m_floods;
};
