#pragma once
#include <cstdint>

#include "devserver/handler_table.h"
#include "devserver/lobby/lobby_config.h"
#include "devserver/server_context.h"

// Opens the tournament and the match games that the lobby configuration has, on the context's
// lobby and tables; `speed`, when above 0, overrides the clock factor of both.
void OpenGameModes(ServerContext& context, const LobbyConfig& config, std::uint64_t seed,
                   int speed);

// The requests of the tournament and the match games.
void AddGameModeHandlers(HandlerTable& table);
