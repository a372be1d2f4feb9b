/*
 * Collects the text of a tile script in memory and cuts large pictures into the textures it names.
 * Each adding method goes through line(), which ends the line with CR LF and returns the writer
 * for chaining. Nothing reaches the disk until write(), so lines appear in the order of the calls.
 */
#include "assets/writers/til_writer.h"

#include <cstdio>
#include <vector>

#include "assets/writers/image_writers.h"

TilWriter& TilWriter::line(std::string_view text) {
    m_text.append(text);
    m_text.append("\r\n");
    return *this;
}

TilWriter& TilWriter::comment(std::string_view text) {
    return line("# " + std::string(text));
}

TilWriter& TilWriter::texture(int index, std::string_view file) {
    return line("TEXTURE " + std::to_string(index) + " " + std::string(file));
}

TilWriter& TilWriter::exTexture(int index, std::string_view file) {
    return line("EXTEXTURE " + std::to_string(index) + " " + std::string(file));
}

TilWriter& TilWriter::tile(int id, int x, int y, int width, int height, int bank) {
    // Six ints of at most 11 characters, with the keyword and spaces, stay below 96.
    char buf[96];
    std::snprintf(buf, sizeof buf, "TILE %d %d %d %d %d %d", id, x, y, width, height, bank);
    return line(buf);
}

TilWriter& TilWriter::window(int id, int x, int y, int width, int height, int sprite) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "WINDOW %d %d %d %d %d %d", id, x, y, width, height, sprite);
    return line(buf);
}

TilWriter& TilWriter::end() {
    return line("~");
}

bool TilWriter::write(const std::filesystem::path& path) const {
    return WriteAssetFile(path,
                          {reinterpret_cast<const std::uint8_t*>(m_text.data()), m_text.size()});
}

bool WriteTextureBank(const AssetCanvas& picture, int bank, const std::filesystem::path& folder,
                      std::string_view systemFolder, std::string_view stem, TilWriter& til) {
    constexpr int block = 256;
    bool ok = true;
    // At most 4 by 4 blocks are written, so pixels beyond 1024 in either direction are left out.
    for (int row = 0; row < 4 && row * block < picture.height(); ++row) {
        for (int col = 0; col < 4 && col * block < picture.width(); ++col) {
            // Numbered as if each row had four blocks, whatever the picture's width: column 1 of
            // row 1 is 5, which gives the suffix "05" and the texture index bank + 45.
            const int k = col + 4 * row;
            char nn[16];
            std::snprintf(nn, sizeof nn, "%02d", k);
            // Blocks at the right and bottom edges are padded to 256x256 with the transparent
            // colour by crop().
            const AssetCanvas piece =
                picture.crop({col * block, row * block, (col + 1) * block, (row + 1) * block});
            const std::string name = std::string(stem) + nn;
            ok = WriteAssetFile(folder / (name + ".asi"), EncodeAsi(piece)) && ok;
            til.texture(bank + 9 * k, std::string(systemFolder) + "/" + name + ".bmp");
        }
    }
    return ok;
}
