// The loading pop-up: its one tick, the step's outcome, a close before the tick.
#include "lobby/popups/loading_popup.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/clock.h"

namespace {

using dialog_test::Steps;

// The clock override's lambda captures nothing and reads this variable, so it stands outside the
// fixture; SetUp puts it back to 5000 before each test.
std::uint32_t fakeNow = 0;

class LoadingPopUp : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        fakeNow = 5000;
    }
    plat::ScopedClockOverride clock{[] { return fakeNow; }};
    Steps steps;
    int runs = 0;
};

TEST_F(LoadingPopUp, RunsItsStepOnceAtTheFirstTickAfterItsPictureIsShown) {
    const plat::Bitmap back = plat::Bitmap::loadFile(".\\c_image\\Loading\\loading.bmp");
    ASSERT_TRUE(back.valid());
    // The step refers to popUp inside popUp's own initialiser, which holds because the step runs
    // later, within doModal.
    CLoadingPopUp popUp([&] {
        ++runs;
        EXPECT_EQ(fakeNow, 5300u);
        EXPECT_EQ(popUp.title(), "Corvantile");
        EXPECT_EQ(popUp.rect().width(), back.width());
        EXPECT_EQ(popUp.rect().height(), back.height());
        EXPECT_EQ(popUp.picture().pixel(back.width() / 2, 40),
                  back.surface().pixel(back.width() / 2, 40));
        // A slow step that lets messages through: the tick does not come again.
        fakeNow += 1000;
        dialog_test::pump();
        return true;
    });
    // 5299 is one millisecond short of the 300 counted from 5000, so the step must not have run
    // yet; at 5300 it is due, the time the step itself checks.
    steps.chain({[] { fakeNow = 5299; }, [&] { EXPECT_EQ(runs, 0); }, [] { fakeNow = 5300; }});
    EXPECT_EQ(popUp.doModal(), plat::IDOK);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoadingPopUp, AFailedStepEndsItWithCancel) {
    CLoadingPopUp popUp([&] {
        ++runs;
        return false;
    });
    // Adding 300 to 5000 makes the tick due, and the false result becomes IDCANCEL.
    steps.run([] { fakeNow += 300; });
    EXPECT_EQ(popUp.doModal(), plat::IDCANCEL);
    EXPECT_EQ(runs, 1);
}

TEST_F(LoadingPopUp, ClosedBeforeItsTickItEndsWithoutRunningTheStep) {
    CLoadingPopUp popUp([&] {
        ++runs;
        return true;
    });
    // The clock still stands at 5000 when WM_CLOSE is posted, so the close comes before the tick.
    // Pumping again at 6000 shows that a tick now overdue does not run the step for a closed
    // pop-up.
    steps.run([&] { plat::postMessage(popUp.handle(), plat::WM_CLOSE); });
    EXPECT_EQ(popUp.doModal(), plat::IDCANCEL);
    fakeNow += 1000;
    dialog_test::pump();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(popUp.exists());
}

}  // namespace
