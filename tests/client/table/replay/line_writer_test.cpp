// The temp file's lines: TABs, CR LF, whole lines of at most 511 bytes, losses remembered.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "table/replay/replay_line_writer.h"
#include "temp_folder.h"

namespace {

// The tests write through a writer set to a fresh temporary folder and compare the raw bytes on
// disk with what it reported. Reading in binary mode keeps each CR LF visible, and a file that
// cannot be opened gives "(missing)", so it is not mistaken for an empty one.
std::string ReadAll(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return "(missing)";
    std::string text;
    char chunk[1024];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    std::fclose(file);
    return text;
}

class LineWriter : public ::testing::Test {
protected:
    LineWriter() { writer.SetPath(folder.path() / "replay_1"); }
    TempFolder folder;
    CReplayLineWriter writer;
};

TEST_F(LineWriter, IndentsAndEndsEveryLineWithCrLf) {
    EXPECT_TRUE(writer.Write(0, "<a>"));
    EXPECT_TRUE(writer.Write(2, "<b />"));
    // A negative depth writes no TABs, just as 0 does.
    EXPECT_TRUE(writer.Write(-3, "</a>"));
    EXPECT_EQ(ReadAll(writer.GetPath()), "<a>\r\n\t\t<b />\r\n</a>\r\n");
    EXPECT_FALSE(writer.HasLostLine());
}

TEST_F(LineWriter, LineOfMoreThan511BytesIsLostWholeNotCut) {
    // The TABs count towards the limit but CR LF does not: 2 + 509 = 511 fits, 2 + 510 = 512 is
    // lost.
    EXPECT_TRUE(writer.Write(2, std::string(509, 'x')));
    EXPECT_FALSE(writer.Write(2, std::string(510, 'y')));
    EXPECT_EQ(ReadAll(writer.GetPath()), "\t\t" + std::string(509, 'x') + "\r\n");
    EXPECT_TRUE(writer.HasLostLine());
}

TEST_F(LineWriter, ResetDeletesTheFileAndForgetsLosses) {
    // One lost line and one written line, so that Reset has both a loss and a file to clear.
    writer.Write(0, std::string(600, 'x'));
    writer.Write(0, "<a>");
    writer.Reset();
    EXPECT_FALSE(std::filesystem::exists(writer.GetPath()));
    EXPECT_FALSE(writer.HasLostLine());
}

TEST_F(LineWriter, FolderAtTheNameStaysAndEveryLineIsLost) {
    // A folder takes the file's name, so the writer can neither delete it as a file nor open it.
    std::filesystem::create_directory(writer.GetPath());
    writer.Reset();
    EXPECT_TRUE(std::filesystem::is_directory(writer.GetPath()));
    EXPECT_FALSE(writer.Write(0, "<a>"));
    EXPECT_TRUE(writer.HasLostLine());
}

}  // namespace
