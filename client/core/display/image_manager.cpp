/*
 * Keeps the sprite textures and tile rectangles in tables and turns tile ids into queued drawing
 * steps. Create sizes the tables and comes first; textures and tiles may then be filled in either
 * order, because defining a tile checks only that its texture slot exists. Drawing splits a tile's
 * rectangle at the 256-pixel block borders, queues the blocks on the display and then registers
 * one rectangle for the whole tile. Plain and extended tiles have separate tables, so the same id
 * may exist in both. Drawing an unknown or undefined tile does nothing and still returns S_OK.
 */
#include "core/display/image_manager.h"

#include <algorithm>

#include "core/display/image_file.h"
#include "core/app/screen_size.h"
#include "platform/trace.h"

// The interface-file loaders that take no manager use this one and return 0 while it is null.
CImageManager* gImageManager = nullptr;

namespace {

constexpr int kBlock = CImageManager::TEXTURE_SIZE;
// A bank is 4 blocks of 256 on each side, so bank coordinates run from 0 to 1024.
constexpr int kBankSide = 4 * kBlock;

bool validBankRect(const plat::Rect& r) {
    return !plat::isEmpty(r) && plat::containsRect(plat::Rect{0, 0, kBankSide, kBankSide}, r);
}

// One block of a tile: its rectangle in block coordinates, its texture and its offset from the
// tile's top-left corner.
struct Piece {
    plat::Rect source;
    // Slot in the texture table. It may lie past the table's end, so the callbacks test it before
    // use.
    int texture;
    int ox;
    int oy;
};

// Calls fn for each block of a bank rectangle; parts outside the bank are left out.
template <typename Fn>
void forEachPiece(const plat::Rect& bankRect, int bank, int perColumn, Fn&& fn) {
    const plat::Rect r = plat::intersect(bankRect, {0, 0, kBankSide, kBankSide});
    if (plat::isEmpty(r)) return;
    // Right and bottom are exclusive, hence the -1: a right edge of 256 stays in column 0. A
    // rectangle from 200 to 300 across gives two pieces, source 200 to 256 at offset 0 and source
    // 0 to 44 at offset 56.
    for (int row = r.top / kBlock; row <= (r.bottom - 1) / kBlock; ++row) {
        for (int col = r.left / kBlock; col <= (r.right - 1) / kBlock; ++col) {
            const plat::Rect block{col * kBlock, row * kBlock, (col + 1) * kBlock,
                                   (row + 1) * kBlock};
            const plat::Rect part = plat::intersect(r, block);
            // Neighbouring blocks of a bank lie perColumn slots apart, so banks are interleaved:
            // with bank 2 and a stride of 9, column 1 of row 2 is slot 2 + 9 * (1 + 8) = 83. The
            // offsets are measured from the uncropped rectangle, so cropping at the bank's edge
            // does not shift the picture.
            fn(Piece{{part.left - block.left, part.top - block.top, part.right - block.left,
                      part.bottom - block.top},
                     bank + perColumn * (col + 4 * row),
                     part.left - bankRect.left,
                     part.top - bankRect.top});
        }
    }
}

// The registered rectangle: from the corner (0 where a piece started off the screen) to the
// furthest piece edge on the screen.
struct Extent {
    int x, y;
    bool leftCut = false, topCut = false;
    int right, bottom;
    // Right and bottom start at the corner, so a tile without any added piece gives a rectangle of
    // zero size.
    Extent(int x0, int y0) : x(x0), y(y0), right(x0), bottom(y0) {}
    // Expects the piece's edges before any cut at the left or top, as a negative start is what
    // sets the flags. A piece from -10 to 54 across is registered as 0 to 54.
    void add(int left, int top, int r, int b) {
        leftCut = leftCut || left < 0;
        topCut = topCut || top < 0;
        right = std::max(right, std::min(r, SCREEN_WIDTH));
        bottom = std::max(bottom, std::min(b, SCREEN_HEIGHT));
    }
    plat::Rect rect() const { return {leftCut ? 0 : x, topCut ? 0 : y, right, bottom}; }
};

// Cuts an unscaled piece at (X, Y) to the part inside [0, maxRight) x [0, maxBottom); false
// when nothing of it is left.
bool clipPiece(int& X, int& Y, plat::Rect& src, int maxRight, int maxBottom) {
    // The source shrinks together with the target, so the remaining pixels keep their place: a
    // 64-wide piece at X = -10 loses its first 10 source columns and is drawn at 0. A piece wholly
    // off the screen ends with its source edges met or crossed, which the final test reports as
    // empty.
    if (X + src.width() > maxRight) src.right = src.left + (maxRight - X);
    if (Y + src.height() > maxBottom) src.bottom = src.top + (maxBottom - Y);
    if (X < 0) {
        src.left -= X;
        X = 0;
    }
    if (Y < 0) {
        src.top -= Y;
        Y = 0;
    }
    return !plat::isEmpty(src);
}

}  // namespace

