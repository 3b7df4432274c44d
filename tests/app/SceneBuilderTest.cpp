/*
 * Builds a scene from a three-entry table and follows one screen through opening and closing.
 * SceneBuilder makes the objects, the fader and the back key; the test opens the shop through its
 * switcher, steps frames for the fade and presses back twice. The resource root and the save
 * folder are set before the build.
 */
#include "app/SceneBuilder.h"

#include <gtest/gtest.h>

#include "app/GameServices.h"
#include "app/input/BackKey.h"
#include "app/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/core/SaveManager.h"
#include "game/ui/ScreenSwitcher.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// A screen of the next wave's sort: one entry and this builder are all it takes.
BuiltScreen BuildShop(ScreenContext& c) {
    GameObject& root = MakeObject(c.parent, c.name);
    // Starts hidden; the switcher turns it on.
    root.SetActive(false);
    return {&root};
}

BuiltScreen BuildNotice(ScreenContext& c) {
    GameObject& root = MakeObject(c.parent, c.name);
    // Stays active inside its hidden parent, so it counts as open as soon as the shop shows. Its
    // back action hides it at once, without a fade.
    return {.root = &root, .back = [&root] { root.SetActive(false); }};
}

constexpr ScreenEntry Table[] = {
    {"Shop", ScreenKind::Switched, BuildShop},
    {"Notice", ScreenKind::Popup, BuildNotice, nullptr, "Shop"},
    {"ScreenFader", ScreenKind::Cover, BuildScreenFader},
};

class SceneBuilderTest : public ::testing::Test {
protected:
    // The resource root is static, so the old one is kept here and restored in the destructor.
    SceneBuilderTest() : _previousRoot(Resources::Root()) {
        Resources::SetRoot(test::AssetsDir());
        SaveManager::SetDataFolder(data.Path());
        world.scene.AddSystem(tweens);
        builder.Build();
        world.scene.Start();
    }
    ~SceneBuilderTest() override {
        // The tweens are declared after the world and so destroyed first; the scene must let go of
        // them before that.
        world.scene.RemoveSystem(tweens);
        Resources::SetRoot(_previousRoot);
    }
    // Adding 0.5 rounds to the nearest frame: 0.25 s gives 15.
    void Seconds(double s) { world.Frames(static_cast<int>(s * 60 + 0.5)); }
    void Back() { world.scene.Find("BackKey")->GetComponent<BackKey>()->Press(); }

    std::filesystem::path _previousRoot;
    test::TempDir data;
    test::ManualScene world;
    TweenManager tweens{world.scene.GetTime()};
    GameServices services;
    SceneBuilder builder{world.scene, services, Table};
};

TEST_F(SceneBuilderTest, ASwitchedScreenOpensBehindTheFaderAndBackHidesIt) {
    const BuiltScreen* shop = builder.Find("Shop");
    ASSERT_TRUE(shop && shop->switcher);
    EXPECT_EQ(world.scene.Find("Shop"), shop->root);
    shop->switcher->ShowScreen();
    Seconds(0.25);
    EXPECT_TRUE(shop->root->ActiveSelf());
    EXPECT_TRUE(builder.AnyPopupOpen());  // the notice inside it shows with it
    Back();
    EXPECT_FALSE(builder.AnyPopupOpen());  // the top entry first
    EXPECT_TRUE(shop->root->ActiveSelf());
    Back();
    // This press goes through the switcher, so the shop needs the time of the fade to disappear.
    Seconds(0.25);
    EXPECT_FALSE(shop->root->ActiveSelf());
}

}  // namespace
}  // namespace tavrin
