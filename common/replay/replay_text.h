#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Texts from outside (channel names, IDs, comments, settings) as they may go into a replay file.
// Both drop control bytes and broken CP949 characters and never cut a character or an entity;
// maxBytes bounds the result.

// Character data and attribute values: & < > " ' become entities.
std::string EscapeReplayText(std::string_view cp949, std::size_t maxBytes);

// A line of the summary comment: taken literally by the viewer, so nothing is escaped, but a '-'
// right after a '-' becomes '_', so that no "--" ends the comment early.
std::string ReplaySummaryText(std::string_view cp949, std::size_t maxBytes);

// A CP949 trail byte of a double-byte character.
bool IsCp949Trail(unsigned char byte);