CImageManager::CImageManager() = default;

CImageManager::~CImageManager() {
    Destroy();
}

bool CImageManager::Create(CDDrawScreen* display, int textures, int exTextures, int tiles,
                           int exTiles) {
    // The old contents go before the arguments are checked, so a refused call leaves the tables
    // empty too.
    Destroy();
    if (display == nullptr || textures < 0 || exTextures < 0 || tiles < 0 || exTiles < 0) {
        return false;
    }
    m_pDisplay = display;
    m_Textures.resize(static_cast<std::size_t>(textures));
    m_TileRects.assign(static_cast<std::size_t>(tiles), {});
    // -1 marks a tile as undefined; drawing then skips it and the size queries return false.
    m_TileTextures.assign(static_cast<std::size_t>(tiles), -1);
    m_ExTextures.resize(static_cast<std::size_t>(exTextures));
    m_ExTileRects.assign(static_cast<std::size_t>(exTiles), {});
    m_ExTileTextures.assign(static_cast<std::size_t>(exTiles), -1);
    return true;
}

// The display pointer and the minimised flag stay. With the tables empty, each id or index fails
// its range check until the next Create.
void CImageManager::Destroy() {
    m_Textures.clear();
    m_TileRects.clear();
    m_TileTextures.clear();
    m_ExTextures.clear();
    m_ExTileRects.clear();
    m_ExTileTextures.clear();
}

bool CImageManager::LoadTexture(int index, const char* fileName, bool extended) {
    if (m_pDisplay == nullptr || fileName == nullptr) return false;
    if (!extended) {
        if (index < 0 || index >= static_cast<int>(m_Textures.size())) return false;
        CDDrawSurface& texture = m_Textures[index];
        // Released before the load, so after a failure the slot is empty and does not show its
        // former picture.
        texture.Destroy();
        const auto bmp = ReadImageContainer(fileName);
        if (!bmp || plat::failed(m_pDisplay->CreateSurfaceFromBmp(texture, *bmp, true))) {
            plat::trace("images: texture %d: %s cannot be loaded", index, fileName);
            texture.Destroy();
            return false;
        }
        // Has to follow the creation of the surface: the key is converted to the surface's pixel
        // format and fails without one.
        texture.SetColorKey(TRANSPARENT_GDI_COLOR);
        return true;
    }
    if (index < 0 || index >= static_cast<int>(m_ExTextures.size())) return false;
    const auto file = ReadWholeFile(fileName);
    const auto tga = file ? DecodeTga32(*file) : std::nullopt;
    if (!tga) {
        plat::trace("images: extended texture %d: %s is no 32-bit TGA", index, fileName);
        return false;
    }
    // Unlike a plain texture, the new picture is built aside and stored only when complete, so a
    // failed load keeps the slot's former surface and alpha plane.
    auto surface = std::make_unique<CDDrawSurface>();
    if (plat::failed(m_pDisplay->CreateSurfaceFromImage(*surface, tga->color))) return false;
    surface->SetColorKey(TRANSPARENT_GDI_COLOR);
    m_ExTextures[index].surface = std::move(surface);
    m_ExTextures[index].alpha = tga->alpha;
    return true;
}

bool CImageManager::SetTile(int id, int bank, const plat::Rect& rect) {
    // Bank is the slot of the top-left block. The slots of the other blocks are not checked here;
    // drawing leaves out those past the table's end.
    if (id < 0 || id >= static_cast<int>(m_TileRects.size()) || bank < 0 ||
        bank >= static_cast<int>(m_Textures.size()) || !validBankRect(rect)) {
        return false;
    }
    m_TileRects[id] = rect;
    m_TileTextures[id] = static_cast<short>(bank);
    return true;
}

