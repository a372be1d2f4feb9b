// Interface files: any bytes, read as a ".til" file into a full-size image manager.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/display/image_manager.h"
#include "core/display/interface_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CDDrawScreen screen;
    static CImageManager images;
    static const std::string path =
        "/tmp/interface_file_fuzzer_" + std::to_string(getpid()) + ".til";
    static const bool ready = [] {
        screen.SetMode(0, 1, 1024, 768, 0);
        return images.Create(&screen, 144, 96, 2500, 500);
    }();
    if (!ready) return 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    int windows = 0;
    LoadInterfaceFile(
        images, [&](const InterfaceWindowLine&) { ++windows; }, path.c_str());
    LoadInterfaceFileEx(images, nullptr, path.c_str());
    // Whatever the file defined must draw safely.
    for (int id = 0; id < 2500; id += 97)
        images.DrawTile(id, id % 1100 - 50, id % 800 - 30, 0x80FFFFFF);
    for (int id = 0; id < 500; id += 31) images.DrawTileEx(id, id % 1100 - 50, 700, 0xFFFFFFFF);
    screen.ExecuteCommands();
    screen.Present();
    return 0;
}
