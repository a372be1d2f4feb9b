/*
 * Carries bytes from the connection to the handlers: OnBytes feeds the intake, Dispatch picks the
 * handler from the port's table, and Send queues the answer. The user ID that the login handler
 * stores marks the session as logged in, names it in the packet log and tells OnEnd whether there
 * is a login to undo.
 */
#include "devserver/session.h"

#include "core/net/packet.h"
#include "devserver/accounts.h"
#include "devserver/server_log.h"

Session::Session(int number, const HandlerTable& handlers, ServerContext& context)
    : Connection(number), m_handlers(handlers), m_context(context) {}

void Session::OnBytes(const unsigned char* data, std::size_t size) {
    if (Ending()) return;
    m_intake.Feed(data, size);
    ReceivedPacket packet;
    for (;;) {
        switch (m_intake.Next(packet)) {
            case PacketIntake::Result::NeedMore:
                return;
            case PacketIntake::Result::Packet:
                Dispatch(packet);
                // A handler may have ended the session; what follows is not taken.
                if (Ending()) return;
                break;
            case PacketIntake::Result::Broken:
                ServerLog(
                    "connection %d: packet length %u is not 16 to %d; the stream is lost, "
                    "closing",
                    Number(), m_intake.BrokenLength(), kMaxPacketSize);
                CloseNow();
                return;
        }
    }
}

void Session::Dispatch(const ReceivedPacket& packet) {
    // Logged before the checks, so unknown and short packets appear too. A first login request is
    // logged under an empty ID, as its handler has not run yet.
    m_context.packetLog.Received(m_userId, packet.id, packet.body.data(), packet.body.size());
    const PacketHandler* handler = m_handlers.Find(packet.id);
    if (handler == nullptr) {
        ServerLog("connection %d: unknown packet %u (%d body bytes) on the %s port; ignored",
                  Number(), packet.id, packet.BodyLength(), m_handlers.PortName());
        return;
    }
    // Handlers read fields at fixed offsets and rely on this minimum; a longer body is let
    // through.
    if (packet.BodyLength() < handler->minimumBody) {
        ServerLog("connection %d: %s dropped: body of %d bytes, at least %d expected", Number(),
                  handler->name, packet.BodyLength(), handler->minimumBody);
        return;
    }
    handler->handle(*this, packet);
}

void Session::OnEnd() {
    if (!LoggedIn()) return;
    m_context.lobby.OnSessionEnd(*this);
    m_context.accounts.LogOut(m_userId);
    ServerLog("connection %d: '%s' is off line", Number(), LogText(m_userId).c_str());
    // Cleared last, because the calls above still need the ID. A second OnEnd then finds nobody
    // logged in and does nothing.
    m_userId.clear();
}

void Session::Send(std::uint32_t id, const void* body, std::size_t size) {
    m_context.packetLog.Sent(m_userId, id, body, size);
    unsigned char header[kPacketHeaderSize] = {};
    // The length counts the header too: a body of 8 bytes gives 24. The header bytes after the ID
    // stay zero.
    WritePacketU32(header, static_cast<std::uint32_t>(kPacketHeaderSize + size));
    WritePacketU32(header + 4, id);
    Queue(header, sizeof header);
    if (size > 0) Queue(body, size);
}
