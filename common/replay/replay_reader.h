#pragma once
#include <filesystem>
#include <string_view>
#include <variant>

#include "replay/replay_error.h"
#include "replay/replay_model.h"

// Reads a replay file as the recorder writes it and refuses, naming the line and the cause,
// anything else: the markup rules of strict_xml.h, streets out of order, a flop not of three
// cards, cards outside 1-52 (0:0 only for unseen hole cards) or given twice, numbers outside
// 0-5, money that is no 64-bit decimal, unknown elements, attributes or actions.
std::variant<Replay, ReplayError> ReadReplay(std::string_view bytes);
std::variant<Replay, ReplayError> ReadReplayFile(const std::filesystem::path& path);
