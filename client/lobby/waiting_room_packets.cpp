#include "lobby/waiting_room.h"

void CWaitingRoom::OnRecvClientPacket(std::uint32_t, int, const char*) {}
void CWaitingRoom::OnRecvRoomList(const char*, int) {}
void CWaitingRoom::OnRecvOtherUserInfo(const char*) {}
void CWaitingRoom::OnRecvGame2RespondBuyChip(const char*) {}
void CWaitingRoom::OnMainSelChange(CUIListRow*, bool) {}
