#pragma once
#include <cstddef>
#include <vector>

// One accepted connection as the event loop sees it: bytes come in, bytes wait to go out, and
// the connection says when it is to be closed.
class Connection {
public:
    explicit Connection(int number) : m_number(number) {}
    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    virtual void OnBytes(const unsigned char* data, std::size_t size) = 0;
    // Called once when the connection ends, whoever ended it.
    virtual void OnEnd() {}

    // The connection's number in the log.
    int Number() const { return m_number; }
    const std::vector<unsigned char>& Outbox() const { return m_outbox; }
    void TakeSent(std::size_t size);
    bool ShouldClose() const { return m_closeNow || (m_closeWhenSent && m_outbox.empty()); }
    // Nothing more is taken from the peer once the connection is ending.
    bool Ending() const { return m_closeNow || m_closeWhenSent; }

    // A peer that does not read its answers is cut off once this much waits for it.
    static constexpr std::size_t kMaxOutbox = 256 * 1024;

protected:
    void Queue(const void* data, std::size_t size);
    void CloseWhenSent() { m_closeWhenSent = true; }
    void CloseNow() { m_closeNow = true; }

private:
    int m_number;
    std::vector<unsigned char> m_outbox;
    bool m_closeWhenSent = false;
    bool m_closeNow = false;
};
