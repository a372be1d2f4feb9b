#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/table/table_hall.h"

struct ServerOptions {
    std::uint16_t addressPort = 8500;
    std::uint16_t gamePort = 8510;
    std::uint16_t httpPort = 8580;
    // Either an accounts file or open mode.
    std::string accountsFile;
    bool open = false;
    bool oldVersion = false;
    // Where the ports actually bound are written once the server listens; empty: nowhere.
    std::string portFile;
    // The channels and rooms; empty: the demo's.
    std::string lobbyFile;
    // Every packet in and out is written there; empty: nowhere.
    std::string packetLogFile;
    // The seed, the bots and their pace of every table.
    TableSettings tables;
    // One line per hand event is written there; empty: nowhere.
    std::string handTraceFile;
    // The tournament's and the match games' clocks run this many times as fast; 0: as the
    // lobby file says.
    int modeSpeed = 0;
    bool help = false;
};

// Reads the arguments after the program name; on a fault, nothing and `error` says why.
std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& arguments,
                                          std::string& error);

extern const std::string_view kUsageText;