bool CImageManager::SetTileEx(int id, int bank, const plat::Rect& rect) {
    if (id < 0 || id >= static_cast<int>(m_ExTileRects.size()) || bank < 0 ||
        bank >= static_cast<int>(m_ExTextures.size()) || !validBankRect(rect)) {
        return false;
    }
    m_ExTileRects[id] = rect;
    m_ExTileTextures[id] = static_cast<short>(bank);
    return true;
}

bool CImageManager::ReleaseTexture(int index, bool extended) {
    if (extended) return true;
    if (index < 0 || index >= static_cast<int>(m_Textures.size())) return false;
    m_Textures[index].Destroy();
    return true;
}

void CImageManager::ReleaseTextureBank(int bank) {
    // Walks the slots of all 4 x 4 blocks: bank 2 releases 2, 11, 20 and so on up to 137. Slots
    // past the table are refused one by one, which does no harm.
    for (int k = 0; k < 16; ++k) ReleaseTexture(bank + PLAIN_BANKS * k, false);
}

plat::HRESULT CImageManager::DrawTile(int id, int x, int y, std::uint32_t color, float scaleX,
                                      float scaleY) {
    if (id < 0 || id >= static_cast<int>(m_TileRects.size())) return plat::S_OK;
    return DrawPieces(id, m_TileRects[id], m_TileTextures[id], x, y, color, scaleX, scaleY);
}

plat::HRESULT CImageManager::DrawTileBlend(int id, int x, int y, const plat::Rect& part,
                                           std::uint32_t color, float scaleX, float scaleY) {
    if (id < 0 || id >= static_cast<int>(m_TileRects.size())) return plat::S_OK;
    const plat::Rect& tile = m_TileRects[id];
    // Only the tile's own pixels: a part reaching past it would show its neighbours in the bank.
    const plat::Rect cut{std::max(part.left, 0), std::max(part.top, 0),
                         std::min(part.right, tile.width()), std::min(part.bottom, tile.height())};
    // Nothing is registered either when the part misses the tile.
    if (plat::isEmpty(cut)) return plat::S_OK;
    // From tile coordinates to bank coordinates: a cut starting at 8 in a tile whose left edge is
    // 300 starts at 308.
    const plat::Rect rect{tile.left + cut.left, tile.top + cut.top, tile.left + cut.right,
                          tile.top + cut.bottom};
    // Whatever was cut off at the left or top moves the corner by as much, so the rest stays in
    // place: a part starting at -5 and drawn at x = 100 begins at 105.
    return DrawPieces(id, rect, m_TileTextures[id], x + cut.left - part.left,
                      y + cut.top - part.top, color, scaleX, scaleY);
}

plat::HRESULT CImageManager::DrawPieces(int id, const plat::Rect& bankRect, int bank, int x, int y,
                                        std::uint32_t color, float scaleX, float scaleY) {
    if (m_bMinimized || m_pDisplay == nullptr || bank < 0 ||
        bank >= static_cast<int>(m_Textures.size())) {
        return plat::S_OK;
    }
    const int alpha = static_cast<int>(color >> 24);
    const bool scaled = scaleX != 1.0f || scaleY != 1.0f;
    plat::HRESULT hr = plat::S_OK;
    Extent extent(x, y);
    forEachPiece(bankRect, bank, PLAIN_BANKS, [&](const Piece& p) {
        if (p.texture >= static_cast<int>(m_Textures.size())) return;
        // DrawCommand holds surfaces by pointer, and this is the address of a vector element,
        // which Create and Destroy invalidate.
        CDDrawSurface* texture = &m_Textures[p.texture];
        // Offsets scale along with the sizes so that the blocks still meet: at scale 0.5 the block
        // at offset 256 moves to 128. Fractions are cut off.
        int X = x + static_cast<int>(p.ox * scaleX);
        int Y = y + static_cast<int>(p.oy * scaleY);
        const int w = scaled ? static_cast<int>(p.source.width() * scaleX) : p.source.width();
        const int h = scaled ? static_cast<int>(p.source.height() * scaleY) : p.source.height();
        // Has to come before the alpha test, or an undrawn tile would register a rectangle of zero
        // size instead of its real one.
        extent.add(X, Y, X + w, Y + h);
        // Scaling goes with full opacity only: a scaled tile with alpha 127 queues nothing, yet
        // its rectangle is registered.
        if (alpha == 0 || (scaled && alpha != 255)) return;
        if (scaled) {
            const plat::Rect dest{X, Y, std::min(X + w, SCREEN_WIDTH),
                                  std::min(Y + h, SCREEN_HEIGHT)};
            hr = m_pDisplay->QueueBlt(dest, texture, &p.source, 0);
            return;
        }
        // Opaque and translucent pieces alike are cut to the screen, so no blend ever
        // writes outside the back buffer.
        plat::Rect src = p.source;
        // Moves X and Y to the first visible pixel, so the queue calls below use them together
        // with the cut src, not with p.source.
        if (!clipPiece(X, Y, src, SCREEN_WIDTH, SCREEN_HEIGHT)) return;
        if (alpha == 255) {
            hr = m_pDisplay->QueueBltFast(X, Y, texture, &src);
        } else if (alpha == 127) {
            hr =
                m_pDisplay->QueueHalfBlend(X, Y, texture, src.left, src.top, src.right, src.bottom);
        } else {
            hr = m_pDisplay->QueueAlphaBlend(X, Y, texture, src.left, src.top, src.right,
                                             src.bottom, alpha);
        }
    });
    // One item for the whole tile, however many blocks it has. For a tile starting beyond the
    // right edge the width is 0, because right never falls below the corner.
    const plat::Rect registered = extent.rect();
    m_pDisplay->GetOptiDraw().AddItem(id, registered, nullptr, static_cast<std::uint8_t>(alpha));
    return hr;
}

