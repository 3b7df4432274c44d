/*
 * Follows the first play through its steps: DisplayTutorialIfNeeded stores a flag in the save,
 * starts a level and opens a popup a second later. The fixture connects the tutorial to a popup
 * and a level manager through callbacks, and the tests move time by hand to stop between the
 * steps. The level start falls within the first 0.55 seconds and the popup between 0.55 and 1.05.
 */
#include "game/feedback/Tutorial.h"

#include <gtest/gtest.h>

#include "game/ui/Popup.h"
#include "tests/game/play/LevelManagerTestWorld.h"

namespace tavrin {
namespace {

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Progress().currentLevel = 2;
        t.InitLevels();
        GameObject& popupObject = t.world.scene.CreateObject("PopupTutorial");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<Popup>();
        tutorial.openPopup = [this] { popup->Open(); };
        tutorial.startCurrentLevel = [this] { t.levels.OnClickStartLastLevel(); };
    }

    // Since only dirty data is written, finding the flag on disk proves that the tutorial marked
    // the save dirty and did not merely set the field.
    bool SavedFlag() const {
        SaveManager::I->ForceSaveNow();  // writes only what was marked dirty
        return test::ReadFile(SaveManager::DataFolder() / "save.json").find("\"isTutorialCompleted\":true") !=
               std::string::npos;
    }

    test::LevelManagerTestWorld t;
    Tutorial& tutorial = t.world.scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    Popup* popup = nullptr;
};

TEST_F(TutorialTest, FirstPlayStoresTheFlagStartsTheLevelAndOpensThePopupASecondLater) {
    tutorial.DisplayTutorialIfNeeded();
    EXPECT_TRUE(t.Save().isTutorialCompleted);
    EXPECT_TRUE(SavedFlag());                 // on its way to disk before the level starts
    EXPECT_TRUE(t.starter.starts.empty());  // the level starts behind the fade
    t.Seconds(0.55);
    ASSERT_EQ(t.starter.starts.size(), 1u);
    EXPECT_EQ(t.starter.starts[0].levelIndex, 2);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(tutorial.IsInvoking("OpenPanel"));
    t.Seconds(0.5);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
}

TEST_F(TutorialTest, HappensOncePerSave) {
    tutorial.DisplayTutorialIfNeeded();
    t.Seconds(1.1);
    // Closed by hand, so that a second opening would be visible in the last check.
    popup->Owner().SetActive(false);
    tutorial.DisplayTutorialIfNeeded();
    EXPECT_FALSE(tutorial.IsInvoking("OpenPanel"));
    t.Seconds(1.1);
    EXPECT_EQ(t.starter.starts.size(), 1u);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

TEST_F(TutorialTest, ASaveThatSawItNeverStartsALevel) {
    t.Save().isTutorialCompleted = true;
    tutorial.DisplayTutorialIfNeeded();
    t.Seconds(1.1);
    EXPECT_TRUE(t.starter.starts.empty());
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

TEST_F(TutorialTest, LeavingBeforeThePopupOpensCancelsItAndKeepsTheFlag) {
    tutorial.DisplayTutorialIfNeeded();
    // At 0.7 seconds the level has started but the popup is still pending, which is the window
    // CancelPending has to cover.
    t.Seconds(0.7);
    tutorial.CancelPending();
    t.Seconds(1);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(t.Save().isTutorialCompleted);
    // The flag survives the cancel, so the call returns false and must not run the callback it is
    // given.
    EXPECT_FALSE(tutorial.DisplayTutorialIfNeeded([] { ADD_FAILURE() << "a second first play"; }));
}

TEST_F(TutorialTest, TheFirstPlayMayStartAnotherLevelThanTheCurrentOne) {
    // The callback replaces startCurrentLevel, which would have started level 2 from the progress
    // set in SetUp.
    EXPECT_TRUE(tutorial.DisplayTutorialIfNeeded([this] { t.levels.OnClickStartLevel(1); }));
    t.Seconds(1.1);
    ASSERT_EQ(t.starter.starts.size(), 1u);
    EXPECT_EQ(t.starter.starts[0].levelIndex, 1);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
}

}  // namespace
}  // namespace tavrin
