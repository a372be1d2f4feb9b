/*
 * Passes the rule's calls on to the client's globals, with fallbacks while the socket, core or
 * lobby is not there.
 */
#include "table/rule/client_table_service.h"

#include "core/app/client_core.h"
#include "platform/clock.h"

int CClientTableService::SendPacket(std::uint32_t packetId, const void* body, int bodyLength) {
    if (gClientSocket == nullptr) return -1;
    return gClientSocket->SendPacket(packetId, body, bodyLength);
}

std::uint32_t CClientTableService::FrameTime() const {
    // Cut to 32 bits, so the value can wrap.
    return static_cast<std::uint32_t>(GetFrameTime());
}

std::uint32_t CClientTableService::SystemTime() const {
    return plat::tickCount();
}

void CClientTableService::Trace(const char* text) {
    // Passed through "%s" so that a percent sign in the text is not read as a format.
    SetTraceMessage("%s", text);
}

const char* CClientTableService::OwnUserId() const {
    if (gClientCore == nullptr || gClientCore->GetLobby() == nullptr) return "";
    const char* id = gClientCore->GetLobby()->GetOwnUserId();
    return id != nullptr ? id : "";
}
