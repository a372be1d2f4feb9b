#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

// The temp file a hand is recorded into: one line per call, `depth` TABs before the text and
// CR LF after it. The file is opened and closed for every line, so a line is on disk as soon as
// it is written. A line that cannot be appended is lost, and remembered: a hand with a lost line
// is not saved.
class CReplayLineWriter {
public:
    // TABs and text together.
    static constexpr std::size_t kMaxLineBytes = 511;

    void SetPath(std::filesystem::path path) { m_Path = std::move(path); }
    const std::filesystem::path& GetPath() const { return m_Path; }
    // The file deleted (a missing one is no error) and no line lost yet.
    void Reset();
    // False when the line was lost: too long, or the file could not take it.
    bool Write(int depth, std::string_view text);
    // A line that could not even be built counts as lost too.
    void LoseLine() { m_bLostLine = true; }
    bool HasLostLine() const { return m_bLostLine; }

private:
    std::filesystem::path m_Path;
    bool m_bLostLine = false;
};
