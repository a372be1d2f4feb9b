#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

// Runs the check in a new process, so that OpenAL reads ALSOFT_DRIVERS afresh; the check
// returns 0, or a number naming the first thing that failed, as the process's exit code.
template <typename Check>
void RunWithSoundDrivers(const char* drivers, Check check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", drivers, 1);
            _exit(check());
        },
        testing::ExitedWithCode(0), "");
}
