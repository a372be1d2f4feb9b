#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "assets/writers/canvas.h"

// Builds a ".til" interface file line by line, with CR LF line ends as the game's files have.
class TilWriter {
public:
    TilWriter& comment(std::string_view text);
    TilWriter& texture(int index, std::string_view file);
    TilWriter& exTexture(int index, std::string_view file);
    TilWriter& tile(int id, int x, int y, int width, int height, int bank);
    TilWriter& window(int id, int x, int y, int width, int height, int sprite);
    TilWriter& line(std::string_view text);  // any line as it is
    TilWriter& end();                        // "~"

    const std::string& text() const { return m_text; }
    bool write(const std::filesystem::path& path) const;

private:
    std::string m_text;
};

// Cuts a bank picture (up to 1024x1024) into its 256x256 textures, written as image containers
// "<folder>/<stem>NN.asi" (NN = block column + 4 x block row), and adds their TEXTURE lines
// with the names the client asks for ("<systemFolder>/<stem>NN.bmp", texture bank + 9 x NN).
bool WriteTextureBank(const AssetCanvas& picture, int bank, const std::filesystem::path& folder,
                      std::string_view systemFolder, std::string_view stem, TilWriter& til);
