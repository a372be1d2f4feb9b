/*
 * Checks how the output and exit status of a folder browser program become a path or nothing. A
 * shell script written to a temporary folder plays the browser, so a test chooses its answer and
 * can read back the arguments it was given.
 */
#include "platform/folder_browser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A browser that notes its arguments and answers with the script's text and status.
std::string FakeBrowser(const fs::path& folder, const std::string& answer, int status) {
    const fs::path script = folder / "browser";
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is run. printf '%s' prints the answer as it is, with no added newline; the answer stands in
    // single quotes and must not contain one.
    std::ofstream(script) << "#!/bin/sh\necho \"$@\" > '" << (folder / "arguments").string()
                          << "'\nprintf '%s' '" << answer << "'\nexit " << status << "\n";
    fs::permissions(script, fs::perms(0755));
    return script.string();
}

std::string Arguments(const fs::path& folder) {
    std::ifstream in(folder / "arguments");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FolderBrowser, TakesTheOneFolderTheBrowserPrints) {
    TempFolder folder;
    // The newline at the end is removed, the space inside the path stays.
    EXPECT_EQ(plat::runFolderBrowser(FakeBrowser(folder.path(), "/home/me/Spiele dir\n", 0)),
              fs::path("/home/me/Spiele dir"));
    EXPECT_EQ(Arguments(folder.path()), "--file-selection --directory\n");
}

struct Answer {
    const char* name;
    std::string text;
    int status;
};

class FolderBrowserNoAnswer : public testing::TestWithParam<Answer> {};

TEST_P(FolderBrowserNoAnswer, GivesNothing) {
    TempFolder folder;
    EXPECT_EQ(
        plat::runFolderBrowser(FakeBrowser(folder.path(), GetParam().text, GetParam().status)),
        std::nullopt);
}

// A non-zero status gives nothing even when a path was printed, as with status 5 and "/x".
INSTANTIATE_TEST_SUITE_P(Answers, FolderBrowserNoAnswer,
                         testing::Values(Answer{"Cancelled", "", 1}, Answer{"Failed", "/x\n", 5},
                                         Answer{"Empty", "\n", 0},
                                         Answer{"TwoLines", "/a\n/b\n", 0}),
                         [](const testing::TestParamInfo<Answer>& info) {
                             return info.param.name;
                         });

TEST(FolderBrowser, ABrowserThatCannotRunOrNoDesktopGivesNothing) {
    EXPECT_EQ(plat::runFolderBrowser("/nonexistent/zenity"), std::nullopt);
    // The tests run without a desktop: the browser is not even started.
    EXPECT_EQ(plat::browseForFolder(), std::nullopt);
}

}  // namespace
