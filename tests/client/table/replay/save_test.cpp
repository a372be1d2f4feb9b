// Saving: the part file and its rename, the index, and failures reported as failures.
#include <fstream>

#include "replay/fixtures/replay_table.h"
#include "replay/replay_index.h"

namespace {

// One net amount for each of the six seats; they add up to zero: 1000 - 500 - 500.
constexpr std::int64_t kMoney[6] = {1000, 0, 0, 0, -500, -500};
// Cards are numbered from 1 in suits of thirteen, ace first: 1, 14 and 40 are aces, 5 and 18 are
// fives, which agrees with the "A,5 Full House" given below.
constexpr int kBestFive[5] = {1, 14, 40, 5, 18};
constexpr const char* kFailure = "Replay file has not been saved.";

class Save : public ReplayTable {
protected:
    // Feeds the recorder its result calls directly, without a result packet. The setters stand
    // between BeginResult and EndResult, and only after EndResult does a save succeed.
    void PlayHand() {
        StartHand();
        const char* winner = "me";
        recorder.BeginResult();
        recorder.ResultWinners(&winner, 1);
        recorder.ResultMoney(kBestFive, kMoney);
        recorder.HandRanking("A,5 Full House");
        recorder.EndResult();
    }
    std::filesystem::path Replays() const { return folder.path() / "Replay"; }
    std::string Index() const { return ReadAll(Replays() / "KVFT.kvt"); }
    // The stream is a temporary, so the text is flushed and the file closed when the statement
    // ends. Missing folders are not made.
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // The failure was told, once and alone, and nothing of it is left.
    void ExpectFailureNotice() {
        // An ASSERT in a helper leaves only the helper, not the test; here it guards the [0]
        // below.
        ASSERT_EQ(screen.notices.size(), 1u);
        EXPECT_EQ(screen.notices[0].text, kFailure);
        EXPECT_FALSE(std::filesystem::exists(SavedFile()));
        // Asks for a regular file, not for mere existence, because one test puts a folder at the
        // .part name.
        EXPECT_FALSE(std::filesystem::is_regular_file(SavedFile().string() + ".part"));
    }
};

TEST_F(Save, SavesOfTwoHandsAreIndexedNewestFirst) {
    PlayHand();
    ASSERT_TRUE(recorder.SaveReplayFile());
    PlayHand();
    saveTime = SaveTime(9, 30, 0);
    ASSERT_TRUE(recorder.SaveReplayFile());
    EXPECT_EQ(Index(), "Corvantile_20261219_093000.kvr\nCorvantile_20261219_080102.kvr\n");
    // A good save gives two notices, the file name and the path, so two saves give four.
    EXPECT_EQ(screen.notices.size(), 4u);
}

TEST_F(Save, TwoSavesInOneSecondMakeOneFile) {
    PlayHand();
    ASSERT_TRUE(recorder.SaveReplayFile());
    // No new hand is played in between: an ended hand can be saved again, and the same second
    // gives the same name.
    ASSERT_TRUE(recorder.SaveReplayFile());
    EXPECT_EQ(Index(), "Corvantile_20261219_080102.kvr\n");
}

TEST_F(Save, ReplayFolderThatCannotBeMadeFails) {
    PlayHand();
    // A plain file takes the folder's name, so the folder cannot be created.
    Write(Replays(), "in the way");
    EXPECT_FALSE(recorder.SaveReplayFile());
    ExpectFailureNotice();
    EXPECT_TRUE(service.Traced("replay not saved: the replay folder cannot be made"));
}

TEST_F(Save, FileThatCannotBeWrittenFailsAndKeepsTheOldIndex) {
    PlayHand();
    // The child folder keeps .part from being empty, so it can be neither opened as a file nor
    // deleted by a plain remove. This also makes the replay folder that the next line writes into.
    std::filesystem::create_directories(SavedFile().string() + ".part/keep");
    Write(Replays() / "KVFT.kvt", "Corvantile_20260101_000000.kvr\n");
    EXPECT_FALSE(recorder.SaveReplayFile());
    ExpectFailureNotice();
    EXPECT_EQ(Index(), "Corvantile_20260101_000000.kvr\n");
    // The folder in the way is not ours to remove.
    EXPECT_TRUE(std::filesystem::is_directory(SavedFile().string() + ".part/keep"));
}

TEST_F(Save, HandWithALostLineIsNotSaved) {
    // A folder at the temp file's name: no line of the hand can be appended.
    Enter(ThreeSeats(), 13);
    Settle();
    std::filesystem::create_directories(recorder.GetReplayTempName() / "keep");
    // Played after the obstacle is in place, so the lines are lost while recording and the save
    // must remember that.
    PlayHand();
    EXPECT_FALSE(recorder.SaveReplayFile());
    ExpectFailureNotice();
    EXPECT_FALSE(std::filesystem::exists(Replays() / "KVFT.kvt"));
}

TEST_F(Save, HandWhoseFileIsGoneIsNotSaved) {
    PlayHand();
    // Here recording went well and the loss comes afterwards, so it can only be noticed when the
    // save reads the temp file.
    std::filesystem::remove(recorder.GetReplayTempName());
    EXPECT_FALSE(recorder.SaveReplayFile());
    ExpectFailureNotice();
    EXPECT_TRUE(service.Traced("the recorded hand cannot be read"));
}

TEST_F(Save, NothingToSaveBeforeAHandHasEnded) {
    EXPECT_FALSE(recorder.SaveReplayFile());
    ExpectFailureNotice();
    // ExpectFailureNotice demands exactly one notice, so the first must go before the second
    // failure is checked.
    screen.notices.clear();
    // Second case: a hand is under way but has no result yet.
    StartHand();
    EXPECT_FALSE(recorder.SaveReplayFile());
    ExpectFailureNotice();
}

TEST_F(Save, RuleForwardsTheSaveAndItsResult) {
    EXPECT_FALSE(rule.SaveReplayFile());
    PlayHand();
    EXPECT_TRUE(rule.SaveReplayFile());
    EXPECT_TRUE(std::filesystem::is_regular_file(SavedFile()));
}

}  // namespace
