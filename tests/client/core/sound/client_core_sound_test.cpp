// The client core's sound: started as the client starts it, on a machine without a sound
// device and on OpenAL's null output.

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core_fixture.h"
#include "sound_drivers.h"
#include "temp_folder.h"

namespace {

using ClientCoreSound = CoreFixture;

TEST_F(ClientCoreSound, WithoutASoundDeviceTheSecondStepSucceedsAndTheClientRunsSilent) {
    RunWithSoundDrivers("none", [this] {
        if (!core.InitStep2()) return 1;
        if (gSoundSystem == nullptr || gSoundSystem->IsInitialised()) return 2;
        if (gSoundSystem->PlayVoice(5)) return 3;
        gSoundSystem->PlayEffect(35);
        gSoundSystem->PlayWaitingMusic();
        core.OnFrame();
        return 0;
    });
}

TEST_F(ClientCoreSound, OnTheNullOutputTheDataTreesSoundsPlay) {
    RunWithSoundDrivers("null", [this] {
        if (!core.InitStep2()) return 1;
        if (!gSoundSystem->IsInitialised()) return 2;
        if (!gSoundSystem->PlayVoice(5)) return 3;
        core.OnFrame();
        return 0;
    });
}

// A program folder without the voice table ends the start-up with the sound step's trace.
TEST(ClientCoreSoundData, AMissingVoiceTableEndsTheSecondStep) {
    TempFolder empty;
    RunWithSoundDrivers("null", [&empty] {
        setenv("CORVANTILE_PROGRAM_DIR", empty.path().c_str(), 1);
        CClientCore core;
        gClientCore = &core;
        if (core.InitStep2()) return 1;
        return std::strcmp(core.GetLastTrace(), "##ERROR## 사운드 초기화 실패 : 게임종료") == 0 ? 0
                                                                                                : 2;
    });
}

}  // namespace
