/*
 * Loads and stores the installer's values in the shared settings, trimming the install path as it
 * is read and tracing a failed write.
 */
#include "installer/patcher_registry.h"

#include "platform/trace.h"

void LoadRegistry(const plat::Settings& settings, std::string& installedVer,
                  std::string& patchPath) {
    installedVer = settings.getString("Ver", "");
    patchPath = settings.getString("PatchPath", "");
    // The loop takes off mixed and repeated separators: "C:\Game\/" becomes "C:\Game", and a path
    // of separators alone becomes empty.
    while (!patchPath.empty() && (patchPath.back() == '/' || patchPath.back() == '\\')) {
        patchPath.pop_back();
    }
}

bool SaveRegistry(plat::Settings& settings, std::string_view serverVer, std::string_view patchPath,
                  std::string_view programName) {
    const bool saved = settings.setString("Ver", serverVer) &&
                       settings.setString("PatchPath", patchPath) &&
                       settings.setString("PatchPgm", programName);
    if (!saved)
        plat::trace("the installed version cannot be written to %s", settings.file().c_str());
    return saved;
}
