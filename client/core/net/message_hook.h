#pragma once
#include "platform/message_queue.h"

// Sees every message the client's loop dispatched: keys go to the current screen, socket
// notices become received packets, and a closed connection ends the client.
plat::LResult ClientMessageHook(const plat::Message& message);

// Registers the main window for the socket notices again, so that data that arrived while a
// modal pop-up ran is announced anew.
void RestoreMainSocketWindow();
