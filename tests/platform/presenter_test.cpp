/*
 * Presents a frame in full and then in parts, to check that the shown picture changes just inside
 * the rectangles handed over. A window presenter made without a window must still accept frames.
 */
#include "platform/presenter.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessPresenter, KeepsOnlyThePresentedRectangles) {
    plat::Surface frame;
    ASSERT_TRUE(frame.create(64, 32));
    plat::fillRect(frame, frame.bounds(), 0x111111);
    auto presenter = plat::createHeadlessPresenter();
    const plat::Rect first[] = {frame.bounds()};
    ASSERT_TRUE(presenter->present(frame, first));
    // The whole frame changes, but a small part is presented, so (5, 5) must keep the old colour.
    plat::fillRect(frame, frame.bounds(), 0x222222);
    // Cut to the 64 x 32 frame it leaves x 60-63 and y 30-31, so the corner pixel (63, 31) is
    // updated.
    const plat::Rect part[] = {{10, 10, 20, 20}, {60, 30, 80, 50}};  // the second runs off
    ASSERT_TRUE(presenter->present(frame, part));
    const plat::Surface& shown = presenter->shownFrame();
    EXPECT_EQ(shown.pixel(15, 15), 0x222222u);
    EXPECT_EQ(shown.pixel(63, 31), 0x222222u);
    EXPECT_EQ(shown.pixel(5, 5), 0x111111u);
    EXPECT_EQ(presenter->presentCount(), 2);
}

TEST(WindowPresenter, WithoutAWindowIsHeadless) {
    auto presenter = plat::createWindowPresenter(0, 64, 32);
    ASSERT_NE(presenter, nullptr);
    plat::Surface frame;
    ASSERT_TRUE(frame.create(64, 32));
    const plat::Rect all[] = {frame.bounds()};
    EXPECT_TRUE(presenter->present(frame, all));
}

}  // namespace
