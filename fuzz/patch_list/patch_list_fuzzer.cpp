// Patch lists from the server: never a crash, and every accepted name stays inside its folder.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "installer/patch_list.h"
#include "installer/safe_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CPatchList list;
    if (!ReadPatchList(text, "/nonexistent/corvantile-install", list)) return 0;
    for (const CPatchEntry& entry : list) {
        const std::string folder(EntryFolder(entry));
        for (const std::string* name : {&entry.localName, &entry.listedName, &entry.remoteName}) {
            if (!IsSafeRelativePath(folder + *name)) std::abort();
        }
        if (entry.size < 0 || entry.downloadSize < 0) std::abort();
    }
    return 0;
}
