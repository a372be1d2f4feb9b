// The installer's pictures: the icon, the patcher's picture with its two blink strips, the
// progress and install-folder backgrounds and their buttons. They are compiled into the
// installer rather than written into the data tree, which does not exist before the install.
#include "assets/installer_art.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "assets/dialog_faces.h"
#include "assets/writers/canvas.h"

namespace {

// Where the patcher shows its blinking strip; the two strips differ only inside it.
constexpr plat::Rect kBlinkRect{7, 31, 254, 46};
constexpr std::uint32_t kBlinkLit = 0xFFF8E08A;
constexpr std::uint32_t kBlinkDim = 0xFF8A7440;
// The progress dialog's bar, status and unpack lines.
constexpr plat::Rect kBarRect{30, 75, 364, 87};
constexpr plat::Rect kFolderEdit{26, 59, 286, 77};

struct Picture {
    int id;
    AssetCanvas canvas;
};

AssetCanvas Icon() {
    AssetCanvas c(32, 32);
    c.fillEllipse({0, 0, 32, 32}, kGoldDark);
    c.fillEllipse({2, 2, 30, 30}, kGold);
    c.fillEllipse({6, 6, 26, 26}, kFeltTop);
    c.centredLabel("C", {6, 6, 26, 26}, kGold, 16, true);
    return c;
}

AssetCanvas PatcherBack() {
    AssetCanvas c(260, 56);
    c.gradient({0, 0, 260, 56}, kFeltTop, kFeltBottom);
    c.frameRect({0, 0, 260, 56}, kGold, 2);
    c.label("Corvantile Patcher", 10, 8, kGold, 14, true);
    c.fillRect(kBlinkRect, kBlack);
    return c;
}

// Both strips come from here and differ only in text colour. Taking the size from kBlinkRect, 247
// x 15, makes them match the black area PatcherBack leaves.
AssetCanvas BlinkStrip(std::uint32_t text) {
    AssetCanvas c(kBlinkRect.width(), kBlinkRect.height());
    c.fill(kBlack);
    c.frameRect({0, 0, c.width(), c.height()}, kGoldDark);
    c.centredLabel("Checking for updates...", {0, 0, c.width(), c.height()}, text, 11, true);
    return c;
}

AssetCanvas ProgressBack() {
    AssetCanvas c(390, 157);
    TitledPanel(c, "Corvantile Setup");
    // The bar's well, just around the bar.
    c.fillRect({kBarRect.left - 2, kBarRect.top - 2, kBarRect.right + 2, kBarRect.bottom + 2},
               kBlack);
    // The frame lies one pixel outside the well: for the bar at 30, 75 to 364, 87 the well is 28,
    // 73 to 366, 89 and the frame 27, 72 to 367, 90.
    c.frameRect({kBarRect.left - 3, kBarRect.top - 3, kBarRect.right + 3, kBarRect.bottom + 3},
                kGoldDark);
    c.line(12, 130, 377, 130, kGoldDark);
    c.label("Please wait while Corvantile is installed.", 30, 135, kPaper, 11);
    return c;
}

AssetCanvas FolderBack() {
    AssetCanvas c(390, 134);
    TitledPanel(c, "Corvantile Setup");
    c.label("Install Corvantile in this folder:", 26, 40, kPaper, 12, true);
    Field(c, kFolderEdit);
    return c;
}

// The id becomes part of the table's name in the written source, so no two may be equal. 133 and
// 138 are not used.
std::vector<Picture> Pictures() {
    std::vector<Picture> pictures;
    pictures.push_back({128, Icon()});
    pictures.push_back({129, PatcherBack()});
    pictures.push_back({130, BlinkStrip(kBlinkDim)});
    pictures.push_back({131, BlinkStrip(kBlinkLit)});
    pictures.push_back({132, ProgressBack()});
    for (int face = kNormal; face <= kDown; ++face) {
        pictures.push_back({134 + face, CloseButton(19, face)});
    }
    pictures.push_back({137, FolderBack()});
    // The buttons' ids run over, down, normal.
    constexpr int kIdOfFace[3] = {2, 0, 1};
    // Over adds 0, pressed 1 and normal 2, so Browse gets 139, 140 and 141 in that order. The loop
    // pushes by face, so the list ends 141, 144, 139, 142, 140, 143 and is not sorted by id.
    for (int face = kNormal; face <= kDown; ++face) {
        pictures.push_back({139 + kIdOfFace[face], Button(79, 22, "Browse", face)});
        pictures.push_back({142 + kIdOfFace[face], Button(79, 22, "Setup", face)});
    }
    return pictures;
}

void WriteTable(std::ostream& out, const Picture& picture) {
    out << "const std::uint32_t kPicture" << picture.id << "[] = {";
    const std::vector<std::uint32_t>& pixels = picture.canvas.pixels();
    char number[16];
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        // The mask drops the alpha byte and leaves six hex digits: opaque white becomes 0xFFFFFF.
        // With comma and terminating null an entry needs ten of the 16 bytes.
        std::snprintf(number, sizeof number, "0x%06X,", pixels[at] & 0xFFFFFF);
        out << (at % 12 == 0 ? "\n    " : " ") << number;
    }
    out << "\n};\n\n";
}

}  // namespace

bool WriteInstallerArtSource(const std::filesystem::path& file) {
    const std::vector<Picture> pictures = Pictures();
    // Writing to a .part file and renaming it at the end means a failed write leaves an earlier
    // file as it was.
    const std::filesystem::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "// Written by corvantile-assets --installer-art: the installer's pictures.\n"
               "#include <cstddef>\n#include <cstdint>\n\n"
               "#include \"installer/installer_art.h\"\n\nnamespace {\n\n";
        for (const Picture& picture : pictures) WriteTable(out, picture);
        // A const at namespace scope is private to its source file in C++, so the array and the
        // count need extern to be seen by the rest of the installer.
        out << "}  // namespace\n\nextern const InstallerPicture kInstallerPictures[] = {\n";
        for (const Picture& picture : pictures) {
            out << "    {" << picture.id << ", " << picture.canvas.width() << ", "
                << picture.canvas.height() << ", kPicture" << picture.id << "},\n";
        }
        out << "};\nextern const std::size_t kInstallerPictureCount = " << pictures.size() << ";\n";
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // everything above. The block's end closes the stream before the rename, which Windows can
        // refuse for an open file.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}
