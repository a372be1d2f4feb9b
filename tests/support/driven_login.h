#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "dialog_driver.h"
#include "program_runner.h"

// Starts the client against the development server's address port with `driver` as its test
// driver, and logs `id` in through the login pop-up (any password logs in on an open server).
// True once the loading pop-up has closed, that is, once the client has entered the lobby.
// `settings` go into the client's settings file beside the server's address.
bool StartAndLogIn(ProgramRunner& client, DialogDriver& driver, std::uint16_t addressPort,
                   const std::string& id, int timeoutMs,
                   std::map<std::string, std::string> settings = {});
