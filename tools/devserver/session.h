#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "devserver/connection.h"
#include "devserver/handler_table.h"
#include "devserver/packet_intake.h"
#include "devserver/server_context.h"

// One client connection on a packet port: cuts the stream into packets, hands each to its
// port's handler and keeps what the handlers learn about the client (who logged in).
class Session : public Connection {
public:
    Session(int number, const HandlerTable& handlers, ServerContext& context);

    void OnBytes(const unsigned char* data, std::size_t size) override;
    // Takes the player out of the lobby and lets the logged-in ID log in again.
    void OnEnd() override;

    // Queues one packet: the 16-byte header, then `size` bytes of `body`.
    void Send(std::uint32_t id, const void* body, std::size_t size);
    // Ends the session once every queued byte has gone out.
    void Finish() { CloseWhenSent(); }

    ServerContext& Context() { return m_context; }
    bool LoggedIn() const { return !m_userId.empty(); }
    const std::string& UserId() const { return m_userId; }
    void SetUserId(std::string id) { m_userId = std::move(id); }
    // The account number of the login; the lobby's user number.
    std::int32_t UserNo() const { return m_userNo; }
    void SetUserNo(std::int32_t userNo) { m_userNo = userNo; }

private:
    void Dispatch(const ReceivedPacket& packet);

    const HandlerTable& m_handlers;
    ServerContext& m_context;
    PacketIntake m_intake;
    std::string m_userId;
    std::int32_t m_userNo = 0;
};
