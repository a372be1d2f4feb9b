// Screenshots: the presented picture as a JPEG file in the capture folder, under a name of
// its own.
#include "core/display/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/app/reg_key_holder.h"
#include "display_fixture.h"
#include "jpeg_decode.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
// JPEG is lossy, so decoded colours are compared with this much slack.
constexpr int kTolerance = 16;

int FileCount(const fs::path& folder) {
    // The empty braces become the end iterator. Subfolders would be counted like files, and a
    // folder that does not exist makes the iterator throw.
    return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

// Presents a frame with a red upper and a blue lower half before each test, with the capture
// folder named in the settings but not yet created. The members settings and capture are built
// from folder.path(), so folder has to stay declared first.
class Screenshot : public testing::Test {
protected:
    void SetUp() override {
        CRegKeyHolder::SetClientKey(&settings);
        settings.setString("CaptureFolder", capture.string());
        plat::Surface frame;
        ASSERT_TRUE(frame.create(1024, 768, 32));
        plat::fillRect(frame, {0, 0, 1024, 384}, plat::rgbToPixel(kRed, 32));
        plat::fillRect(frame, {0, 384, 1024, 768}, plat::rgbToPixel(kBlue, 32));
        const plat::Rect all = frame.bounds();
        ASSERT_TRUE(display.screen.GetPresenter()->present(frame, {&all, 1}));
    }
    // The key holder was given a pointer to the member settings, so it is cleared here, before the
    // fixture and that member are destroyed.
    void TearDown() override { CRegKeyHolder::SetClientKey(nullptr); }

    TempFolder folder;
    plat::Settings settings{folder.path() / "settings.ini"};
    fs::path capture = folder.path() / "Capture";
    HeadlessDisplay display;
};

TEST_F(Screenshot, ThePresentedFrameDecodesRedAboveBlueAtFullSize) {
    std::string written;
    ASSERT_EQ(SaveScreenshotJpeg("a.jpg", &written), 1);
    EXPECT_EQ(written, "a.jpg");
    const std::optional<DecodedJpeg> shot = DecodeJpegFile(capture / "a.jpg");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 1024);
    EXPECT_EQ(shot->height, 768);
    // The halves meet at row 384, so rows 10 and 700 lie well away from the colour edge, and a
    // picture stored upside down would swap the two results.
    EXPECT_TRUE(NearColor(shot->Rgb(10, 10), kRed, kTolerance));
    EXPECT_TRUE(NearColor(shot->Rgb(10, 700), kBlue, kTolerance));
}

TEST_F(Screenshot, AMissingFolderIsMadeAndAnExistingOneUsed) {
    ASSERT_FALSE(fs::exists(capture));
    EXPECT_EQ(SaveScreenshotJpeg("a.jpg"), 1);
    EXPECT_EQ(SaveScreenshotJpeg("b.jpg"), 1);
    EXPECT_TRUE(fs::is_regular_file(capture / "a.jpg"));
    EXPECT_TRUE(fs::is_regular_file(capture / "b.jpg"));
    EXPECT_EQ(FileCount(capture), 2);
}

TEST_F(Screenshot, ATakenNameGetsTheNextNumber) {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        std::string written;
        ASSERT_EQ(SaveScreenshotJpeg("Corvantile_20261219_071200.jpg", &written), 1);
        names.push_back(written);
    }
    // The first name is used as it stands, and the number starts at 2 and goes before the
    // extension.
    EXPECT_EQ(names, (std::vector<std::string>{"Corvantile_20261219_071200.jpg",
                                               "Corvantile_20261219_071200_2.jpg",
                                               "Corvantile_20261219_071200_3.jpg"}));
    EXPECT_EQ(FileCount(capture), 3);
}

TEST_F(Screenshot, AFolderThatCannotBeMadeGivesZeroAndNoFile) {
    // A regular file stands where a parent folder would be needed, so creating the folder below it
    // must fail. Its size is checked at the end to show that it was left alone.
    std::ofstream(folder.path() / "plain") << "x";
    settings.setString("CaptureFolder", (folder.path() / "plain" / "Capture").string());
    std::string written = "unchanged";
    EXPECT_EQ(SaveScreenshotJpeg("a.jpg", &written), 0);
    EXPECT_EQ(written, "unchanged");
    EXPECT_FALSE(fs::exists(capture));
    EXPECT_EQ(fs::file_size(folder.path() / "plain"), 1u);
}

TEST_F(Screenshot, NothingBeforeTheFirstFrame) {
    // This second screen has a mode set but has presented nothing. The fixture's display already
    // holds a frame, so a result of 0 depends on the newer screen being the one captured.
    CDDrawScreen fresh;
    ASSERT_TRUE(fresh.CreateDirectDraw());
    fresh.SetPresenter(plat::createHeadlessPresenter());
    ASSERT_EQ(fresh.SetMode(0, 1, 1024, 768, 32), plat::S_OK);
    EXPECT_EQ(SaveScreenshotJpeg("a.jpg"), 0);
    EXPECT_FALSE(fs::exists(capture));
}

TEST(ScreenshotName, ComesFromTheLocalTime) {
    std::tm time{};
    // In std::tm years count from 1900 and months from 0, so month 0 has to come out as 01. Single
    // digits are padded to two.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 5;
    time.tm_hour = 7;
    time.tm_min = 3;
    time.tm_sec = 9;
    EXPECT_EQ(ScreenshotFileName(time), "Corvantile_20260105_070309.jpg");
}

class CaptureFolder : public testing::Test {
protected:
    void SetUp() override {
        // The value is copied before setenv runs, because the pointer from getenv may no longer be
        // valid after the variable changes.
        if (const char* dir = std::getenv("CORVANTILE_PROGRAM_DIR")) saved = dir;
        setenv("CORVANTILE_PROGRAM_DIR", (root.path() / "game" / "bin").c_str(), 1);
        CRegKeyHolder::SetClientKey(&settings);
    }
    void TearDown() override {
        CRegKeyHolder::SetClientKey(nullptr);
        setenv("CORVANTILE_PROGRAM_DIR", saved.c_str(), 1);
    }
    TempFolder root;
    plat::Settings settings{root.path() / "settings.ini"};
    std::string saved;
};

TEST_F(CaptureFolder, BesideTheProgramFolderUnlessTheSettingNamesOne) {
    EXPECT_EQ(GetCaptureFolder(), root.path() / "game" / "Capture");
    settings.setString("CaptureFolder", "/srv/shots");
    EXPECT_EQ(GetCaptureFolder(), fs::path("/srv/shots"));
    settings.setString("CaptureFolder", "shots");
    // A relative setting is resolved against the program folder itself, whereas the default
    // Capture folder lies beside it, one level up.
    EXPECT_EQ(GetCaptureFolder(), root.path() / "game" / "bin" / "shots");
}

}  // namespace
