#include <algorithm>
#include <map>

#include "animators_fixture.h"

namespace {

constexpr int kXs[8] = {400, 429, 470, 499, 528, 569, 598, 627};

class ResultChain : public AnimatorsTest {
protected:
    void SetUp() override {
        SeatPlayers();
        HoldBatch();
    }
    // The chain from its start, frames of 30 ms, until `untilMs`; each frame's tiles by the
    // time since the start.
    std::map<std::uint32_t, std::vector<RecordingImageManager::Tile>> Run(std::uint32_t untilMs) {
        std::map<std::uint32_t, std::vector<RecordingImageManager::Tile>> frames;
        for (std::uint32_t t = 30; t <= untilMs; t += 30) {
            Advance(30);
            frames[t] = Drawn([&] { anims.DrawResultEffects(); });
        }
        return frames;
    }
    static bool Has(const std::vector<RecordingImageManager::Tile>& tiles, int id) {
        return std::any_of(tiles.begin(), tiles.end(), [id](const auto& t) { return t.id == id; });
    }
    int SoundsOf(int id) const {
        return static_cast<int>(std::count(sound.effects.begin(), sound.effects.end(), id));
    }
};

// With 30 ms frames: the intro's six steps of 81 ms or more take 90 ms each and end at
// 540 ms; the banner starts in the first frame more than 700 ms later (1,260 ms) and shows
// its six steps of more than 40 ms (the sixth from 1,590 ms) until 1,620 ms; the action ends
// in the first frame more than 1,500 ms after that (3,150 ms).
TEST_F(ResultChain, IntroThenBannerThenTheMarksEndTheAction) {
    anims.SetRollerDigits(1234, kXs);
    anims.StartResultChain();
    std::uint32_t bannerSound = 0;
    std::uint32_t boardShown = 0;
    std::uint32_t end = 0;
    for (std::uint32_t t = 30; t <= 4000; t += 30) {
        const std::size_t sounds = sound.effects.size();
        Advance(30);
        const auto tiles = Drawn([&] { anims.DrawResultEffects(); });
        for (int intro = 17; intro <= 21; ++intro) EXPECT_FALSE(Has(tiles, intro) && t > 540) << t;
        const bool banner = Has(tiles, 300);
        EXPECT_FALSE(banner && t < 1260) << t;
        for (std::size_t i = sounds; i < sound.effects.size(); ++i)
            if (sound.effects[i] == 26 && bannerSound == 0) bannerSound = t;
        if (anims.IsResultBoardShown() && boardShown == 0) boardShown = t;
        if (Ends() == 1 && end == 0) end = t;
    }
    EXPECT_EQ(bannerSound, 1260u);
    EXPECT_EQ(boardShown, 1590u);  // the banner's sixth frame
    EXPECT_EQ(end, 3150u);
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(SoundsOf(26), 1);
}

TEST_F(ResultChain, MarksStayUntilRowTwentySixClearsThem) {
    anims.SetRollerDigits(1234, kXs);
    ASSERT_TRUE(anims.AddSeatEffectB(2));
    anims.StartResultChain();
    for (int i = 0; i < 20; ++i) {
        Advance(80);
        anims.DrawSeatEffectFrames();
    }
    auto frames = Run(6000);
    const auto& last = frames.rbegin()->second;
    EXPECT_TRUE(Has(last, 305));  // the result board's banner
    EXPECT_TRUE(Has(last, 22));   // the intro's last frame
    EXPECT_TRUE(Has(last, 16));   // the winner's mark
    anims.ClearResultEffects();
    EXPECT_TRUE(Drawn([&] { anims.DrawResultEffects(); }).empty());
}

struct RollerCase {
    std::int64_t amount;
    std::vector<int> digits;  // shown at the end, by slot, -1 for none
    std::vector<int> separators;
};

// The roller's amount is kept within 0 to 99,999,999: nothing for 0 (the result without a
// winner) or less, eight nines from 10^8 on; a separator only before a shown digit, also
// while the digits roll.
TEST_F(ResultChain, RollerShowsTheAmountWithinEightDigits) {
    const RollerCase cases[] = {
        {0, {-1, -1, -1, -1, -1, -1, -1, -1}, {}},
        {1234, {-1, -1, -1, -1, 1, 2, 3, 4}, {557}},
        {-5, {-1, -1, -1, -1, -1, -1, -1, -1}, {}},
        {100'000'000, {9, 9, 9, 9, 9, 9, 9, 9}, {557, 458}},
        {234, {-1, -1, -1, -1, -1, 2, 3, 4}, {}},
    };
    for (const RollerCase& c : cases) {
        SCOPED_TRACE(c.amount);
        anims.ClearResultEffects();
        sound.effects.clear();
        rule.ClearActions();
        HoldBatch();
        anims.SetRollerDigits(c.amount, kXs);
        anims.StartResultChain();
        const auto frames = Run(6000);
        std::vector<int> shown(8, -1);
        std::vector<int> separators;
        for (const auto& t : frames.rbegin()->second) {
            if (t.id == 991) separators.push_back(t.x);
            if (t.id < 441 || t.id > 450 || t.y != 398) continue;
            const int slot = static_cast<int>(std::find(kXs, kXs + 8, t.x) - kXs);
            ASSERT_LT(slot, 8);
            shown[slot] = t.id - 441;
        }
        EXPECT_EQ(shown, c.digits);
        EXPECT_EQ(separators, c.separators);
        const int digits = static_cast<int>(
            std::count_if(c.digits.begin(), c.digits.end(), [](int d) { return d >= 0; }));
        EXPECT_EQ(SoundsOf(23), digits);
        bool rolledSeparator = false;
        for (const auto& [t, tiles] : frames)
            for (const auto& tile : tiles) rolledSeparator = rolledSeparator || tile.id == 991;
        EXPECT_EQ(rolledSeparator, !c.separators.empty());
        // With nothing to show (no winner gives 0) the chain still ends its action.
        EXPECT_EQ(Ends(), 1);
    }
}

// A slot rolls six frames from (2 d + 14) mod 20 to 2 d, the reset from 19 to 0 counting as
// one and drawing nothing.
TEST_F(ResultChain, UnitsSlotRollsSixFramesToItsDigit) {
    anims.SetRollerDigits(3, kXs);  // frames 0 to 6
    anims.StartResultChain();
    std::vector<int> rolled;
    for (const auto& [t, tiles] : Run(3000))
        for (const auto& tile : tiles)
            if (tile.id >= 451 && tile.id <= 470 && (rolled.empty() || rolled.back() != tile.id))
                rolled.push_back(tile.id);
    EXPECT_EQ(rolled, std::vector<int>({451, 452, 453, 454, 455, 456}));
}

}  // namespace
