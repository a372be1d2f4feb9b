// The observer overlay: the observer's frame and join panel, the list, the count and the join
// notice.
#include "table/paint/observer_overlay.h"

#include "notice_fixture.h"

namespace {

// Index into roomInfo of the observer count.
constexpr int kRoomObservers = 102;

class ObserverOverlay : public NoticeFixture {
protected:
    // The copy includes the terminating zero and is not bounded, so the name must fit the record's
    // name field. Rows not set here count as empty.
    void SetObserver(int k, const char* name) {
        std::memcpy(rule.m_GameStatusHDM.observers[k].name, name, std::strlen(name) + 1);
    }
    CObserverOverlay overlay{rule, Links()};
};

TEST_F(ObserverOverlay, CountDigits) {
    // A digit's tile is 714 plus its value, units at x 343 and tens at x 336, units first: 35
    // gives 719, then 717. A zero digit is not drawn, so 20 shows only its tens and 0 shows
    // nothing.
    const struct {
        int observers;
        std::vector<std::pair<int, int>> digits;  // tile, x
    } cases[] = {
        {0, {}},
        {7, {{721, 343}}},
        {20, {{716, 336}}},
        {35, {{719, 343}, {717, 336}}},
        {107, {{721, 343}}},  // taken mod 100
    };
    for (const auto& c : cases) {
        SetRoomByte(kRoomObservers, c.observers);
        ClearDraws();
        overlay.DrawObserverOverlay();
        std::vector<std::pair<int, int>> digits;
        for (const auto& t : images.tiles)
            if (t.id >= 714 && t.id <= 723 && t.y == 668) digits.emplace_back(t.id, t.x);
        EXPECT_EQ(digits, c.digits) << c.observers;
    }
}

TEST_F(ObserverOverlay, FrameAndJoinPanelForAnObserver) {
    rule.m_bObserver = true;
    overlay.DrawObserverOverlay();
    EXPECT_EQ(TilesOf(712).size(), 8u);
    EXPECT_EQ(TilesOf(713).size(), 6u);
    EXPECT_EQ(TilesOf(713).back().x, 1022);
    EXPECT_TRUE(Drew(739));
    EXPECT_FALSE(Drew(740));

    rule.m_ObserverRequest = 2;  // a seat granted
    std::vector<int> blinks;
    // Ten frames run past the eight blink tiles to show the wrap from 738 back to 731. The clock
    // moves after each draw, so the first frame is at 731 and each 501 ms adds one.
    for (int i = 0; i < 10; ++i) {
        ClearDraws();
        overlay.DrawObserverOverlay();
        EXPECT_TRUE(Drew(740));
        for (const auto& t : images.tiles)
            if (t.id >= 731 && t.id <= 738) blinks.push_back(t.id);
        Pass(501);
    }
    EXPECT_EQ(blinks, (std::vector<int>{731, 732, 733, 734, 735, 736, 737, 738, 731, 732}));
}

TEST_F(ObserverOverlay, NoFrameForAPlayer) {
    overlay.DrawObserverOverlay();
    EXPECT_FALSE(Drew(712));
    EXPECT_FALSE(Drew(739));
}

TEST_F(ObserverOverlay, OpenListShowsNamesAndTheHoveredRow) {
    SetObserver(0, "watcher");
    SetObserver(2, "third");
    rule.m_bObserverListOpen = true;
    rule.m_nObserverListRow = 2;
    overlay.DrawObserverOverlay();
    EXPECT_TRUE(Drew(725));
    EXPECT_TRUE(Drew(726));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "watcher");
    EXPECT_EQ(texts[0].y, 568);
    EXPECT_EQ(texts[1].text, "third");
    EXPECT_EQ(texts[1].y, 606);
    ASSERT_EQ(TilesOf(724).size(), 1u);
    // Row 2's name sits 38 below row 0's, but its mark is 36 below 565, so text and mark do not
    // share one row height.
    EXPECT_EQ(TilesOf(724)[0].y, 565 + 36);

    ClearDraws();
    rule.m_nObserverListRow = 1;  // an empty row is not marked
    // Hovering swaps toggle tile 726 for 727 while the list is open; with the list closed the
    // hovered toggle is 744.
    rule.m_bObserverToggleHover = true;
    overlay.DrawObserverOverlay();
    EXPECT_FALSE(Drew(724));
    EXPECT_TRUE(Drew(727));
    EXPECT_FALSE(Drew(726));
}

TEST_F(ObserverOverlay, ClosedListShowsOnlyTheHoveredToggle) {
    SetObserver(0, "watcher");
    overlay.DrawObserverOverlay();
    EXPECT_FALSE(Drew(725));
    EXPECT_FALSE(Drew(744));
    EXPECT_TRUE(texts.empty());
    rule.m_bObserverToggleHover = true;
    overlay.DrawObserverOverlay();
    EXPECT_TRUE(Drew(744));
}

TEST_F(ObserverOverlay, JoinNoticeLastsThreeSeconds) {
    const struct {
        int kind;
        int tile;
        int x;
        int y;
    } cases[] = {{1, 746, 375, 216}, {2, 747, 672, 626}};
    for (const auto& c : cases) {
        // Only the rule's field is set, without StartObserverJoinNotice; the first draw has to
        // notice the new kind and start the time itself.
        rule.m_nObserverJoinNotice = c.kind;  // as the rule starts it
        // The draw after 0 ms starts the time and the one at 3,000 ms still shows the tile. The
        // extra ms below makes 3,001, which ends the notice and sets the field back to 0.
        for (std::uint32_t after : {0u, 3000u}) {
            Pass(after);
            ClearDraws();
            overlay.DrawObserverJoinNotice();
            ASSERT_EQ(TilesOf(c.tile).size(), 1u) << c.kind << " " << after;
            EXPECT_EQ(TilesOf(c.tile)[0].x, c.x);
            EXPECT_EQ(TilesOf(c.tile)[0].y, c.y);
        }
        Pass(1);
        ClearDraws();
        overlay.DrawObserverJoinNotice();
        EXPECT_TRUE(images.tiles.empty());
        EXPECT_EQ(rule.m_nObserverJoinNotice, 0);
    }
}

TEST_F(ObserverOverlay, TheRuleClearsTheJoinNotice) {
    rule.m_nObserverJoinNotice = 2;
    // This draw gets the notice running, so the test covers stopping one in progress and not just
    // one that never began.
    overlay.DrawObserverJoinNotice();
    rule.m_nObserverJoinNotice = 0;
    ClearDraws();
    overlay.DrawObserverJoinNotice();
    EXPECT_TRUE(images.tiles.empty());
}

TEST_F(ObserverOverlay, AStartedNoticeRestartsItsTime) {
    overlay.StartObserverJoinNotice(2);
    Pass(2000);
    // The kind stays 2, so the call itself must restart the time. The draw comes 4,000 ms after
    // the first start, past the limit, but only 2,000 ms after this one.
    overlay.StartObserverJoinNotice(2);
    Pass(2000);
    overlay.DrawObserverJoinNotice();
    EXPECT_TRUE(Drew(747));
    EXPECT_EQ(rule.m_nObserverJoinNotice, 2);
}

}  // namespace
