// Patch lists from the server: never a crash, and every accepted name stays inside its folder,
// checked on the paths as they are placed.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "installer/patch_list.h"
#include "installer/safe_path.h"

namespace {

const std::filesystem::path kInstall = "/nonexistent/corvantile-install";

bool LiesInside(const std::filesystem::path& placed) {
    const std::filesystem::path relative = placed.lexically_normal().lexically_relative(kInstall);
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CPatchList list;
    if (!ReadPatchList(text, kInstall, list)) return 0;
    for (const CPatchEntry& entry : list) {
        for (const std::string* name : {&entry.localName, &entry.listedName, &entry.remoteName}) {
            const std::string placed = EntryPath(entry, *name);
            if (!IsSafeRelativePath(placed) || !LiesInside(kInstall / placed)) std::abort();
        }
        // Placed in its folder under its own name: the folder text and the name stay apart.
        const std::filesystem::path installed = InstalledPath(kInstall, entry);
        const std::filesystem::path expected =
            kInstall / std::filesystem::path(EntryFolder(entry)) / entry.listedName;
        if (!LiesInside(installed) || installed.lexically_normal() != expected.lexically_normal()) {
            std::abort();
        }
        if (entry.size < 0 || entry.downloadSize < 0) std::abort();
    }
    return 0;
}
