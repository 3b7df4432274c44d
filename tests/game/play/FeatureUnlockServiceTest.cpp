/*
 * Runs the unlock service against a real level manager from LevelManagerTestWorld. The service
 * compares each feature's level with the manager's current level and passes level changes on to
 * its own listeners; it also registers itself as the single instance I, which the first test
 * follows through a duplicate, a removal and a successor.
 */
#include "game/play/FeatureUnlockService.h"

#include <gtest/gtest.h>

#include "tests/game/play/LevelManagerTestWorld.h"

namespace tavrin {
namespace {

class FeatureUnlockServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Progress().currentLevel = 3;
        t.InitLevels();
        service.levelManager = &t.levels;
        service.Init();
        // Set after Init, which fills the list from the config and would replace these records.
        // "shop" appears twice to show which record counts.
        service.features = {{"shop", 4}, {"shop", 1}, {"ranks", 3}, {"profile", 2}};
    }

    test::LevelManagerTestWorld t;
    FeatureUnlockService& service = t.world.scene.CreateObject("Unlocks").AddComponent<FeatureUnlockService>();
};

TEST_F(FeatureUnlockServiceTest, OneInstanceAtATimeAndInitReadsTheConfig) {
    FeatureUnlockService& second = t.world.scene.CreateObject("Second").AddComponent<FeatureUnlockService>();
    second.Init();  // a second copy removes itself
    EXPECT_TRUE(second.Owner().IsDestroyed());
    EXPECT_EQ(FeatureUnlockService::I, &service);
    t.world.scene.Destroy(service.Owner());
    EXPECT_EQ(FeatureUnlockService::I, nullptr);
    FeatureUnlockService& next = t.world.scene.CreateObject("Next").AddComponent<FeatureUnlockService>();
    next.Init();
    EXPECT_EQ(FeatureUnlockService::I, &next);
    // The successor holds the fixture file's record, not the four given to the first service.
    EXPECT_EQ(next.features, (std::vector<FeatureUnlock>{{"shop", 6}}));
}

TEST_F(FeatureUnlockServiceTest, TheFirstRecordOfAnIdDecides) {
    struct Case {
        const char* id;
        bool unlocked;
        int unlockLevel;
    };
    // The current level is 3: "shop" needs 4 and is locked, "ranks" needs exactly 3 and is open.
    // Using the second "shop" record would open it at 1.
    const Case cases[] = {{"shop", false, 4}, {"ranks", true, 3}, {"profile", true, 2}, {"unknown", true, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(service.IsUnlocked(c.id), c.unlocked) << c.id;
        EXPECT_EQ(service.UnlockLevel(c.id), c.unlockLevel) << c.id;
    }
}

TEST_F(FeatureUnlockServiceTest, LevelChangesReachListenersAndOpenFeatures) {
    int changes = 0;
    service.OnUnlocksChanged.Subscribe([&] { ++changes; });
    // Moves the current level from 3 to 4, just enough for "shop".
    t.levels.CompleteLevel(3);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(service.IsUnlocked("shop"));
    t.levels.CompleteLevel(2);  // a replay moves nothing
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace tavrin
