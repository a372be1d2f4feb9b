/*
 * Case-sensitive suffix tests pick out replay paths; "handkvr" passes as an argument, while a
 * dropped file needs the dot too.
 */
#include "replayer/replay_args.h"

std::string GetReplayFileFromArgs(int argc, const char* const* argv) {
    if (argc < 2 || argv[1] == nullptr) return {};
    const std::string_view candidate = argv[1];
    return candidate.ends_with("kvr") ? std::string(candidate) : std::string();
}

bool IsDroppedReplayName(std::string_view path) {
    return path.size() >= 4 && path.ends_with(".kvr");
}
