#pragma once
#include "devserver/handler_table.h"

// The game port's lobby requests: records, channels, room and user lists, room joins, chat.
void AddLobbyHandlers(HandlerTable& table);
