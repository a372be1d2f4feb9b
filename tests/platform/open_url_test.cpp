#include "platform/open_url.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_processes.h"
#include "temp_folder.h"

namespace {

// Marks where one argument stops, so that two arguments can be told from one that contains a line
// break.
constexpr const char* kArgumentEnd = "--end of argument--";

// Puts a recording `xdg-open` first on PATH: it appends each argument it gets to a file,
// followed by a separator line.
class FakeOpener : public testing::Test {
protected:
    void SetUp() override {
        m_record = m_folder.path() / "arguments";
        auto script = m_folder.path() / "xdg-open";
        // The script quotes "$a" to keep spaces, and appends, so several arguments or calls pile
        // up in one file.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "for a in \"$@\"; do printf '%s\\n"
                              << kArgumentEnd << "\\n' \"$a\" >> '" << m_record.string()
                              << "'; done\n";
        // The script must be executable, or the search along PATH would pass over it.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        m_oldPath = path != nullptr ? path : "";
        // The old value stays behind the new folder, so other programs are still found.
        setenv("PATH", (m_folder.path().string() + ":" + m_oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }

    // Collects lines until the separator and joins them with line breaks.
    std::vector<std::string> recordedArguments() const {
        std::ifstream in(m_record);
        std::vector<std::string> arguments;
        std::string line, argument;
        while (std::getline(in, line)) {
            if (line == kArgumentEnd) {
                arguments.push_back(argument);
                argument.clear();
            } else {
                argument += argument.empty() ? line : "\n" + line;
            }
        }
        return arguments;
    }
    // The script creates the file when it writes its first argument, so no file means that it was
    // given none.
    bool openerRan() const { return std::filesystem::exists(m_record); }

private:
    TempFolder m_folder;
    std::filesystem::path m_record;
    std::string m_oldPath;
};

TEST_F(FakeOpener, TheAddressArrivesAsOneArgumentAndTheOpenerIsReaped) {
    // Spaces, quotes, a semicolon and substitutions would be split or expanded by a shell; one
    // identical argument shows that none came between.
    const std::string url = "https://example.test/a b?x=1&y='2'\"3\"$(touch pwned);rm -rf ~`id`";
    ASSERT_TRUE(plat::openUrl(url));
    // No child may remain, not even a finished one that was not waited for.
    ChildProcesses left = waitForChildrenToGo();
    EXPECT_EQ(left.total, 0);
    EXPECT_EQ(left.zombies, 0);
    EXPECT_EQ(recordedArguments(), std::vector<std::string>{url});
}

TEST_F(FakeOpener, OtherSchemesAreRefusedWithATraceLine) {
    // Includes a bare program name and an option, which the opener could take for something other
    // than an address.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.test/",
                            "xdg-open", "--help", ""}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(plat::openUrl(url)) << url;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("open url: refused"),
                  std::string::npos)
            << url;
    }
    // Refusal comes before any process is started.
    EXPECT_EQ(childProcesses().total, 0);
    EXPECT_FALSE(openerRan());
}

TEST(WebAddress, OnlyHttpAndHttpsWithSomethingAfterTheScheme) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme matches in either case but needs both slashes and something behind them. A
    // leading space or a control character anywhere refuses the address, even after a good
    // beginning.
    const Case cases[] = {
        {"http://127.0.0.1:8580/", true},
        {"https://example.test", true},
        {"HTTPS://Example.test/Guide", true},
        {"http://", false},
        {"https:/example.test", false},
        {" http://example.test", false},
        {"http://example.test/\nfile:///etc/passwd", false},
        {"http://example.test/\x1b[2J", false},
        {"mailto:support@corvantile.example", false},
        {"httpx://example.test", false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::isWebAddress(c.url), c.web) << c.url;
}

}  // namespace
