/*
 * Reads a text file line by line and acts on each line at once: texture and tile lines go to the
 * image manager, window lines to the caller's function. The manager's tables have to be sized
 * beforehand, since it refuses indices outside them. The entry points differ only in which manager
 * they use and in whether tile lines define plain or extended tiles. The result is 1 once the file
 * could be opened, even if single lines were skipped or refused.
 */
#include "core/display/interface_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/display/image_manager.h"
#include "platform/paths.h"

namespace {

// Compares the beginning only, so a longer word such as TILES passes as TILE too.
bool startsWith(const char* line, const char* word) {
    return std::strncmp(line, word, std::strlen(word)) == 0;
}

int readInterfaceFile(CImageManager& images, const InterfaceWindowFn& window, const char* path,
                      bool extendedTiles) {
    if (path == nullptr) return 0;
    const std::string resolved = plat::resolvePath(path).string();
    std::FILE* f = std::fopen(resolved.c_str(), "r");
    if (f == nullptr) return 0;
    // Lines longer than the buffer are read in pieces, each piece as a line of its own.
    char line[256];
    // The widths 31 and 255 in the scan formats leave room for the terminating zero; change them
    // together with these sizes.
    char keyword[32];
    char name[256];
    while (std::fgets(line, sizeof line, f) != nullptr && line[0] != '\0') {
        if (line[0] == '#') continue;
        // Ends the reading, so whatever follows is ignored. Both marks count only in the first
        // column.
        if (line[0] == '~') break;
        int id = 0, x = 0, y = 0, w = 0, h = 0, last = 0;
        // Lines with missing fields are skipped like unknown ones.
        if (startsWith(line, "TEXTURE") || startsWith(line, "EXTEXTURE")) {
            // The name ends at the first white space, so a path containing a space would be cut
            // there.
            if (std::sscanf(line, "%31s %d %255s", keyword, &id, name) == 3) {
                images.LoadTexture(id, name, line[0] == 'E');
            }
        } else if (startsWith(line, "TILE")) {
            if (std::sscanf(line, "%31s %d %d %d %d %d %d", keyword, &id, &x, &y, &w, &h, &last) ==
                7) {
                // The file gives position and size, the rectangle needs edges: x 256 with width 64
                // ends at 320. The last field is the bank.
                const plat::Rect rect{x, y, x + w, y + h};
                if (extendedTiles) {
                    images.SetTileEx(id, last, rect);
                } else {
                    images.SetTile(id, last, rect);
                }
            }
        } else if (startsWith(line, "WINDOW")) {
            // Without a window function these lines are skipped, so a caller may load the pictures
            // alone.
            if (window && std::sscanf(line, "%31s %d %d %d %d %d %d", keyword, &id, &x, &y, &w, &h,
                                      &last) == 7) {
                window(InterfaceWindowLine{id, {x, y, x + w, y + h}, last});
            }
        }
    }
    std::fclose(f);
    return 1;
}

}  // namespace

int LoadInterfaceFile(CImageManager& images, const InterfaceWindowFn& window, const char* path) {
    return readInterfaceFile(images, window, path, false);
}

int LoadInterfaceFileEx(CImageManager& images, const InterfaceWindowFn& window, const char* path) {
    return readInterfaceFile(images, window, path, true);
}

int LoadInterfaceFile(const InterfaceWindowFn& window, const char* path) {
    // A missing manager gives the same 0 as a file that cannot be opened.
    return gImageManager ? readInterfaceFile(*gImageManager, window, path, false) : 0;
}

int LoadInterfaceFileEx(const InterfaceWindowFn& window, const char* path) {
    return gImageManager ? readInterfaceFile(*gImageManager, window, path, true) : 0;
}
