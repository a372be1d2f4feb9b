/*
 * Checks that stored settings fall back to defaults, are shared between objects on one file and
 * refuse input that would spoil its lines.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace {

TEST(Settings, MissingValuesKeepTheirDefaults) {
    TempFolder folder;
    plat::Settings settings(folder.path() / "none" / "settings.ini");
    EXPECT_EQ(settings.getDword("GraphicMode", 7), 7u);
    EXPECT_EQ(settings.getString("ServerAddress", "127.0.0.1"), "127.0.0.1");
}

TEST(Settings, ValuesSurviveAReloadAndOtherWriters) {
    TempFolder folder;
    auto file = folder.path() / "corvantile" / "settings.ini";
    plat::Settings first(file);
    // The folder does not exist yet; the first write has to create it.
    ASSERT_TRUE(first.setDword("GraphicMode", 1));
    ASSERT_TRUE(first.setString("Ver", "1.0.3"));

    plat::Settings second(file);  // another program sharing the file
    EXPECT_EQ(second.getDword("GraphicMode", 0), 1u);
    EXPECT_EQ(second.getString("Ver", ""), "1.0.3");
    ASSERT_TRUE(second.setDword("SoundMusic", 0));
    // The first object was opened before this write, so it must look at the file again, and the
    // second's write must keep the other values.
    EXPECT_EQ(first.getDword("SoundMusic", 1), 0u);
    EXPECT_EQ(first.getDword("GraphicMode", 0), 1u);

    ASSERT_TRUE(first.remove("Ver"));
    EXPECT_EQ(second.getString("Ver", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(Settings, UnreadableValuesAndNamesAreRefused) {
    TempFolder folder;
    auto file = folder.path() / "settings.ini";
    {
        std::ofstream out(file);
        out << "[Corvantile]\r\nServerPort=85x0\r\nGraphicMode=0x10\r\nbroken line\r\n";
    }
    plat::Settings settings(file);
    // A partly numeric value is refused whole, not read as 85.
    EXPECT_EQ(settings.getDword("ServerPort", 8500), 8500u);
    EXPECT_EQ(settings.getDword("GraphicMode", 0), 16u);

    // Written as it stands, the line break would start a second entry.
    EXPECT_FALSE(settings.setString("PatchPath", "a\nInjected=1"));
    EXPECT_FALSE(settings.setString("", "x"));
    EXPECT_FALSE(settings.setDword("A=B", 1));
    EXPECT_EQ(settings.getString("Injected", "no"), "no");
}

}  // namespace
