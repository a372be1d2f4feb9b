// The ranking and report pop-ups' pictures: their backgrounds, the ranking's own-row
// highlight and the report's attach toggle. Their buttons, flags and grades are the shared
// dialog art's.
#include <filesystem>

#include "assets/dialog_faces.h"
#include "assets/generator.h"
#include "assets/writers/canvas.h"
#include "assets/writers/image_writers.h"

namespace {

// The ranking, 392 x 440: a paper table of eleven 25-pixel rows from y 100, its columns
// named above it, the close buttons at (164, 397) and (363, 5).
constexpr plat::Rect kRankRows{13, 100, 380, 375};
constexpr plat::Rect kRankHighlight{0, 0, 364, 25};

AssetCanvas RankingBack() {
    AssetCanvas c(392, 440);
    TitledPanel(c, "Ranking");
    c.label("Rank", 20, 80, kGold, 12, true);
    c.label("ID", 88, 80, kGold, 12, true);
    c.label("Grade", 248, 80, kGold, 12, true);
    c.label("Money", 300, 80, kGold, 12, true);
    c.fillRect(kRankRows, kPaper);
    c.frameRect({kRankRows.left - 1, kRankRows.top - 1, kRankRows.right + 1, kRankRows.bottom + 1},
                kGoldDark);
    for (int y = kRankRows.top + 25; y < kRankRows.bottom; y += 25) {
        c.line(kRankRows.left, y, kRankRows.right - 1, y, 0xFFD9D2C0);
    }
    return c;
}

// The own row's band, dark enough for its white text.
AssetCanvas RankHighlight() {
    AssetCanvas c(kRankHighlight.width(), kRankHighlight.height());
    c.gradient(kRankHighlight, 0xFF3C7A54, 0xFF1E4A30);
    c.frameRect(kRankHighlight, kGold);
    return c;
}

// The report, 353 x 345: the reported ID's field at (102, 129), the time line at (99, 155),
// the description's field at (32, 204), the attach toggle's strip at (151, 274) and the
// buttons from y 306.
constexpr plat::Rect kIdField{102, 129, 321, 143};
constexpr plat::Rect kDescriptionField{32, 204, 323, 269};
constexpr plat::Rect kTimeLine{99, 155, 326, 169};
constexpr plat::Rect kToggle{0, 0, 172, 14};

// The toggle's strip: a box, ticked when on, and its label.
AssetCanvas AttachToggle(bool ticked, bool over) {
    AssetCanvas c(kToggle.width(), kToggle.height());
    c.gradient(kToggle, kFeltTop, kFeltBottom);
    c.fillRect({1, 1, 13, 13}, over ? kGold : kPaper);
    c.frameRect({1, 1, 13, 13}, kGoldDark);
    if (ticked) {
        for (int d = 0; d < 2; ++d) {
            c.line(3, 6 + d, 6, 9 + d, kInk);
            c.line(6, 9 + d, 11, 3 + d, kInk);
        }
    }
    c.label("Attach the description", 18, 0, kPaper, 11);
    return c;
}

AssetCanvas ReportBack() {
    AssetCanvas c(353, 345);
    TitledPanel(c, "Report a player");
    c.label("Tell the operators what happened.", 30, 48, kPaper, 12);
    c.label("The last chat lines go with the report.", 30, 66, kPaper, 12);
    c.label("ID", 30, 129, kGold, 12, true);
    Field(c, kIdField);
    c.label("Time", 30, 155, kGold, 12, true);
    // The time is drawn in dark grey, so it stands on paper.
    c.fillRect({kTimeLine.left - 3, kTimeLine.top - 2, kTimeLine.right, kTimeLine.bottom + 1},
               kPaper);
    c.label("Description", 30, 182, kGold, 12, true);
    Field(c, kDescriptionField);
    c.fillRect({kIdField.left - 3, kIdField.top - 3, kIdField.right + 3, kIdField.bottom + 3},
               kWhite);
    c.fillRect({kDescriptionField.left - 3, kDescriptionField.top - 3, kDescriptionField.right + 3,
                kDescriptionField.bottom + 3},
               kWhite);
    // Off, the toggle shows the background's own unticked box.
    c.paste(AttachToggle(false, false), 151, 274);
    return c;
}

bool WriteRankingArt(const std::filesystem::path& out) {
    // The folder the pop-ups name "UI_IMAGE" and "Ui_image" alike.
    const std::filesystem::path ui = out / "c_image" / "Ui_image";
    bool ok = WriteAssetFile(ui / "UI_Rank_Back.bmp", EncodeBmp(RankingBack()));
    ok = WriteAssetFile(ui / "rank_highlight.bmp", EncodeBmp(RankHighlight())) && ok;
    ok = WriteAssetFile(ui / "UI_Report_Back.bmp", EncodeBmp(ReportBack())) && ok;
    ok = WriteAssetFile(ui / "autoAttache_over.bmp", EncodeBmp(AttachToggle(false, true))) && ok;
    ok = WriteAssetFile(ui / "autoAttache_click.bmp", EncodeBmp(AttachToggle(true, false))) && ok;
    return ok;
}

const AssetGeneratorRegistrar registrar("ranking", &WriteRankingArt);

}  // namespace
