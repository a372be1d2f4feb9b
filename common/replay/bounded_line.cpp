/*
 * Reads a text file line by line in bounded memory, reporting when a line was cut.
 */
#include "replay/bounded_line.h"

bool ReadBoundedLine(std::FILE* file, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c = std::fgetc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
        // One byte beyond the limit is kept, so 255 bytes ending in CR LF still fit once the CR is
        // gone.
        if (line.size() < kMaxReplayLine + 1) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxReplayLine) {
        line.resize(kMaxReplayLine);
        tooLong = true;
    }
    return true;
}
