#pragma once
#include <filesystem>
#include <vector>

// One part of the data tree. Each generator's file registers it with a static
// AssetGeneratorRegistrar, so that adding art never edits a shared list.
struct AssetGenerator {
    const char* name;
    // Writes its files below the program folder; false when a file could not be written.
    bool (*write)(const std::filesystem::path& programDir);
};

std::vector<AssetGenerator>& AssetGenerators();

struct AssetGeneratorRegistrar {
    AssetGeneratorRegistrar(const char* name, bool (*write)(const std::filesystem::path&)) {
        AssetGenerators().push_back({name, write});
    }
};
