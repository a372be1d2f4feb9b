#pragma once

class HandlerTable;

// The table requests of the game port: start, deal end, bets, street end, result, leave
// reservation, all-in status and the observer's seat request.
void AddTableHandlers(HandlerTable& table);
