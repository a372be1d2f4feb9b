#pragma once
#include "devserver/handler_table.h"

// The address port: which game server to use.
void AddAddressPortHandlers(HandlerTable& table);
// The game port's start-up road: login, keep-alive and exit.
void AddLoginHandlers(HandlerTable& table);
