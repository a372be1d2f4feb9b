/*
 * Checks how the patch server's scheme, host and port are read from the settings, and which
 * defaults take the place of missing or refused values.
 */
#include "installer/patch_server.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

TEST(PatchServerTest, DefaultsToPlainHttpOnTheLocalMachine) {
    TempFolder folder;
    // No settings file exists in the fresh folder, so the defaults answer.
    const plat::Settings settings(folder.path() / "settings.ini");
    const PatchServer server = GetPatchServer(settings);
    EXPECT_EQ(server.scheme, "http");
    EXPECT_EQ(server.host, "127.0.0.1");
    EXPECT_EQ(server.port, 80);
}

TEST(PatchServerTest, ReadsTheSettingsAndRefusesOtherSchemesAndPorts) {
    TempFolder folder;
    plat::Settings settings(folder.path() / "settings.ini");
    ASSERT_TRUE(settings.setString("PatchServerScheme", "https"));
    ASSERT_TRUE(settings.setString("PatchServerHost", "patch.example.org"));
    ASSERT_TRUE(settings.setDword("PatchServerPort", 8443));
    PatchServer server = GetPatchServer(settings);
    EXPECT_EQ(server.scheme, "https");
    EXPECT_EQ(server.host, "patch.example.org");
    EXPECT_EQ(server.port, 8443);

    // A scheme other than http or https and a port above 65535 are not errors for the caller: each
    // falls back to its default.
    ASSERT_TRUE(settings.setString("PatchServerScheme", "file"));
    ASSERT_TRUE(settings.setDword("PatchServerPort", 70000));
    server = GetPatchServer(settings);
    EXPECT_EQ(server.scheme, "http");
    EXPECT_EQ(server.port, 80);
}

}  // namespace
