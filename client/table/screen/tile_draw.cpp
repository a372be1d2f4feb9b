/*
 * Both functions query the image manager on each call and return one side of the size it fills in.
 */
#include "table/screen/tile_draw.h"

#include "core/display/image_manager.h"

int TileWidth(int id) {
    int w = 0, h = 0;
    return gImageManager && gImageManager->GetTileSize(id, w, h) ? w : 0;
}

int TileHeight(int id) {
    int w = 0, h = 0;
    return gImageManager && gImageManager->GetTileSize(id, w, h) ? h : 0;
}
