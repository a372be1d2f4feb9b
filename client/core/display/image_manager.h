#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "core/display/ddraw_screen.h"
#include "platform/rect.h"

// Every sprite picture of the two screens: 256x256 textures in banks of up to 4x4 (a picture
// of up to 1024x1024 cut into blocks), tiles as rectangles of a bank, and extended textures
// with an alpha plane. Screens draw by tile id.
class CImageManager {
public:
    static constexpr int TEXTURE_SIZE = 256;
    static constexpr int PLAIN_BANKS = 9;
    static constexpr int EX_BANKS = 6;

    CImageManager();
    virtual ~CImageManager();
    CImageManager(const CImageManager&) = delete;
    CImageManager& operator=(const CImageManager&) = delete;

    bool Create(CDDrawScreen* display, int textures, int exTextures, int tiles, int exTiles);
    void Destroy();

    // Plain textures come from the image container of the name (".asi" for ".bmp"), extended
    // ones from a 32-bit TGA file.
    bool LoadTexture(int index, const char* fileName, bool extended);
    bool SetTile(int id, int bank, const plat::Rect& rect);
    bool SetTileEx(int id, int bank, const plat::Rect& rect);
    bool ReleaseTexture(int index, bool extended);
    void ReleaseTextureBank(int bank);

    // colour 0xAARRGGBB: only the alpha byte counts: 255 opaque, 127 half transparent, 1 to
    // 254 alpha-blended, 0 not drawn (still registered). Scale 1.0 is unscaled.
    virtual plat::HRESULT DrawTile(int id, int x, int y, std::uint32_t color, float scaleX = 1.0f,
                                   float scaleY = 1.0f);
    // The part (relative to the tile's top-left corner) drawn with its corner at (x, y).
    virtual plat::HRESULT DrawTileBlend(int id, int x, int y, const plat::Rect& part,
                                        std::uint32_t color, float scaleX = 1.0f,
                                        float scaleY = 1.0f);
    virtual plat::HRESULT DrawTileEx(int id, int x, int y, std::uint32_t color, float scaleX = 1.0f,
                                     float scaleY = 1.0f);

    // Width and height of a defined tile; false for an unknown one.
    virtual bool GetTileSize(int id, int& width, int& height) const;
    bool GetTileSizeEx(int id, int& width, int& height) const;

    // While minimised nothing is drawn or registered.
    void SetMinimized(bool minimized) { m_bMinimized = minimized; }

    const CDDrawSurface* GetTexture(int index) const;
    const CExTexture* GetExTexture(int index) const;

private:
    plat::HRESULT DrawPieces(int id, const plat::Rect& bankRect, int bank, int x, int y,
                             std::uint32_t color, float scaleX, float scaleY);

    // A drawn tile that no interface file defined is traced, once.
    void NoteUndefinedTile(int id, bool extended);

    CDDrawScreen* m_pDisplay = nullptr;
    std::vector<CDDrawSurface> m_Textures;
    std::vector<plat::Rect> m_TileRects;
    std::vector<short> m_TileTextures;
    std::vector<CExTexture> m_ExTextures;
    std::vector<plat::Rect> m_ExTileRects;
    std::vector<short> m_ExTileTextures;
    bool m_bMinimized = false;
    std::set<int> m_UndefinedTiles;
};

extern CImageManager* gImageManager;
