#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

struct OverlayFixture : ::testing::Test {
    test::TempDir root, overlay;
    OverlayFixture() {
        for (const auto& dir : {root.Path() / "Levels", root.Path() / "Localization", overlay.Path() / "Levels"})
            std::filesystem::create_directories(dir);
        test::WriteFile(root.Path() / "Levels" / "en.txt", "ROOT");
        test::WriteFile(root.Path() / "Localization" / "en.txt", "STRINGS");
        test::WriteFile(overlay.Path() / "Levels" / "en.txt", "FIXTURE");
        Resources::SetRoot(root.Path());
        Resources::SetOverlay(overlay.Path());
    }
    ~OverlayFixture() override {
        EngineContext::Current().Reset();
    }
};

TEST_F(OverlayFixture, OverlayReplacesOnlyTheFilesItHolds) {
    EXPECT_EQ(Resources::LoadText("Levels/en"), "FIXTURE");
    EXPECT_EQ(Resources::LoadText("Localization/en"), "STRINGS");
    EXPECT_FALSE(Resources::LoadText("Levels/ro"));
    Resources::SetOverlay({});
    EXPECT_EQ(Resources::LoadText("Levels/en"), "ROOT");
}

TEST_F(OverlayFixture, ResourceNamesNeverLeaveTheFolders) {
    EXPECT_FALSE(Resources::LoadText("../Levels/en"));
    EXPECT_FALSE(Resources::LoadText("/etc/hostname"));
}

}  // namespace
}  // namespace tavrin
