// Where the client keeps its replays: the program folder, wherever it was started from. The
// table, and with it the recorder, is built before the client makes the program folder its
// current folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "table/replay/replay_recorder.h"
#include "temp_folder.h"

namespace {

TEST(ReplayPlace, IsTheProgramFolderNotTheFolderCurrentAtTheStart) {
    TempFolder program, started;
    const char* old = std::getenv("CORVANTILE_PROGRAM_DIR");
    const std::optional<std::string> before = old ? std::optional<std::string>(old) : std::nullopt;
    const std::filesystem::path cwd = std::filesystem::current_path();
    setenv("CORVANTILE_PROGRAM_DIR", program.path().c_str(), 1);
    std::filesystem::current_path(started.path());
    const ReplayPlace place = ClientReplayPlace();
    std::filesystem::current_path(cwd);
    if (before)
        setenv("CORVANTILE_PROGRAM_DIR", before->c_str(), 1);
    else
        unsetenv("CORVANTILE_PROGRAM_DIR");
    EXPECT_EQ(place.folder, program.path());
}

}  // namespace
