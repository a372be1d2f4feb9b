/*
 * Checks the rules that decide whether a listed or archived name may be joined to a folder. They
 * work on the text alone, so no files are needed.
 */
#include "installer/safe_path.h"

#include <gtest/gtest.h>

namespace {

TEST(SafePathTest, AcceptsPlainRelativePaths) {
    // Dots matter only as a whole component, so "a..b" and ".hidden" pass, as do bytes above 0x7F.
    for (const char* path : {"a", "a/b", "a/b/", "a//b", "Client.exe", "data/Table.dat",
                             "\xB0\xA1.txt", ".hidden", "a..b"}) {
        EXPECT_TRUE(IsSafeRelativePath(path)) << path;
    }
}

TEST(SafePathTest, RefusesWhatCouldLeaveTheFolder) {
    for (const char* path : {"", "/", "/abs", "..", "../evil", "a/../../b", "a/..", "./a", "a\\b",
                             "C:", "C:/x", "c:evil", "a/\x01", "tab\there", "del\x7F", "//"}) {
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    }
    // The length is given because a plain literal would end at the NUL and pass as "a".
    EXPECT_FALSE(IsSafeRelativePath(std::string_view("a\0b", 3)));
}

TEST(SafePathTest, AComponentHasNoSeparator) {
    EXPECT_TRUE(IsSafePathComponent("20261218103000"));
    for (const char* component : {"", ".", "..", "a/b", "a\\b", "C:", "x\ny"}) {
        EXPECT_FALSE(IsSafePathComponent(component)) << component;
    }
}

TEST(SafePathTest, JoinInsideOnlyJoinsSafePaths) {
    EXPECT_EQ(JoinInside("/base", "a/b"), std::filesystem::path("/base/a/b"));
    EXPECT_FALSE(JoinInside("/base", "../b").has_value());
}

}  // namespace
