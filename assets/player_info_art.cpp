// The player-info pop-up's art and the small pictures it shares with the lobby's other
// pop-ups in Ui_image: the flag sheet, the grade cells, and the cancel and close buttons.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "assets/dialog_faces.h"
#include "assets/generator.h"
#include "assets/writers/canvas.h"
#include "assets/writers/image_writers.h"

namespace {

constexpr int kWidth = 353;
constexpr int kHeight = 490;
constexpr std::uint32_t kGuide = 0xFFB8B0A0;

// The grade cards 0 to 12 show the card ranks two to ace.
constexpr std::array<std::string_view, 13> kGradeNames = {"2", "3", "4", "5", "6", "7", "8",
                                                          "9", "t", "j", "q", "k", "a"};
constexpr std::array<std::string_view, 13> kGradeLabels = {"2", "3",  "4", "5", "6", "7", "8",
                                                           "9", "10", "J", "Q", "K", "A"};

// Where the pop-up draws, so that the background frames each piece.
constexpr plat::Rect kAvatar{15, 41, 101, 166};
constexpr plat::Rect kRadar{100, 268, 252, 408};
constexpr plat::Rect kStyleText{31, 212, 321, 231};
constexpr plat::Rect kInfoCard{124, 50, 338, 166};

struct Faces {
    const char* stem;
    const char* suffix[3];
};

bool WriteButtonFaces(const std::filesystem::path& folder, const Faces& names, int width,
                      int height, std::string_view text) {
    bool ok = true;
    for (int face = kNormal; face <= kDown; ++face) {
        const std::string file = std::string(names.stem) + names.suffix[face];
        ok = WriteAssetFile(folder / file, EncodeBmp(Button(width, height, text, face))) && ok;
    }
    return ok;
}

// The radar's frame: the five axes from the centre and the pentagons of levels 1, 4 and 7.
void RadarGuides(AssetCanvas& c) {
    constexpr plat::Point kLevel7[5] = {{178, 278}, {111, 323}, {135, 397}, {218, 397}, {240, 323}};
    constexpr plat::Point kCentre{176, 342};
    for (const plat::Point& p : kLevel7) c.line(kCentre.x, kCentre.y, p.x, p.y, kGuide);
    for (int i = 0; i < 5; ++i) {
        const plat::Point& a = kLevel7[i];
        const plat::Point& b = kLevel7[(i + 1) % 5];
        c.line(a.x, a.y, b.x, b.y, kGoldDark);
    }
}

AssetCanvas Background() {
    AssetCanvas c(kWidth, kHeight);
    TitledPanel(c, "Player info");
    c.fillRect(kInfoCard, kPaper);
    c.frameRect(kInfoCard, kGoldDark);
    c.label("Rank", 132, 94, kInk, 12, true);
    c.label("Record", 132, 120, kInk, 12, true);
    c.label("Money", 132, 145, kInk, 12, true);
    c.fillRect({kAvatar.left - 2, kAvatar.top - 2, kAvatar.right + 2, kAvatar.bottom + 2}, kGold);
    c.label("Play style", 31, 186, kGold, 13, true);
    c.fillRect(kStyleText, kPaper);
    c.frameRect(kStyleText, kGoldDark);
    c.fillRect(kRadar, kPaper);
    c.frameRect(kRadar, kGoldDark);
    RadarGuides(c);
    c.line(20, 430, 332, 430, kGoldDark);
    return c;
}

AssetCanvas GradeCard(int width, int height, std::string_view label, int textHeight) {
    AssetCanvas c(width, height);
    c.fill(kPaper);
    c.frameRect({0, 0, width, height}, kGoldDark);
    const bool red = label == "A" || label == "K" || label == "Q" || label == "J";
    c.centredLabel(label, {0, 0, width, height}, red ? 0xFFB02020 : kInk, textHeight, true);
    return c;
}

// The pop-up's grade picture: the card on its left, paper where the ID is written over it.
AssetCanvas GradePicture(std::string_view label) {
    AssetCanvas c(42, 36, kPaper);
    c.paste(GradeCard(24, 34, label, 16), 0, 1);
    return c;
}

AssetCanvas Wait() {
    AssetCanvas c(157, 22);
    c.gradient({0, 0, 157, 22}, 0xFF6E5A2A, 0xFF3A2E14);
    c.frameRect({0, 0, 157, 22}, kGold);
    c.centredLabel("Wait for the result", {0, 0, 157, 22}, kWhite, 12, true);
    return c;
}

// Flag cells of three stripes each, 30 a row; the pitch's spare pixels stay transparent.
AssetCanvas FlagSheet() {
    constexpr int kPerRow = 30;
    constexpr int kRows = 4;
    constexpr int kPitch = 17;
    constexpr int kSide = 16;
    AssetCanvas c(kPerRow * kPitch, kRows * kPitch);
    for (int i = 0; i < kPerRow * kRows; ++i) {
        const int x = i % kPerRow * kPitch;
        const int y = i / kPerRow * kPitch;
        for (int stripe = 0; stripe < 3; ++stripe) {
            const auto seed = static_cast<std::uint32_t>(i * 3 + stripe + 1) * 2654435761u;
            // Never pure blue, the transparent colour.
            const std::uint32_t colour = 0xFF000000 | (seed >> 8 & 0xFFFFFF) | 0x00200000;
            c.fillRect({x, y + stripe * 5, x + kSide, y + stripe * 5 + 6}, colour);
        }
        c.frameRect({x, y, x + kSide, y + kSide}, kInk);
    }
    return c;
}

// Grade cells of 25 x 20, grade g at x 250 - 25 g.
AssetCanvas GradeSheet() {
    constexpr int kCells = 11;
    constexpr int kCellWidth = 25;
    AssetCanvas c(kCells * kCellWidth, 20);
    for (int grade = 0; grade < kCells; ++grade) {
        c.paste(GradeCard(kCellWidth, 20, kGradeLabels[grade], 11), 250 - kCellWidth * grade, 0);
    }
    return c;
}

bool WritePlayerInfoArt(const std::filesystem::path& folder) {
    bool ok = WriteAssetFile(folder / "PlayerInfoBack.bmp", EncodeBmp(Background()));
    for (std::size_t g = 0; g < kGradeNames.size(); ++g) {
        ok = WriteAssetFile(folder / (std::string(kGradeNames[g]) + ".bmp"),
                            EncodeBmp(GradePicture(kGradeLabels[g]))) &&
             ok;
    }
    ok = WriteAssetFile(folder / "wait.bmp", EncodeBmp(Wait())) && ok;
    ok = WriteButtonFaces(folder, {"Notify", {"Nor.bmp", "Over.bmp", "Down.bmp"}}, 75, 24,
                          "Report") &&
         ok;
    constexpr const char* kQuit[3] = {"Nor.bmp", "Over.bmp", "Down.bmp"};
    for (int face = kNormal; face <= kDown; ++face) {
        ok = WriteAssetFile(folder / (std::string("PlayerInfoQuitBtn") + kQuit[face]),
                            EncodeBmp(CloseButton(18, face))) &&
             ok;
    }
    return ok;
}

// Ui_image already holds the message box's OK and sysclose faces (dialog_art.cpp).
bool WriteSharedUiArt(const std::filesystem::path& folder) {
    bool ok = WriteAssetFile(folder / "flags.bmp", EncodeBmp(FlagSheet()));
    ok = WriteAssetFile(folder / "grade.bmp", EncodeBmp(GradeSheet())) && ok;
    ok = WriteButtonFaces(folder, {"cancel", {"_nor.bmp", "_over.bmp", "_down.bmp"}}, 64, 19,
                          "Cancel") &&
         ok;
    // The ranking shows the close faces whole; the tournament pop-ups clip them to a 21-pixel
    // title bar box.
    constexpr const char* kClose[3] = {"_nor.bmp", "_over.bmp", "_down.bmp"};
    for (int face = kNormal; face <= kDown; ++face) {
        ok = WriteAssetFile(folder / (std::string("close") + kClose[face]),
                            EncodeBmp(CornerCloseButton(69, 32, 21, "Close", face))) &&
             ok;
    }
    return ok;
}

bool WriteArt(const std::filesystem::path& out) {
    const std::filesystem::path images = out / "c_image";
    bool ok = WritePlayerInfoArt(images / "PlayerInfoPopUp");
    ok = WriteSharedUiArt(images / "Ui_image") && ok;
    return ok;
}

const AssetGeneratorRegistrar registrar("player info", &WriteArt);

}  // namespace
