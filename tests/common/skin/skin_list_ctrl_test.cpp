// The skinned list and its bar: placement, the thumb, arrows with auto-repeat, page clicks
// and dragging, all turned into scrolling of the list.
#include "skin/skin_list_ctrl.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "platform/virtual_keys.h"
#include "report_list_fixture.h"

namespace {

using dialog_test::mouse;
using dialog_test::pump;
using K = plat::InputEvent::Kind;

class RowList : public CSkinListCtrl {
public:
    void MeasureItem(plat::MeasureItemInfo* info) override { info->itemHeight = 20; }
};

// An owner-drawn list of 20-pixel rows at (10, 10)-(210, 210) without a header: ten rows a
// page, its bar at (210, 11)-(227, 211), 200 high.
class SkinList : public dialog_test::DialogTest {
protected:
    static constexpr plat::Rect kListRect{10, 10, 210, 210};
    static constexpr std::uint32_t kStyle =
        plat::LVS_REPORT | plat::LVS_OWNERDRAWFIXED | plat::LVS_NOCOLUMNHEADER;
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(dialog.createModeless());
        ASSERT_TRUE(list.create(dialog, 1059, kListRect, kStyle));
        list.InitSkin(true);
        pump();
    }
    // The old rows go first, so the count is exact however often this is called. The bar is told
    // by hand so that the thumb is current without waiting for an erase.
    void rows(int count) {
        list.deleteAllItems();
        list_test::fill(list, count);
        bar().UpdateThumb();
    }
    void scrollTo(int pos) {
        // scroll() takes a distance in pixels, not a row: from row 0 to row 10 it is 200, and
        // going up it is negative.
        list.scroll(0, (pos - list.topIndex()) * 20);
        bar().UpdateThumb();
    }
    CSkinScrollBar& bar() { return list.GetScrollBar(); }
    // Mouse events at a point of the bar.
    void onBar(K kind, plat::Point p) {
        // Bar coordinates become dialog coordinates by adding the bar's corner (210, 11): {8, 40}
        // is sent at (218, 51).
        mouse(kind, dialog.handle(), plat::Point{p.x + 210, p.y + 11});
        pump();
    }
    void clickBar(plat::Point p) {
        onBar(K::ButtonDown, p);
        onBar(K::ButtonUp, p);
    }
    std::uint32_t now = 5000;
    // The time stands still until a test raises now. now is declared before the clock that reads
    // it, and both before the windows, so the override is in force from their creation to their
    // destruction.
    plat::ScopedClockOverride clock{[this] { return now; }};
    list_test::NotifyDialog dialog;
    RowList list;
};

TEST_F(SkinList, TheBarStandsAtTheListsRightEdgeAndFollowsItsPlaceAndVisibility) {
    EXPECT_EQ(list.rowHeight(), 20);
    EXPECT_EQ(bar().rect(), (plat::Rect{210, 11, 227, 211}));
    EXPECT_EQ(bar().controlId(), 0xFFFF);
    EXPECT_EQ(bar().parent(), &dialog);
    EXPECT_TRUE(bar().isVisible());
    list.moveWindow(plat::Rect{20, 30, 120, 130});
    EXPECT_EQ(bar().rect(), (plat::Rect{120, 31, 137, 131}));
    list.showWindow(false);
    EXPECT_FALSE(bar().isVisible());
    list.showWindow(true);
    EXPECT_TRUE(bar().isVisible());
    list.InitSkin(false);
    EXPECT_FALSE(bar().isVisible());
}

struct Thumb {
    int items;
    int pos;
    int top;
    int height;
};

class SkinThumb : public SkinList, public testing::WithParamInterface<Thumb> {};

TEST_P(SkinThumb, SizeAndPlaceComeFromPagesAndThePosition) {
    rows(GetParam().items);
    scrollTo(GetParam().pos);
    EXPECT_EQ(bar().GetThumbTop(), GetParam().top);
    EXPECT_EQ(bar().GetThumbHeight(), GetParam().height);
}

