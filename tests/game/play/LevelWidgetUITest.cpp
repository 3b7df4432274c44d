/*
 * One test walks a single widget through showing, hiding, language switches and progress changes,
 * so each expectation depends on the state left by the steps before it.
 */
#include "game/play/LevelWidgetUI.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/game/play/LevelManagerTestWorld.h"

namespace tavrin {
namespace {

TEST(LevelWidgetUI, ShowsTheCurrentLevelNumberWhenShownAndOnLanguageChanges) {
    test::LevelManagerTestWorld t;
    t.Progress(0).currentLevel = 4;
    t.Progress(1).currentLevel = 1;
    t.InitLevels();
    GameObject& widgetObject = t.world.scene.CreateObject("LevelWidget");
    // Kept hidden while being wired, so the first activation finds both the manager and the label
    // set.
    widgetObject.SetActive(false);
    auto& widget = widgetObject.AddComponent<LevelWidgetUI>();
    Text& label = widgetObject.AddComponent<Text>();
    widget.SetLevelManager(&t.levels);
    widget.SetLevelNumberText(&label);
    widgetObject.SetActive(true);
    EXPECT_EQ(label.GetText(), "Level 5");
    // Romanian reads the second progress record, where index 1 shows as 2; wording and number
    // change together.
    t.localization->SetLanguage("ro");
    EXPECT_EQ(label.GetText(), "Nivelul 2");
    widgetObject.SetActive(false);
    t.localization->SetLanguage("en");
    EXPECT_EQ(label.GetText(), "Nivelul 2");  // hidden widgets do not listen
    t.levels.CompleteLevel(4);
    widgetObject.SetActive(true);
    EXPECT_EQ(label.GetText(), "Level 6");
    t.Progress(0).currentLevel = 11;  // beyond the eight levels: the one the play button starts
    widgetObject.SetActive(false);
    widgetObject.SetActive(true);
    EXPECT_EQ(label.GetText(), "Level 8");
}

}  // namespace
}  // namespace tavrin
