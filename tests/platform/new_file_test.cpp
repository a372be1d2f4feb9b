// New files are written whole under their name or not at all, and never replace another.
#include "platform/new_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Binary mode, so the bytes come back exactly as they were written.
std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts files and folders alike; the empty braces stand for the end iterator. The tests use it to
// notice leftovers such as a half-written file under another name.
int EntryCount(const fs::path& folder) {
    return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(NewFile, WrittenUnderItsNameWithNothingElseLeft) {
    TempFolder folder;
    EXPECT_EQ(plat::writeNewFile(folder.path() / "a.jpg", Bytes("shot")),
              plat::NewFileResult::Written);
    EXPECT_EQ(Content(folder.path() / "a.jpg"), "shot");
    EXPECT_EQ(EntryCount(folder.path()), 1);
}

TEST(NewFile, ATakenNameIsLeftAlone) {
    TempFolder folder;
    std::ofstream(folder.path() / "a.jpg") << "first";
    // A folder takes a name just as a file does, so writing there must also report Exists.
    fs::create_directory(folder.path() / "b.jpg");
    EXPECT_EQ(plat::writeNewFile(folder.path() / "a.jpg", Bytes("second")),
              plat::NewFileResult::Exists);
    EXPECT_EQ(plat::writeNewFile(folder.path() / "b.jpg", Bytes("second")),
              plat::NewFileResult::Exists);
    EXPECT_EQ(Content(folder.path() / "a.jpg"), "first");
    // Still the two entries made above, so the refused writes left nothing behind.
    EXPECT_EQ(EntryCount(folder.path()), 2);
}

TEST(NewFile, AFolderThatCannotHoldFilesFails) {
    TempFolder folder;
    // A plain file stands where the path needs a folder. This is Failed and not Exists, because
    // the wanted name itself is not taken.
    std::ofstream(folder.path() / "plain") << "x";
    EXPECT_EQ(plat::writeNewFile(folder.path() / "plain" / "a.jpg", Bytes("shot")),
              plat::NewFileResult::Failed);
    EXPECT_EQ(plat::writeNewFile(folder.path() / "missing" / "a.jpg", Bytes("shot")),
              plat::NewFileResult::Failed);
    // The missing folder was not created on the way either.
    EXPECT_EQ(EntryCount(folder.path()), 1);
}

}  // namespace