// For 30 rows: the track is the 150 pixels from 25 to 175 between the arrows. Three pages of ten
// rows make the thumb 150 / 3 = 50 high, which leaves 100 pixels of room. Position 10 of the limit
// 20 puts it at 25 + 50 = 75. With ten rows or fewer, even none, the thumb fills the track.
INSTANTIATE_TEST_SUITE_P(Cases, SkinThumb,
                         testing::Values(Thumb{30, 0, 25, 50}, Thumb{30, 10, 75, 50},
                                         Thumb{30, 20, 125, 50}, Thumb{25, 0, 25, 68},
                                         Thumb{5, 0, 25, 150}, Thumb{0, 0, 25, 150},
                                         Thumb{10, 0, 25, 150}, Thumb{1000, 500, 25, 1}));

struct Click {
    const char* name;
    int start;
    int y;
    int pos;
};

class SkinTrackClick : public SkinList, public testing::WithParamInterface<Click> {};

TEST_P(SkinTrackClick, AClickInTheTrackPagesTowardsIt) {
    rows(30);
    scrollTo(GetParam().start);
    clickBar(plat::Point{8, GetParam().y});
    EXPECT_EQ(list.topIndex(), GetParam().pos);
}

// At position 0 the thumb covers 25 to 75, so 150 is below it and pages down by ten; at position
// 20 it covers 125 to 175, so 50 is above it and pages up. A click on the thumb does nothing. The
// arrows, at 10 and 190, move one row, and at row 0 the up arrow has nowhere to go.
INSTANTIATE_TEST_SUITE_P(Cases, SkinTrackClick,
                         testing::Values(Click{"BelowTheThumb", 0, 150, 10},
                                         Click{"AboveTheThumb", 20, 50, 10},
                                         Click{"OnTheThumb", 0, 50, 0}, Click{"UpArrow", 5, 10, 4},
                                         Click{"DownArrow", 5, 190, 6},
                                         Click{"UpArrowAtTheTop", 0, 3, 0}),
                         [](const testing::TestParamInfo<Click>& info) { return info.param.name; });

TEST_F(SkinList, ADraggedThumbScrollsInProportionAndItsReleasePagesNothing) {
    rows(30);
    onBar(K::ButtonDown, plat::Point{8, 40});
    // The expected places put the thumb's middle under the pointer: 100 less half its height of 50
    // is 75, although it was taken at 40, only 15 below its top.
    onBar(K::MouseMove, plat::Point{8, 100});
    // Thumb top 75 of a room of 100 above 25: half of the limit 20.
    EXPECT_EQ(list.topIndex(), 10);
    EXPECT_EQ(bar().GetThumbTop(), 75);
    onBar(K::MouseMove, plat::Point{8, 400});
    EXPECT_EQ(list.topIndex(), 20);
    EXPECT_EQ(bar().GetThumbTop(), 125);
    // Moving back still scrolls, so leaving the bar has not ended the drag. The release then lands
    // inside the bar and must not count as a page click.
    onBar(K::MouseMove, plat::Point{8, 100});
    onBar(K::ButtonUp, plat::Point{8, 100});
    EXPECT_EQ(list.topIndex(), 10);
    EXPECT_EQ(plat::Window::capture(), nullptr);
}

// Both y values are in the bar's coordinates. A drag starts only if fromY hits the thumb, which
// covers 25 to 175 when all rows fit but only pixel 25 with 1000 rows.
struct Drag {
    int items;
    int fromY;
    int toY;
    int pos;
};

class SkinDrag : public SkinList, public testing::WithParamInterface<Drag> {};

// Every row fits (nothing to scroll) or the rows outnumber the track's pixels: the drag
// scrolls nothing, or in proportion, and never divides by zero.
TEST_P(SkinDrag, ScrollsOnlyWhatCanScroll) {
    rows(GetParam().items);
    onBar(K::ButtonDown, plat::Point{8, GetParam().fromY});
    onBar(K::MouseMove, plat::Point{8, GetParam().toY});
    onBar(K::ButtonUp, plat::Point{8, GetParam().toY});
    EXPECT_EQ(list.topIndex(), GetParam().pos);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinDrag,
                         testing::Values(Drag{5, 60, 150, 0}, Drag{10, 60, 150, 0},
                                         Drag{0, 60, 150, 0},
                                         // thumb 25..26: 75 of 149 pixels of 990
                                         Drag{1000, 25, 100, 498}, Drag{1000, 25, 400, 990},
                                         // a thumb of 0 pixels is never taken: a page click
                                         Drag{2000, 25, 100, 10}));

