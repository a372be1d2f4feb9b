#pragma once
#include <functional>

#include "platform/rect.h"

class CImageManager;

// A WINDOW line of an interface file: the window takes the sprite as its background and the
// rectangle as its place.
struct InterfaceWindowLine {
    int id = 0;
    plat::Rect rect;
    int sprite = 0;
};
using InterfaceWindowFn = std::function<void(const InterfaceWindowLine&)>;

// Reads a ".til" interface file into the image manager: TEXTURE and EXTEXTURE lines load
// textures, TILE lines define tiles (extended tiles for the Ex form), WINDOW lines go to the
// window (skipped when there is none). 1 when the file was read, 0 when it cannot be opened.
int LoadInterfaceFile(CImageManager& images, const InterfaceWindowFn& window, const char* path);
int LoadInterfaceFileEx(CImageManager& images, const InterfaceWindowFn& window, const char* path);
// The same into the client's image manager (gImageManager); 0 without one.
int LoadInterfaceFile(const InterfaceWindowFn& window, const char* path);
int LoadInterfaceFileEx(const InterfaceWindowFn& window, const char* path);
