#pragma once
#include <cstddef>
#include <fstream>
#include <string>

// Where the players' reports go for the operators: each report's whole body, appended as it
// came, one after the other.
class ReportLog {
public:
    // Appends to the file; false when it cannot be written.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_file.is_open(); }
    // False when the body could not be written whole.
    bool Append(const char* body, std::size_t size);

private:
    std::ofstream m_file;
};