struct OffTrack {
    const char* name;
    plat::Point press;
    plat::Point release;
};

class SkinOffTrack : public SkinList, public testing::WithParamInterface<OffTrack> {};

TEST_P(SkinOffTrack, OnlyAPressAndAReleaseInTheTrackPage) {
    rows(30);
    // From position 5 a page in either direction or a single line would change the position, so an
    // unwanted scroll cannot hide at an end of the range.
    scrollTo(5);
    onBar(K::ButtonDown, GetParam().press);
    onBar(K::MouseMove, GetParam().release);
    onBar(K::ButtonUp, GetParam().release);
    EXPECT_EQ(list.topIndex(), 5);
}

// At position 5 the thumb covers 50 to 100, so 150 is bare track where a complete click would
// page. An x of -60 lies over the list, and a y of 260 is below the bar's 200 pixels.
INSTANTIATE_TEST_SUITE_P(Cases, SkinOffTrack,
                         testing::Values(OffTrack{"UpArrowToTheTrack", {8, 10}, {8, 150}},
                                         OffTrack{"DownArrowToTheTrack", {8, 190}, {8, 150}},
                                         OffTrack{"TrackToOutsideTheBar", {8, 150}, {-60, 150}},
                                         OffTrack{"TrackToTheDownArrow", {8, 150}, {8, 190}},
                                         OffTrack{"TrackToBelowTheBar", {8, 150}, {8, 260}}),
                         [](const testing::TestParamInfo<OffTrack>& info) {
                             return info.param.name;
                         });

TEST_F(SkinList, AReleaseOverTheBarWithoutAPressOnItPagesNothing) {
    rows(30);
    mouse(K::ButtonDown, dialog.handle(), plat::Point{300, 100});
    onBar(K::ButtonUp, plat::Point{8, 150});
    EXPECT_EQ(list.topIndex(), 0);
}

TEST_F(SkinList, AHeldArrowRepeatsEvery50MsFrom300MsAndOnceMoreAtTheRelease) {
    rows(30);
    const std::uint32_t start = now;
    onBar(K::ButtonDown, plat::Point{8, 190});
    std::vector<std::uint32_t> lines;
    for (std::uint32_t t = 0; t <= 420; t += 10) {
        now = start + t;
        const int before = list.topIndex();
        pump();
        if (list.topIndex() != before) lines.push_back(t);
    }
    // Time 0 is absent because the press itself scrolls nothing. These three repeats plus one line
    // at the release make the 4 below.
    EXPECT_EQ(lines, (std::vector<std::uint32_t>{300, 350, 400}));
    onBar(K::ButtonUp, plat::Point{8, 190});
    EXPECT_EQ(list.topIndex(), 4);
    now += 1000;
    pump();
    EXPECT_EQ(list.topIndex(), 4);  // the timers are gone
}

TEST_F(SkinList, AQuickArrowClickScrollsExactlyOneLine) {
    rows(30);
    onBar(K::ButtonDown, plat::Point{8, 190});
    // 240 ms is short of the first repeat at 300, so the one line comes from the release; the
    // further second shows that no timer is left.
    now += 240;
    pump();
    onBar(K::ButtonUp, plat::Point{8, 190});
    now += 1000;
    pump();
    EXPECT_EQ(list.topIndex(), 1);
}

