/*
 * Checks one list row view bound to different levels of a test world. Each test rebinds the same
 * view through NotifyCurrentAssignment and then reads its label, colours and icon alphas, or
 * invokes its button. SetUp wires the view's parts before Init and then runs one frame, because a
 * click does nothing until the listener is in place.
 */
#include "game/play/RecyclingListViewItem.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/play/LevelManagerTestWorld.h"

namespace tavrin {
namespace {

class RecyclingListViewItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With level index 4 as the current one, rows 0 to 3 are behind the player, row 4 is
        // current and rows 5 and up are locked.
        t.Progress().currentLevel = 4;
        t.InitLevels();
        GameObject& view = t.world.scene.CreateObject("Item");
        item = &view.AddComponent<RecyclingListViewItem>();
        item->button = &view.AddComponent<Button>();
        item->bgImage = &view.AddComponent<Image>();
        item->levelText = &view.CreateChild("Label").AddComponent<Text>();
        item->lockRenderer = &view.CreateChild("Lock").AddComponent<Image>();
        item->checkRenderer = &view.CreateChild("Check").AddComponent<Image>();
        item->Init(&t.levels);
        t.world.Frames(1);  // Start adds the click listener
    }

    test::LevelManagerTestWorld t;
    RecyclingListViewItem* item = nullptr;
};

TEST_F(RecyclingListViewItemTest, EachStateHasItsColourAndIcons) {
    struct Case {
        int row;
        Color background;
        float lock, check, text;
        const char* label;
    };
    // Labels count from one, so row 6 reads "Level 7".
    const Case cases[] = {
        {6, RecyclingListViewItem::lockedColor, 1, 0, 0, "Level 7"},
        {4, RecyclingListViewItem::currentColor, 0, 0, 1, "Level 5"},
        {0, RecyclingListViewItem::unlockedColor, 0, 1, 1, "Level 1"},
        {5, RecyclingListViewItem::lockedColor, 1, 0, 0, "Level 6"},  // rebinding a view changes it all
    };
    for (const Case& c : cases) {
        item->NotifyCurrentAssignment(c.row);
        EXPECT_EQ(item->CurrentRow(), c.row);
        EXPECT_EQ(item->levelText->GetText(), c.label);
        // Colours are compared as Color32, so float rounding below one byte step does not matter.
        EXPECT_EQ(Color32::From(item->bgImage->GetColor()), Color32::From(c.background)) << "row " << c.row;
        EXPECT_FLOAT_EQ(item->lockRenderer->GetRendererAlpha(), c.lock) << "row " << c.row;
        EXPECT_FLOAT_EQ(item->checkRenderer->GetRendererAlpha(), c.check) << "row " << c.row;
        EXPECT_FLOAT_EQ(item->levelText->GetRendererAlpha(), c.text) << "row " << c.row;
    }
    EXPECT_EQ(Color32::From(RecyclingListViewItem::lockedColor), (Color32{254, 245, 231, 153}));
}

TEST_F(RecyclingListViewItemTest, ClickStartsTheBoundLevelOrRefusesALockedOne) {
    item->NotifyCurrentAssignment(6);
    item->button->onClick.Invoke();
    EXPECT_TRUE(t.tooltip->ActiveSelf());
    item->NotifyCurrentAssignment(3);
    item->button->onClick.Invoke();
    // A start is delayed after the click, so time must pass before the starter is asked. Exactly
    // one start also shows that the click on locked row 6 started nothing.
    t.Seconds(0.55);
    ASSERT_EQ(t.starter.starts.size(), 1u);
    EXPECT_EQ(t.starter.starts[0].levelIndex, 3);
}

}  // namespace
}  // namespace tavrin