plat::HRESULT CImageManager::DrawTileEx(int id, int x, int y, std::uint32_t /*color*/, float scaleX,
                                        float scaleY) {
    if (m_bMinimized || m_pDisplay == nullptr || id < 0 ||
        id >= static_cast<int>(m_ExTileRects.size())) {
        return plat::S_OK;
    }
    // Still -1 for a tile that was never set, which the next test catches.
    const int bank = m_ExTileTextures[id];
    if (bank < 0 || bank >= static_cast<int>(m_ExTextures.size())) return plat::S_OK;
    Extent extent(x, y);
    // Extended banks use a stride of 6 slots: for bank 1 the block in column 1 of row 0 is slot 7.
    forEachPiece(m_ExTileRects[id], bank, EX_BANKS, [&](const Piece& p) {
        if (p.texture >= static_cast<int>(m_ExTextures.size())) return;
        // The scale only spreads the pieces; each is drawn unscaled.
        int X = x + static_cast<int>(p.ox * scaleX);
        int Y = y + static_cast<int>(p.oy * scaleY);
        plat::Rect src = p.source;
        // Extended tiles never cover the screen's last column and row.
        if (!clipPiece(X, Y, src, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)) return;
        // Left and top are computed afresh because clipPiece has already raised negative X and Y
        // to 0; with those values the extent would never notice a cut. Right and bottom come from
        // the clipped piece and so stop short of the screen's last column and row.
        extent.add(x + static_cast<int>(p.ox * scaleX), y + static_cast<int>(p.oy * scaleY),
                   X + src.width(), Y + src.height());
        m_pDisplay->QueueAlphaMapBlt(X, Y, &m_ExTextures[p.texture], src.left, src.top, src.right,
                                     src.bottom, 0);
    });
    m_pDisplay->GetOptiDraw().AddItem(id, extent.rect(), nullptr, 0);
    return plat::S_OK;
}

bool CImageManager::GetTileSize(int id, int& width, int& height) const {
    // Width and height are left untouched when this returns false.
    if (id < 0 || id >= static_cast<int>(m_TileRects.size()) || m_TileTextures[id] < 0) {
        return false;
    }
    width = m_TileRects[id].width();
    height = m_TileRects[id].height();
    return true;
}

bool CImageManager::GetTileSizeEx(int id, int& width, int& height) const {
    if (id < 0 || id >= static_cast<int>(m_ExTileRects.size()) || m_ExTileTextures[id] < 0) {
        return false;
    }
    width = m_ExTileRects[id].width();
    height = m_ExTileRects[id].height();
    return true;
}

// A slot in range gives a pointer even when no picture is loaded in it, so callers have to check
// the surface itself. The pointer holds until the next Create or Destroy.
const CDDrawSurface* CImageManager::GetTexture(int index) const {
    return index >= 0 && index < static_cast<int>(m_Textures.size()) ? &m_Textures[index] : nullptr;
}

const CExTexture* CImageManager::GetExTexture(int index) const {
    return index >= 0 && index < static_cast<int>(m_ExTextures.size()) ? &m_ExTextures[index]
                                                                       : nullptr;
}