TEST_F(SkinList, TheThumbCatchesUpWithTheWheelAndTheKeysAtTheNextErase) {
    rows(30);
    // The wheel's distance is a signed value in the high word. Going through uint16 first turns
    // -120 into 0xFF88, so the shift gives 0xFF880000 without stray sign bits above it.
    plat::sendMessage(list.handle(), plat::WM_MOUSEWHEEL,
                      static_cast<plat::WParam>(static_cast<std::uint16_t>(-120)) << 16);
    EXPECT_EQ(list.topIndex(), 3);
    // The list has moved without the bar's doing, so the thumb keeps its old place until the erase
    // in update(). Each row is then worth 100 / 20 = 5 pixels: 25 + 3 * 5 = 40.
    EXPECT_EQ(bar().GetThumbTop(), 25);
    dialog.update();
    EXPECT_EQ(bar().GetThumbTop(), 40);
    plat::sendMessage(list.handle(), plat::WM_KEYDOWN, plat::VK_END);
    EXPECT_EQ(list.topIndex(), 20);
    EXPECT_EQ(bar().GetThumbTop(), 40);
    dialog.update();
    EXPECT_EQ(bar().GetThumbTop(), 125);
}

TEST_F(SkinList, HoverFlagsFollowTheMouseOverTheBarAndClearOverTheList) {
    rows(30);
    onBar(K::MouseMove, plat::Point{8, 10});
    EXPECT_TRUE(bar().IsUpHover());
    onBar(K::MouseMove, plat::Point{8, 40});
    EXPECT_TRUE(bar().IsThumbHover());
    EXPECT_FALSE(bar().IsUpHover());
    onBar(K::MouseMove, plat::Point{8, 190});
    EXPECT_TRUE(bar().IsDownHover());
    mouse(K::MouseMove, dialog.handle(), plat::Point{100, 100});
    pump();
    EXPECT_FALSE(bar().IsDownHover());
}

std::vector<std::string>* g_traces = nullptr;

TEST_F(SkinList, APressOnTheBarIsTraced) {
    std::vector<std::string> traces;
    g_traces = &traces;
    CSkinScrollBar::SetTraceSink([](const char* text) { g_traces->emplace_back(text); });
    onBar(K::ButtonDown, plat::Point{8, 100});
    onBar(K::ButtonUp, plat::Point{8, 100});
    // The sink captures nothing and reaches the local list through g_traces, so it has to be
    // removed before that list is destroyed, or a later trace would write through a dangling
    // pointer.
    CSkinScrollBar::SetTraceSink(nullptr);
    EXPECT_EQ(traces, (std::vector<std::string>{"SC OnLButtonDown()"}));
}

class PlainList : public CSkinListCtrl {
public:
    void MeasureItem(plat::MeasureItemInfo*) override {}
};

TEST_F(SkinList, TheHeaderAndTheEmptyPartOfTheListShowThePopUpsPicture) {
    // The dialog fills itself with one colour; wherever that colour shows inside the list, neither
    // the list nor its header has painted over it.
    dialog.paint = [](plat::Painter& p) {
        p.fillRect(p.clip(), plat::makeColorRef(0x33, 0x66, 0x99));
    };
    plat::FixedWidthRasterFont font;
    PlainList plain;
    ASSERT_TRUE(plain.create(dialog, 1060, plat::Rect{10, 10, 210, 200}));
    plain.InitSkin(false);
    plain.setFont(&font);
    list.show(false);
    list_test::fill(plain, 2);
    ASSERT_NE(dynamic_cast<CSkinHeaderCtrl*>(plain.header()), nullptr);
    EXPECT_EQ(plain.rowHeight(), plat::ReportList::kDefaultRowHeight);
    dialog.update();
    const plat::Surface& picture = dialog.picture();
    EXPECT_EQ(picture.pixel(15, 15) & 0xFFFFFF, 0x336699u);  // the header's "A" is not drawn
    EXPECT_EQ(picture.pixel(15, 10 + 18 + 4) & 0xFFFFFF, 0x000000u);  // row 0's text
    EXPECT_EQ(picture.pixel(15, 150) & 0xFFFFFF, 0x336699u);          // no erase below the rows
    // The header paints nothing but must still take clicks: x = 80 falls in the second column,
    // reported as subItem 1 because columns count from 0.
    mouse(K::ButtonDown, dialog.handle(), plat::Point{80, 15});
    mouse(K::ButtonUp, dialog.handle(), plat::Point{80, 15});
    pump();
    ASSERT_EQ(dialog.notes.size(), 1u);
    EXPECT_EQ(dialog.notes[0].header.code, plat::LVN_COLUMNCLICK);
    EXPECT_EQ(dialog.notes[0].subItem, 1);
}

}  // namespace
