/*
 * Gives the seat painting tests a seated table whose drawing is recorded instead of shown. SetUp
 * routes text to the recorder and enters the table; a test then changes the rule's fields
 * directly, calls the painter and reads the result back from the recorded tiles and texts. The
 * records grow with each paint call until ClearDraws empties them, so a test that paints more than
 * once has to clear in between or count the sum.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "../fixtures/parts_fakes.h"
#include "../fixtures/table_harness.h"
#include "platform/draw_text.h"
#include "table/paint/seat_painter.h"
#include "table/paint/seat_points.h"
#include "table/screen/tile_draw.h"

// Every text queued, with its box, colour, alignment, font and style.
class SeatTextRecorder : public CTextLayer {
public:
    struct Text {
        std::string text;
        int x;
        int y;
        int width;
        int height;
        std::uint32_t color;
        std::uint32_t format;
        int fontSize;
        bool bold;
        int style;
        std::uint32_t shadow;
    };
    int AddText(const char* text, int x, int y, int width, int height, std::uint32_t color,
                std::uint32_t format, int fontSize, bool bold, int style, std::uint32_t shadow,
                bool) override {
        // The text is copied into a string, so the record stays valid after the caller reuses its
        // buffer.
        texts.push_back({text, x, y, width, height, color, format, fontSize, bold, style, shadow});
        return 0;
    }
    std::vector<Text> texts;
};

// The rule at a table of three (the player on seat 0, user 10; seats 2 and 4), the recording
// image manager and text layer, and the seat painter on both.
class SeatPaintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gTextLayer = &texts;  // the widget globals put the layer back
        table.Enter(
            golden::Status(
                {{0, 10, "me", 5000, 103}, {2, 12, "bob", 6000, 103}, {4, 14, "cid", 7000, 103}}),
            10);
        // The tests treat seat 0 as the player's own. A fatal failure in SetUp keeps the test body
        // from running on a wrong seat.
        ASSERT_EQ(rule.m_MyIndex, 0);
    }

    int Pos(int seat) const { return rule.GetScreenPos(seat); }
    LayoutPoint Point(int seat, int k) const {
        // The layout is indexed by screen position, not by seat, so the seat has to go through Pos
        // first.
        return rule.GetPositionLayout().seatLayout[Pos(seat)].points[k];
    }
    LayoutPoint Origin(int seat) const { return rule.GetPositionLayout().seat[Pos(seat)]; }

    std::vector<RecordingImageManager::Tile> TilesOf(int id) const {
        std::vector<RecordingImageManager::Tile> out;
        for (const auto& t : images.tiles)
            if (t.id == id) out.push_back(t);
        return out;
    }
    int Count(int id) const { return static_cast<int>(TilesOf(id).size()); }
    bool HasText(const std::string& text) const { return FindText(text) != nullptr; }
    // Returns the first exact match. The pointer leads into the recorder's vector, so it must not
    // be used after another paint call or ClearDraws.
    const SeatTextRecorder::Text* FindText(const std::string& text) const {
        for (const auto& t : texts.texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    void ClearDraws() {
        images.tiles.clear();
        texts.texts.clear();
    }
    void Advance(std::uint32_t ms) {
        // Both clocks move by the same amount, so code sees the same elapsed time whichever one it
        // reads.
        table.service.frameTime += ms;
        table.service.systemTime += ms;
    }

    // The order of these members matters: images refers into globals, and rule and painter are
    // built from table, so each must follow what it depends on.
    WidgetGlobals globals;
    RecordingImageManager& images = globals.images;
    SeatTextRecorder texts;
    TableHarness table;
    CGameRuleHDM& rule = table.rule;
    CSeatPainter painter{table.rule, table.Links()};
};
