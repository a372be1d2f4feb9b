/*
 * Reads the start of the version file, deletes the file, and hands over the shortened text only if
 * it is a safe folder name.
 */
#include "installer/version_file.h"

#include <fstream>
#include <system_error>

#include "installer/safe_path.h"
#include "platform/trace.h"

namespace {

constexpr std::size_t kMaxVersionFileRead = 260;

}  // namespace

bool ReadVersionFile(const std::filesystem::path& file, std::string& serverVer) {
    serverVer.clear();
    std::string text(kMaxVersionFileRead, '\0');
    bool read = false;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A short file ends the read with eofbit and failbit set, which is normal here; only
        // badbit means a read error.
        read = !in.bad();
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    if (!read) return false;
    // The cut also removes a line break after a full 14-character version; after a shorter one it
    // stays and the name is refused.
    if (text.size() > kVersionLength) text.resize(kVersionLength);
    if (!IsSafePathComponent(text)) {
        plat::trace("version file refused: not one plain folder name");
        return false;
    }
    serverVer = std::move(text);
    return true;
}
