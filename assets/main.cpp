// corvantile-assets PROGRAM_DIR: writes the default data tree the programs load.
// corvantile-assets --installer-art FILE: writes the installer's pictures as a C++ source.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assets/generator.h"
#include "assets/installer_art.h"

// A static inside the function is built on the first call, so the list exists even when that call
// comes from another source file's static initialisation, whose order is unspecified.
std::vector<AssetGenerator>& AssetGenerators() {
    static std::vector<AssetGenerator> generators;
    return generators;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--installer-art") == 0) {
        return WriteInstallerArtSource(argv[2]) ? 0 : 1;
    }
    // Wrong usage exits with 2, while a failed write exits with 1, so a build script can tell them
    // apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvantile-assets PROGRAM_DIR | --installer-art FILE\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "corvantile-assets: cannot create %s\n", argv[1]);
        return 1;
    }
    // Sorting a copy by name makes the order of writing independent of the order of registration.
    auto generators = AssetGenerators();
    std::sort(generators.begin(), generators.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
    int failures = 0;
    // A failure is counted rather than ending the loop, so one run reports each generator that
    // fails.
    for (const AssetGenerator& g : generators) {
        if (!g.write(out)) {
            std::fprintf(stderr, "corvantile-assets: %s failed\n", g.name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
