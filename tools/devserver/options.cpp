/*
 * Turns the command line into ServerOptions. ParseOptions sorts each name into a flag, port, file,
 * number or bot plan, and those other than flags take the next argument as their value. The two
 * helpers accept whole decimal numbers only, and a failure fills error and returns nothing, upon
 * which main prints the message with the usage text.
 */
#include "devserver/options.h"

#include <charconv>

// Limits named here, such as 0 to 5 for --bots, are enforced separately in ParseOptions, so both
// places change together.
const std::string_view kUsageText =
    "usage: corvantile-devserver (--accounts FILE | --open) [options]\n"
    "  --accounts FILE      members from FILE: lines of ID PASSWORD NUMBER STATE\n"
    "                       (STATE: ok, blocked, country, banned or suspended)\n"
    "  --open               any ID with a password logs in, numbered from 1\n"
    "  --address-port N     the port that names the game server (8500)\n"
    "  --game-port N        the game server's port (8510)\n"
    "  --http-port N        the web pages' port (8580)\n"
    "  --old-version        tell the client it is out of date\n"
    "  --port-file FILE     write the ports bound (0 lets the system choose) to FILE\n"
    "  --lobby FILE         channels, rooms and starting money from FILE (else the demo's;\n"
    "                       --help shows the format)\n"
    "  --packet-log FILE    write every packet in and out to FILE:\n"
    "                       in|out ID PACKET-ID HEX BODY-LENGTH\n"
    "  --seed N             fixes every table's decks and bots (1)\n"
    "  --bots N             bots a table seats once a player sits down, 0 to 5 (3)\n"
    "  --bot-think MS       how long a bot takes for a move (700)\n"
    "  --bot-pause MS       the pause between hands of bots watched alone (3000)\n"
    "  --bot-plan PLAN      styles: each bot plays the style of its seat (the default);\n"
    "                       call: every bot always checks or calls\n"
    "  --hand-trace FILE    write one line per hand event, with the table after it, to FILE\n"
    "  --speed N            the tournament's and the match games' clocks run N times as\n"
    "                       fast (1 to 100000; else as the lobby file says)\n";

namespace {

// Accepts 0 to 65535, where 0 lets the system choose a port.
std::optional<std::uint16_t> PortNumber(std::string_view text) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "8500x" is caught by the end
    // check. An empty text or a minus sign is an error in itself.
    if (ec != std::errc() || end != text.data() + text.size() || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// A whole decimal number from 0 to `limit`.
std::optional<std::uint64_t> Number(std::string_view text, std::uint64_t limit) {
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With a limit of UINT64_MAX the comparison never rejects anything; a larger number is then
    // refused by from_chars as out of range.
    if (ec != std::errc() || end != text.data() + text.size() || value > limit) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Reads from left to right, so an option given twice keeps its last value, and the first mistake
// ends the parsing.
std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& arguments,
                                          std::string& error) {
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--open") {
            options.open = true;
            continue;
        }
        if (name == "--old-version") {
            options.oldVersion = true;
            continue;
        }
        if (name == "--help") {
            // Returns at once, skipping the check for --accounts or --open, so --help works alone.
            // A mistake in front of it is still reported first.
            options.help = true;
            return options;
        }
        // Both pointers aim into options and at most one is set, so one assignment further down
        // serves each group of names.
        std::uint16_t* port = name == "--address-port" ? &options.addressPort
                              : name == "--game-port"  ? &options.gamePort
                              : name == "--http-port"  ? &options.httpPort
                                                       : nullptr;
        std::string* file = name == "--accounts"     ? &options.accountsFile
                            : name == "--port-file"  ? &options.portFile
                            : name == "--lobby"      ? &options.lobbyFile
                            : name == "--packet-log" ? &options.packetLogFile
                            : name == "--hand-trace" ? &options.handTraceFile
                                                     : nullptr;
        const bool number = name == "--seed" || name == "--bots" || name == "--bot-think" ||
                            name == "--bot-pause" || name == "--speed";
        const bool plan = name == "--bot-plan";
        if (port == nullptr && file == nullptr && !number && !plan) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        // An empty argument counts as a missing value, which also means that a file name in use is
        // never empty.
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            error = name + " wants a value";
            return std::nullopt;
        }
        // Moves past the value, so the loop does not take it for an option name.
        const std::string& value = arguments[++i];
        if (file != nullptr) {
            *file = value;
        } else if (plan) {
            if (value != "styles" && value != "call") {
                error = "--bot-plan wants styles or call, not " + value;
                return std::nullopt;
            }
            options.tables.botPlan = value == "call" ? BotPlan::Call : BotPlan::Styles;
        } else if (number) {
            // A seed may be any 64-bit number; the think and pause times stop at 3600000 ms, one
            // hour. These limits also make the casts below lossless.
            const std::uint64_t limit = name == "--seed"    ? UINT64_MAX
                                        : name == "--bots"  ? 5
                                        : name == "--speed" ? 100000
                                                            : 3600000;
            std::optional<std::uint64_t> parsed = Number(value, limit);
            if (!parsed) {
                error = name + " wants a number 0 to " + std::to_string(limit) + ", not " + value;
                return std::nullopt;
            }
            if (name == "--seed") options.tables.seed = *parsed;
            if (name == "--bots") options.tables.bots = static_cast<int>(*parsed);
            if (name == "--bot-think") options.tables.botThinkMs = static_cast<TableTime>(*parsed);
            if (name == "--bot-pause") options.tables.botPauseMs = static_cast<TableTime>(*parsed);
            if (name == "--speed") options.modeSpeed = static_cast<int>(*parsed);
        } else if (std::optional<std::uint16_t> number = PortNumber(value)) {
            *port = *number;
        } else {
            error = name + " wants a port number 0 to 65535, not " + value;
            return std::nullopt;
        }
    }
    // True when both or neither were given: with --open and a file the sides are true and true,
    // with neither they are false and false. Exactly one of the two passes.
    if (options.open == !options.accountsFile.empty()) {
        error = "give either --accounts FILE or --open";
        return std::nullopt;
    }
    return options;
}
