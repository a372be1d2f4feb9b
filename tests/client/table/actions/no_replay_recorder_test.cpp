/*
 * Exercises the recorder that writes no replay yet still tracks the street: ending one moves on by
 * one up to 3, and opening a hand or resetting returns to 0.
 */
#include "table/actions/no_replay_recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(NoReplayRecorder, KeepsTheStreetAndRecordsNothing) {
    CNoReplayRecorder recorder;
    EXPECT_EQ(recorder.GetStreet(), 0);
    // An ended street of -1 changes nothing.
    const int streetAfter[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}, {-1, 3}};
    for (const auto& [ended, after] : streetAfter) {
        recorder.ChangeStreet(ended);
        EXPECT_EQ(recorder.GetStreet(), after) << ended;
    }
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_FALSE(recorder.HasOpenHand());
    recorder.BeginHand();
    EXPECT_EQ(recorder.GetStreet(), 0);
    recorder.ChangeStreet(1);
    recorder.ResetRecording();
    EXPECT_EQ(recorder.GetStreet(), 0);
}

}  // namespace
