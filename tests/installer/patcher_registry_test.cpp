/*
 * Checks how the installed version, the install path and the installer's name are loaded from and
 * saved to the settings. LoadRegistry trims the path as it reads, while SaveRegistry must leave
 * unrelated settings in place.
 */
#include "installer/patcher_registry.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

TEST(PatcherRegistryTest, ReadsThePathWithoutItsTrailingSeparators) {
    // Runs of both separators are cut from the end, even when mixed, while a backslash inside the
    // path is kept because it can be part of a name.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/Corvantile", "/opt/Corvantile"},     {"/opt/Corvantile/", "/opt/Corvantile"},
        {"/opt/Corvantile\\", "/opt/Corvantile"},   {"/opt/Corvantile\\\\", "/opt/Corvantile"},
        {"/opt/Corvantile/\\/", "/opt/Corvantile"}, {"/opt/a\\b", "/opt/a\\b"},
    };
    TempFolder folder;
    plat::Settings settings(folder.path() / "settings.ini");
    for (const auto& [stored, read] : cases) {
        ASSERT_TRUE(settings.setString("PatchPath", stored));
        ASSERT_TRUE(settings.setString("Ver", "20261219120000"));
        std::string version = "old", path = "old";
        LoadRegistry(settings, version, path);
        EXPECT_EQ(path, read) << stored;
        EXPECT_EQ(version, "20261219120000");
    }
}

TEST(PatcherRegistryTest, MissingValuesReadAsEmpty) {
    TempFolder folder;
    const plat::Settings settings(folder.path() / "none" / "settings.ini");
    // Starting from "old" shows that missing values clear the outputs instead of leaving what the
    // caller had.
    std::string version = "old", path = "old";
    LoadRegistry(settings, version, path);
    EXPECT_EQ(version, "");
    EXPECT_EQ(path, "");
}

TEST(PatcherRegistryTest, WritesTheThreeValuesAndKeepsTheOthers) {
    TempFolder folder;
    plat::Settings settings(folder.path() / "settings.ini");
    // A setting outside the three saved ones, checked again at the end.
    ASSERT_TRUE(settings.setDword("GraphicMode", 1));
    ASSERT_TRUE(SaveRegistry(settings, "20261219120000", "/opt/Corvantile", "CorvantileInstaller"));
    EXPECT_EQ(settings.getString("Ver", ""), "20261219120000");
    EXPECT_EQ(settings.getString("PatchPath", ""), "/opt/Corvantile");
    EXPECT_EQ(settings.getString("PatchPgm", ""), "CorvantileInstaller");
    EXPECT_EQ(settings.getDword("GraphicMode", 0), 1u);
}

}  // namespace
