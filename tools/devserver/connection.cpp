/*
 * Holds output in sending order: Queue appends at the back, TakeSent drops sent bytes from the
 * front.
 */
#include "devserver/connection.h"

#include "devserver/server_log.h"

void Connection::TakeSent(std::size_t size) {
    if (size >= m_outbox.size()) {
        m_outbox.clear();
        return;
    }
    m_outbox.erase(m_outbox.begin(), m_outbox.begin() + static_cast<std::ptrdiff_t>(size));
}

void Connection::Queue(const void* data, std::size_t size) {
    if (m_closeNow) return;
    // Exactly 262144 waiting bytes are still accepted; one more closes the connection and the new
    // data is dropped.
    if (m_outbox.size() + size > kMaxOutbox) {
        ServerLog("connection %d: %zu bytes wait unread; closing it", m_number, m_outbox.size());
        CloseNow();
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_outbox.insert(m_outbox.end(), bytes, bytes + size);
}
