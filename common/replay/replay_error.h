#pragma once
#include <string>

// Why a replay file was refused and where: the line counts from 1.
struct ReplayError {
    int line = 0;
    std::string cause;

    std::string Message() const { return "line " + std::to_string(line) + ": " + cause; }
};
