#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// The longest line the index and summary readers keep, without its line end.
inline constexpr std::size_t kMaxReplayLine = 255;

// One line of a text file: at most kMaxReplayLine bytes are kept and the rest of a longer line is
// read past, never kept. Only the final LF and a CR before it are stripped, so a last line
// without a line feed loses nothing. Returns false at the end of the file.
bool ReadBoundedLine(std::FILE* file, std::string& line, bool& tooLong);
