/*
 * Checks how account text becomes logins: parsing yields a book or an error that names the
 * offending line, and loading does the same from a file on disk. One parameterised test runs each
 * bad line behind the same valid lines, and the other tests cover accepted layout and a file that
 * cannot be read.
 */
#include "devserver/accounts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "temp_folder.h"

namespace {

struct BadLine {
    const char* text;
    const char* error;
};
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << "'" << c.text << "'";
}

class BadAccountsFile : public testing::TestWithParam<BadLine> {};

TEST_P(BadAccountsFile, IsRefusedNamingTheLine) {
    std::string text = std::string("# members\n\nalice secret 1 ok\n") + GetParam().text + "\n";
    std::string error;
    EXPECT_FALSE(AccountBook::Parse(text, error));
    EXPECT_EQ(error, std::string("line 4: ") + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadAccountsFile,
    testing::Values(BadLine{"bob pw 2", "expected: ID PASSWORD NUMBER STATE"},
                    BadLine{"bob pw 2 ok extra", "expected: ID PASSWORD NUMBER STATE"},
                    BadLine{"0123456789abcdef0123456789abcdef pw 2 ok",
                            "the ID takes at most 31 bytes, the password at most 16"},
                    BadLine{"bob 0123456789abcdefg 2 ok",
                            "the ID takes at most 31 bytes, the password at most 16"},
                    BadLine{"bob pw 0 ok", "the account number must be 1 to 2147483647"},
                    BadLine{"bob pw -2 ok", "the account number must be 1 to 2147483647"},
                    BadLine{"bob pw 2147483648 ok", "the account number must be 1 to 2147483647"},
                    BadLine{"bob pw 2x ok", "the account number must be 1 to 2147483647"},
                    BadLine{"bob pw 2 OK",
                            "the state must be ok, blocked, country, banned or suspended"},
                    BadLine{"alice other 3 ok", "the ID is listed twice"}));

TEST(AccountsFile, CommentsBlankLinesAndTabsAreAllowed) {
    std::string error;
    // The last line holds only a carriage return and must count as blank.
    std::optional<AccountBook> book =
        AccountBook::Parse("\t# heading\n  bob\tpw  2147483647 suspended  # note\n\r\n", error);
    ASSERT_TRUE(book) << error;
    EXPECT_EQ(book->LogIn("bob", "pw").code, kLoginSuspended);
}

TEST(AccountsFile, IsReadFromDiskOrNamedWhenMissing) {
    TempFolder folder;
    const std::string path = (folder.path() / "accounts.txt").string();
    std::ofstream(path) << "alice secret 9 ok\n";
    std::string error;
    std::optional<AccountBook> book = AccountBook::Load(path, error);
    ASSERT_TRUE(book) << error;
    EXPECT_EQ(book->LogIn("alice", "secret").account, 9);
    EXPECT_FALSE(AccountBook::Load(path + ".missing", error));
    EXPECT_EQ(error, "cannot read " + path + ".missing");
}

}  // namespace
