// Interface files: any bytes, read as a ".til" file into a full-size image manager.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "core/display/image_manager.h"
#include "core/display/interface_file.h"

namespace {

// The input lives in memory under a path of this process only: nothing is left in any
// folder, however the run ends.
int InputFile() {
    static const int fd = memfd_create("interface_file_fuzzer.til", MFD_CLOEXEC);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CDDrawScreen screen;
    static CImageManager images;
    static const std::string path = "/proc/self/fd/" + std::to_string(InputFile());
    static const bool ready = [] {
        screen.SetMode(0, 1, 1024, 768, 0);
        return InputFile() >= 0 && images.Create(&screen, 144, 96, 2500, 500);
    }();
    if (!ready) return 0;
    if (ftruncate(InputFile(), 0) != 0 ||
        pwrite(InputFile(), data, size, 0) != static_cast<ssize_t>(size)) {
        return 0;
    }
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
