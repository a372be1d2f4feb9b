#pragma once
#include <string>
#include <string_view>

// The replay named by the command line: the first argument when it ends in "kvr" (letter case
// counts), else an empty text.
std::string GetReplayFileFromArgs(int argc, const char* const* argv);

// A dropped file is played when its name ends in ".kvr" exactly.
bool IsDroppedReplayName(std::string_view path);
