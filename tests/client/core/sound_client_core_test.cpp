#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core/client_core.h"
#include "temp_folder.h"

namespace {

// A program folder without the voice table ends the start-up with the sound step's trace. It
// runs in a new process, so that the core takes its program folder and OpenAL its output
// afresh.
TEST(SoundClientCore, AMissingVoiceTableEndsTheStartUp) {
    TempFolder empty;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 1);
            setenv("CORVANTILE_PROGRAM_DIR", empty.path().c_str(), 1);
            CClientCore core;
            gClientCore = &core;
            const bool ok = core.InitStep2();
            _exit(!ok && std::strcmp(core.GetLastTrace(),
                                     "##ERROR## 사운드 초기화 실패 : 게임종료") == 0
                      ? 0
                      : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
