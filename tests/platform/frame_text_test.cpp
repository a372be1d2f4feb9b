// The tests' text finder: a text drawn into a frame is found where it was drawn, in its colour
// and region only.
#include "frame_text.h"

#include <gtest/gtest.h>

#include "platform/surface.h"
#include "platform/ttf_font.h"

namespace {

constexpr std::uint32_t kBack = 0x203040;
constexpr std::uint32_t kInk = 0x616161;

// A frame with the text drawn at (x, y) in the colour, and a one-pixel shadow below right,
// as the client's text layer draws it.
plat::DecodedImage Frame(const plat::RasterFont& font, std::string_view text, int x, int y) {
    plat::Surface s;
    EXPECT_TRUE(s.create(320, 120, 32));
    for (int yy = 0; yy < s.height(); ++yy) {
        for (int xx = 0; xx < s.width(); ++xx) s.setPixel(xx, yy, kBack);
    }
    font.drawLine(s, x + 1, y + 1, text, 0x101010, s.bounds());
    font.drawLine(s, x, y, text, kInk, s.bounds());
    plat::DecodedImage image{s.width(), s.height(), {}};
    for (int yy = 0; yy < s.height(); ++yy) {
        for (int xx = 0; xx < s.width(); ++xx) image.pixels.push_back(s.pixel(xx, yy) & 0xFFFFFF);
    }
    return image;
}

TEST(FrameText, FindsTheTextWhereItWasDrawnAndNowhereElse) {
    const auto font = plat::openTtfFont(plat::TtfFace::Sans, 12, false);
    ASSERT_NE(font, nullptr);
    const plat::DecodedImage frame = Frame(*font, "alice 12/300", 40, 50);
    const plat::Rect all{0, 0, 320, 120};
    EXPECT_EQ(FindText(frame, all, "alice 12/300", *font, kInk), (plat::Point{40, 50}));
    EXPECT_EQ(FindText(frame, all, "12/300", *font, kInk).value_or(plat::Point{}).y, 50);

    const struct {
        const char* text;
        plat::Rect region;
        std::uint32_t rgb;
    } misses[] = {
        {"alice 12/301", all, kInk},              // another text
        {"alice 12/300", all, 0x616162},          // another colour
        {"alice 12/300", {0, 0, 320, 60}, kInk},  // the region cuts the text
        {"alice 12/300", {41, 0, 320, 120}, kInk},
        {"", all, kInk},  // no glyphs to look for
        {"   ", all, kInk},
    };
    for (const auto& m : misses) {
        EXPECT_FALSE(FindText(frame, m.region, m.text, *font, m.rgb).has_value()) << m.text;
    }
}

TEST(FrameText, BoldAndPlainAreToldApart) {
    const auto plain = plat::openTtfFont(plat::TtfFace::Sans, 12, false);
    const auto bold = plat::openTtfFont(plat::TtfFace::Sans, 12, true);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(bold, nullptr);
    const plat::DecodedImage frame = Frame(*bold, "Lobby", 10, 10);
    EXPECT_TRUE(FindText(frame, {0, 0, 320, 120}, "Lobby", *bold, kInk).has_value());
    EXPECT_FALSE(FindText(frame, {0, 0, 320, 120}, "Lobby", *plain, kInk).has_value());
}

TEST(FrameText, AMissingOrBrokenDumpIsNothing) {
    EXPECT_FALSE(ReadFrameDump("/nonexistent/frame.bmp").has_value());
}

}  // namespace
