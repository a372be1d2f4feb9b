// The blind level notice: the ante, twice and four times it, centred, for 5,000 ms.
#include "table/paint/blind_notice.h"

#include "notice_fixture.h"

namespace {

class BlindNotice : public NoticeFixture {
protected:
    BlindNotice() {
        // Font 653 measures 10 per digit and 4 per separator.
        for (int id = 653; id <= 662; ++id) images.sizes[id] = {10, 12};
        images.sizes[652] = {4, 12};
    }
    // Each number DrawNumber drew: its prefix x and its digits.
    struct Drawn {
        int x;
        std::string digits;
    };
    std::vector<Drawn> Numbers() const {
        std::vector<Drawn> out;
        for (const auto& t : images.tiles) {
            if (t.id == 46) out.push_back({t.x, ""});
            if (t.id >= 36 && t.id <= 45 && !out.empty())
                out.back().digits += static_cast<char>('0' + t.id - 36);
        }
        return out;
    }
    CBlindNotice notice{Links()};
};

TEST_F(BlindNotice, ShowsTheAnteTwiceAndFourTimesInInt64) {
    notice.StartBlindNotice(3000000000LL);
    notice.DrawBlindNotice();
    ASSERT_EQ(TilesOf(1515).size(), 1u);
    EXPECT_EQ(TilesOf(1515)[0].x, 332);
    EXPECT_EQ(TilesOf(1515)[0].y, 216);
    const std::vector<Drawn> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[0].digits, "3000000000");
    EXPECT_EQ(numbers[1].digits, "6000000000");
    EXPECT_EQ(numbers[2].digits, "12000000000");
    // Ten digits with three separators and the end code measure 116 (the end code takes a
    // separator's width): the number starts 58 left of its centre, and DrawNumber puts its
    // prefix one tile 834 width (none here) and 2 more to the left.
    EXPECT_EQ(numbers[0].x, 428 - 58 - 2);
    EXPECT_EQ(numbers[1].x, 549 - 58 - 2);
    EXPECT_EQ(numbers[2].x, 640 - 63 - 2);  // eleven digits: 126 / 2
    for (const auto& t : images.tiles) {
        if (t.id == 1515) continue;
        EXPECT_EQ(t.y, 268);
    }
}

TEST_F(BlindNotice, EndsAtFiveThousandAndOneMs) {
    const struct {
        std::uint32_t after;
        bool shown;
    } cases[] = {{0, true}, {4999, true}, {5000, true}, {5001, false}};
    for (const auto& c : cases) {
        notice.StartBlindNotice(100);
        Pass(c.after);
        ClearDraws();
        notice.DrawBlindNotice();
        EXPECT_EQ(Drew(1515), c.shown) << c.after;
        EXPECT_EQ(notice.IsRunning(), c.shown) << c.after;
    }
}

}  // namespace
