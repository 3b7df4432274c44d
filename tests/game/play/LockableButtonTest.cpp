/*
 * Checks a button that stays locked until the player's level index reaches the one its feature
 * asks for. The fixture puts the player at index 4 and the shop feature at 5, wires everything
 * while the button is hidden, and leaves each test to show it. Showing the button, or completing a
 * level while it is visible, refreshes the lock.
 */
#include "game/play/LockableButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/play/FeatureUnlockService.h"
#include "game/play/TooltipPopup.h"
#include "tests/game/play/LevelManagerTestWorld.h"

namespace tavrin {
namespace {

class LockableButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Progress().currentLevel = 4;
        t.InitLevels();
        service.levelManager = &t.levels;
        service.Init();
        service.features = {{"shop", 5}};
        GameObject& tooltipObject = t.world.scene.CreateObject("Tooltip");
        tooltipObject.SetActive(false);
        tooltip = &tooltipObject.AddComponent<TooltipPopup>();
        tooltip->text = &tooltipObject.AddComponent<Text>();
        shop.SetActive(false);
        lockable.featureId = "shop";
        lockable.button = &shop.AddComponent<Button>();
        lockable.lockOverlay = &shop.CreateChild("Lock");
        lockable.lockedTooltip = tooltip;
        lockable.targetPosition = {10, 300};
    }

    // t comes first because the initialisers below create their objects in its scene; shop must
    // precede lockable for the same reason.
    test::LevelManagerTestWorld t;
    FeatureUnlockService& service = t.world.scene.CreateObject("Unlocks").AddComponent<FeatureUnlockService>();
    GameObject& shop = t.world.scene.CreateObject("Shop");
    LockableButton& lockable = shop.AddComponent<LockableButton>();
    TooltipPopup* tooltip = nullptr;
};

TEST_F(LockableButtonTest, LockedButtonNamesTheLevelThatOpensIt) {
    shop.SetActive(true);
    EXPECT_FALSE(lockable.button->interactable);
    EXPECT_TRUE(lockable.lockOverlay->ActiveSelf());
    int clicks = 0;
    lockable.button->onClick.Subscribe([&] { ++clicks; });
    // Both click handlers of the object are called: the disabled Button must swallow its click
    // while LockableButton answers with the tooltip.
    lockable.OnPointerClick({});
    lockable.button->OnPointerClick({});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(tooltip->IsShowing());
    // The required index 5 is shown as 6, since the text counts levels from one.
    EXPECT_EQ(tooltip->text->GetText(), "Opens at level 6");
    EXPECT_FLOAT_EQ(tooltip->Owner().rect.anchoredPosition.y, 300);
}

TEST_F(LockableButtonTest, OpensWhenTheLevelAdvancesWhileShown) {
    shop.SetActive(true);
    // Moves the index from 4 to 5, which meets the requirement.
    t.levels.CompleteLevel(4);
    EXPECT_TRUE(lockable.button->interactable);
    EXPECT_FALSE(lockable.lockOverlay->ActiveSelf());
    lockable.OnPointerClick({});
    EXPECT_FALSE(tooltip->IsShowing());
}

TEST_F(LockableButtonTest, HiddenButtonCatchesUpWhenShownAgain) {
    shop.SetActive(true);
    shop.SetActive(false);
    service.features = {{"shop", 9}, {"shop", 0}};
    t.levels.CompleteLevel(4);
    EXPECT_TRUE(lockable.lockOverlay->ActiveSelf());  // not listening while hidden
    service.features = {{"shop", 0}};
    shop.SetActive(true);
    EXPECT_TRUE(lockable.button->interactable);
    EXPECT_FALSE(lockable.lockOverlay->ActiveSelf());
}

}  // namespace
}  // namespace tavrin
