// Minimal chat lines, invitations and tournament messages of the lobby until they land.
#include "lobby/waiting_room.h"

void CWaitingRoom::OnRecvChat(const char*, int, const char*) {}

void CWaitingRoom::AddChatLine(const char*, std::uint32_t) {}

void CWaitingRoom::OnChatRefused(int, int) {}

void CWaitingRoom::OnRecvInviteAccept(const char*, int) {}

void CWaitingRoom::OnRecvTournamentJoin(const char*, int) {}

void CWaitingRoom::OnRecvTournamentStatus(const char*, int) {}

void CWaitingRoom::OnRecvTournamentPrize(const char*, int) {}

void CWaitingRoom::OnRecvMatchGameStatus(const char*, int) {}

void CWaitingRoom::RunTournamentState(int, bool) {}
