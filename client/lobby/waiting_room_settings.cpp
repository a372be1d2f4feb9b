#include "lobby/waiting_room.h"

void CWaitingRoom::LoadSettings() {}
