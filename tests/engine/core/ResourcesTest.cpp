/*
 * The tests check where a resource name leads when an assets root, an overlay folder and a table
 * of fallback files are in play. The fixture writes a small tree into temporary folders and points
 * the static Resources settings at it, with one file present in both root and overlay. Lookups try
 * the overlay first, then the root, and a listed fallback file last. The context is reset after
 * each test, because these settings are not owned by the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

struct OverlayFixture : ::testing::Test {
    test::TempDir root, overlay;
    OverlayFixture() {
        // The overlay gets no Localization folder, so that name has to be answered by the root.
        for (const auto& dir : {root.Path() / "Levels", root.Path() / "Localization", overlay.Path() / "Levels"})
            std::filesystem::create_directories(dir);
        test::WriteFile(root.Path() / "Levels" / "en.txt", "ROOT");
        test::WriteFile(root.Path() / "Localization" / "en.txt", "STRINGS");
        test::WriteFile(overlay.Path() / "Levels" / "en.txt", "FIXTURE");
        Resources::SetRoot(root.Path());
        Resources::SetOverlay(overlay.Path());
    }
    // The destructor body runs before the members are destroyed, so the context is reset while the
    // temporary folders still exist.
    ~OverlayFixture() override { EngineContext::Current().Reset(); }
};

TEST_F(OverlayFixture, OverlayReplacesOnlyTheFilesItHolds) {
    EXPECT_EQ(Resources::LoadText("Levels/en"), "FIXTURE");
    EXPECT_EQ(Resources::LoadText("Localization/en"), "STRINGS");
    EXPECT_FALSE(Resources::LoadText("Levels/ro"));
    // An empty path switches the overlay off, and the root's copy of the same file shows again.
    Resources::SetOverlay({});
    EXPECT_EQ(Resources::LoadText("Levels/en"), "ROOT");
}

TEST_F(OverlayFixture, ResourceNamesNeverLeaveTheFolders) {
    EXPECT_FALSE(Resources::LoadText("../Levels/en"));
    EXPECT_FALSE(Resources::LoadText("/etc/hostname"));
}

// A folder without the bundled fonts (the source assets) takes the system's file, and says so once per load.
TEST_F(OverlayFixture, MissingResourceFallsBackToTheContextsFileWithAWarning) {
    test::TempDir system;
    test::WriteFile(system.Path() / "Main.ttf", "FONT");
    test::WriteFile(root.Path() / "Levels" / "Title.ttf", "BUNDLED");
    // The entries cover three cases: missing from the assets with a usable fallback, present in
    // the assets so the fallback is ignored, and missing in both places.
    EngineContext::Current().resourceFallbacks = {{"Fonts/Main.ttf", system.Path() / "Main.ttf"},
                                                  {"Levels/Title.ttf", system.Path() / "Absent.ttf"},
                                                  {"Fonts/Gone.ttf", system.Path() / "Absent.ttf"}};
    LogCapture log;
    EXPECT_EQ(Resources::Locate("Fonts/Main", ".ttf"), system.Path() / "Main.ttf");
    EXPECT_EQ(Resources::Locate("Levels/Title", ".ttf"), root.Path() / "Levels" / "Title.ttf");
    EXPECT_FALSE(Resources::Locate("Fonts/Gone", ".ttf"));
    // One line for three lookups: neither the bundled file nor the name that is found nowhere logs
    // anything.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fonts/Main.ttf is missing from the assets folder; using " +
                                                    (system.Path() / "Main.ttf").string()));
}

}  // namespace
}  // namespace tavrin
