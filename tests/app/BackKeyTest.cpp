/*
 * Checks which layer one back press reaches. The fixture builds a small scene and registers its
 * layers, the table of cases switches them on or off, and the two click counters tell where the
 * press landed. A separate test covers a layer that has a callback in place of a button.
 */
#include "app/input/BackKey.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// Three layers, bottom first: a screen with a back button, a popup with a back button in a card whose group
// a closing motion turns off, and a blocking cover. Each case says what is open and what one press reaches.
struct Case {
    const char* what;
    bool popupOpen, popupInteractable, buttonInteractable, coverOpen;
    int screenClicks, popupClicks;
};

class BackKeyTest : public ::testing::TestWithParam<Case> {
protected:
    BackKeyTest() {
        // Member initialisers have already built the objects and components below, so the scene
        // starts with them in place.
        world.scene.Start();
        screenButton.onClick.Subscribe([this] { ++screenClicks; });
        popupButton.onClick.Subscribe([this] { ++popupClicks; });
        back.AddLayer({&screen, &screenButton});
        back.AddLayer({&popup, &popupButton});
        // The cover has neither button nor action. With blocks set it swallows the press, so the
        // popup under it gets no click.
        back.AddLayer({.object = &cover, .blocks = true});
    }

    // Must stay the first member: the references below are taken from its scene, and members
    // initialise in declaration order.
    test::ManualScene world;
    GameObject& screen = world.scene.CreateObject("Screen");
    Button& screenButton = screen.CreateChild("ScreenBack").AddComponent<Button>();
    GameObject& popup = world.scene.CreateObject("Popup");
    GameObject& card = popup.CreateChild("Card");
    CanvasGroup& cardGroup = card.AddComponent<CanvasGroup>();
    Button& popupButton = card.CreateChild("Next").AddComponent<Button>();
    GameObject& cover = world.scene.CreateObject("Cover");
    BackKey& back = world.scene.CreateObject("BackKey").AddComponent<BackKey>();
    int screenClicks = 0, popupClicks = 0;
};

TEST_P(BackKeyTest, OnePressActsOnTheTopOpenLayerAsATapWould) {
    const Case& c = GetParam();
    popup.SetActive(c.popupOpen);
    // The popup stays active while its group is off. The press must stop there and not fall
    // through, so the closing case expects 0 and 0, not a click on the screen.
    cardGroup.interactable = c.popupInteractable;
    popupButton.interactable = c.buttonInteractable;
    cover.SetActive(c.coverOpen);
    back.Press();
    EXPECT_EQ(screenClicks, c.screenClicks) << c.what;
    EXPECT_EQ(popupClicks, c.popupClicks) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Layers, BackKeyTest,
                         ::testing::Values(Case{"open popup: one tap on its button", true, true, true, false, 0, 1},
                                           Case{"closing popup: refused, nothing under it", true, false, true, false, 0, 0},
                                           Case{"button switched off: refused", true, true, false, false, 0, 0},
                                           Case{"no popup: the screen's button", false, true, true, false, 1, 0},
                                           Case{"a fade runs: nothing", true, true, true, true, 0, 0}));

TEST(BackKeyAction, APanelWithoutButtonRunsItsBackAction) {
    test::ManualScene world;
    world.scene.Start();
    GameObject& panel = world.scene.CreateObject("Panel");
    auto& back = world.scene.CreateObject("BackKey").AddComponent<BackKey>();
    // The callback closes its own layer, which leaves the second press with no open layer to act
    // on.
    back.AddLayer({.object = &panel, .back = [&panel] { panel.SetActive(false); }});
    back.Press();
    EXPECT_FALSE(panel.ActiveSelf());
    back.Press();  // nothing open: nothing happens
}

}  // namespace
}  // namespace tavrin
