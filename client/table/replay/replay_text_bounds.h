#pragma once
#include <cstddef>

// Bounds of the escaped outside texts, chosen so that no recorded line passes its 511 bytes:
// an ID of 32 bytes or a hand name stays whole even when every byte becomes an entity.
inline constexpr std::size_t kReplayNameBytes = 192;
inline constexpr std::size_t kReplayChannelBytes = 192;
inline constexpr std::size_t kReplayCommentBytes = 144;
// The winners' IDs joined, inside their line.
inline constexpr std::size_t kReplayWinnerIdsBytes = 480;
inline constexpr std::size_t kReplayXmlnsBytes = 256;
