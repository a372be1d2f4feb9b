// The table's layout files, its three card effect files and the seat picture. The points
// follow the seat pictures' rectangles, the cards' fixed flight origins (a seat's cards lie
// where the last flight frame puts them) and the chip throws' origins.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/table_art.h"
#include "assets/table_art_cards.h"
#include "assets/table_art_style.h"
#include "assets/writers/image_writers.h"

using namespace table_style;

namespace {

struct Point {
    int x;
    int y;
};

// Top-left corners of the six seat pictures, by screen position.
constexpr Point kSeatPictures[6] = {{410, 585}, {23, 507}, {23, 297},
                                    {23, 87},   {924, 87}, {925, 297}};
// Where a card flying to a seat or to the board is placed.
constexpr Point kCardOrigins[6] = {{453, 510}, {100, 429}, {100, 245},
                                   {100, 45},  {725, 44},  {725, 233}};
constexpr Point kBoardOrigin = {373, 141};

Point SeatCards(int p) {
    return {kCardOrigins[p].x + kCardFlights[p].offsetX,
            kCardOrigins[p].y + kCardFlights[p].offsetY};
}

// The nine points of a seat: picture, name, level mark, money, under the picture, state
// plate, dealer button, picture, hand name.
std::vector<Point> SeatPoints(int p) {
    const Point a = kSeatPictures[p];
    const Point cards = SeatCards(p);
    const bool right = p >= 4;
    const Point state = p == 0 ? Point{420, 548} : Point{right ? 560 : cards.x + 128, cards.y + 10};
    const Point dealer =
        p == 0 ? Point{a.x - 30, a.y + 10} : Point{right ? a.x - 28 : a.x + 80, a.y - 30};
    return {a,
            {a.x + 17, a.y + 105},
            {a.x + 2, a.y + 107},
            {right ? a.x + 3 : a.x + 76, a.y + 124},
            {a.x, a.y + 103},
            state,
            dealer,
            a,
            {right ? a.x + 2 : a.x - 5, a.y + 143}};
}

std::string Line(Point p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + "\r\n";
}

std::string PositionFile() {
    std::string t;
    auto item = [&t](const char* label, Point p) { t += std::string(label) + "\r\n" + Line(p); };
    item("point", {0, 0});
    item("pot target", {500, 430});
    item("pot", {380, 330});
    item("my bet", {405, 552});
    item("point", {0, 0});
    item("point", {0, 0});
    for (int p = 0; p < 6; ++p) item(("seat " + std::to_string(p)).c_str(), SeatCards(p));
    item("deck", {472, 96});
    for (int p = 0; p < 6; ++p) {
        t += "seat layout " + std::to_string(p) + "\r\n";
        for (const Point& point : SeatPoints(p)) t += Line(point);
    }
    item("room title", {14, 5});
    item("board card",
         {kBoardOrigin.x + kCardFlights[6].offsetX, kBoardOrigin.y + kCardFlights[6].offsetY});
    return t;
}

// Chip throw origins: the one-line throw's origin and base angle, and the burst's stack start
// S, slide end E and chip origin T.
struct Throws {
    Point line;
    int angle;
    Point start;
    Point end;
    Point chips;
};

constexpr Throws kThrows[6] = {
    {{548, 512}, 100, {543, 469}, {524, 430}, {524, 437}},
    {{255, 494}, 32, {210, 500}, {241, 469}, {241, 469}},
    {{260, 360}, -1, {220, 291}, {270, 296}, {270, 296}},
    {{255, 188}, -30, {210, 102}, {241, 131}, {241, 131}},
    {{740, 188}, 210, {736, 102}, {705, 131}, {705, 131}},
    {{735, 360}, 181, {732, 291}, {682, 296}, {682, 296}},
};

constexpr Point kStackOffsets[3] = {{23, 0}, {0, 23}, {38, 28}};
constexpr int kHalfChip = 7;  // half the height of chip 471

// A position's 15 chip points: along its one-line throw, 12 pixels apart.
Point LineChip(int p, int i) {
    const double a = kThrows[p].angle * 3.14159265358979 / 180.0;
    return {kThrows[p].line.x + static_cast<int>(std::lround(std::cos(a) * 12 * i)),
            kThrows[p].line.y - static_cast<int>(std::lround(std::sin(a) * 12 * i))};
}

// Its 9 further points: where the burst's three stacks stop after their six slide steps, the
// first chip of each group, and where the stacks start.
Point BurstChip(int p, int i) {
    const Throws& t = kThrows[p];
    const Point off = kStackOffsets[i % 3];
    if (i < 3) {
        return {t.start.x + off.x + 6 * ((t.end.x - t.start.x) / 6),
                t.start.y + off.y + 6 * ((t.end.y - t.start.y) / 6)};
    }
    if (i < 6) {
        const Point group[3] = {{t.chips.x + 23, t.chips.y + kHalfChip - 2},
                                {t.chips.x, t.chips.y + kHalfChip + 21},
                                {t.chips.x + 38, t.chips.y + kHalfChip + 26}};
        return group[i - 3];
    }
    return {t.start.x + off.x, t.start.y + off.y};
}

std::string ChipFile() {
    std::string t = "point\r\n0 0\r\npot chip columns: x y chip height\r\n";
    for (int k = 0; k < 7; ++k) t += std::to_string(406 + 32 * k) + " 440 4\r\n";
    // The reader moves every seat chip up by 15 (positions 0 and 1) or 8 pixels.
    auto blocks = [&t](const char* label, int count, Point (*point)(int, int)) {
        for (int b = 0; b < count / 3; ++b) {
            t += std::string(label) + " " + std::to_string(b) + "\r\n";
            for (int i = b * 3; i < b * 3 + 3; ++i) {
                std::string xs, ys;
                for (int p = 0; p < 6; ++p) {
                    const Point q = point(p, i);
                    xs += (p ? " " : "") + std::to_string(q.x);
                    ys += (p ? " " : "") + std::to_string(q.y + (p < 2 ? 15 : 8));
                }
                t += xs + "\r\n" + ys + "\r\n";
            }
        }
    };
    blocks("seat chips", 15, &LineChip);
    blocks("seat chips B", 9, &BurstChip);
    return t;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    return WriteAssetFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Put32(std::vector<std::uint8_t>& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// A card effect: header, play mode, frame records (source x, y, width, height, delay ms,
// alpha), the picture's name, its size and the picture as a BMP with a blue colour key.
std::vector<std::uint8_t> CardEffect(const char* name, int frames, std::uint32_t glow) {
    AssetCanvas sheet(kCardWidth * frames, kCardHeight);
    for (int f = 0; f < frames; ++f) {
        const int r = 8 + f * 6;
        const int cx = f * kCardWidth + kCardWidth / 2, cy = kCardHeight / 2;
        sheet.fillEllipse({cx - r, cy - r, cx + r, cy + r}, glow);
        sheet.fillEllipse({cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2}, 0xFFFFFFF0);
    }
    std::vector<std::uint8_t> out = {'C', 'E', 'F', 'F', 1, 0, 0, 0};
    Put32(out, 0);
    Put32(out, frames);
    for (int f = 0; f < frames; ++f) {
        for (std::int32_t v : {f * kCardWidth, 0, kCardWidth, kCardHeight, 40, 255, 0, 0})
            Put32(out, v);
    }
    std::uint8_t field[260] = {};
    std::memcpy(field, name, std::strlen(name));
    out.insert(out.end(), field, field + sizeof field);
    const std::vector<std::uint8_t> bmp = EncodeBmp(sheet, 24);
    Put32(out, sheet.width());
    Put32(out, sheet.height());
    Put32(out, static_cast<std::int32_t>(bmp.size()));
    out.insert(out.end(), bmp.begin(), bmp.end());
    return out;
}

}  // namespace

bool WriteTableLayoutFiles(const std::filesystem::path& programDir) {
    const bool ok = WriteText(programDir / "c_interface" / "position_hdm.dat", PositionFile());
    return WriteText(programDir / "c_interface" / "chip_hdm.dat", ChipFile()) && ok;
}

bool WriteCardEffectFiles(const std::filesystem::path& programDir) {
    const std::filesystem::path folder = programDir / "c_effect";
    bool ok = WriteAssetFile(folder / "FlopCard.eff", CardEffect("FlopCard.bmp", 6, 0xFFF0D060));
    ok = WriteAssetFile(folder / "TurnCard.eff", CardEffect("TurnCard.bmp", 5, 0xFF60C0F0)) && ok;
    return WriteAssetFile(folder / "RiverCard.eff", CardEffect("RiverCard.bmp", 5, 0xFFF06060)) &&
           ok;
}

bool WriteSeatPicture(const std::filesystem::path& programDir) {
    AssetCanvas c(77, 103);
    c.gradient({0, 0, 77, 103}, 0xFF4A5A70, 0xFF1A2230);
    c.fillEllipse({22, 14, 55, 47}, 0xFFD8C8B0);
    c.fillEllipse({8, 52, 69, 120}, 0xFFD8C8B0);
    c.frameRect({0, 0, 77, 103}, kGoldDark);
    return WriteAssetFile(programDir / "c_resource" / "bitmap" / "486.bmp", EncodeBmp(c));
}
