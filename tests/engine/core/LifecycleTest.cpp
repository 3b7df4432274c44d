/*
 * The tests pin down the order in which a scene calls its components' hooks. Probes append their
 * name and the hook to one shared list, so a single comparison covers the order across several
 * objects. Starting the scene runs Awake and OnEnable; the first frame after that runs Start and
 * then Update. The list is global and outlives a test, so the fixture empties it during set-up,
 * and tests empty it again between phases to compare just the calls of the latest step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
public:
    // A lower order runs earlier: a probe at -1000 comes before the ones left at 0.
    Probe(std::string name, int order = 0) : _name(std::move(name)), _order(order) {}
    int ExecutionOrder() const override { return _order; }

protected:
    void Awake() override { g_calls.push_back(_name + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_name + ".OnEnable"); }
    void Start() override { g_calls.push_back(_name + ".Start"); }
    void Update() override { g_calls.push_back(_name + ".Update"); }
    void OnDisable() override { g_calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
    int _order;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    test::ManualScene s;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, SceneStartRunsCreationAndEnableInExecutionOrder) {
    auto& a = s.scene.CreateObject("A");
    a.AddComponent<Probe>("a");
    // The child carries the lowest order, so it must run before its own parent. The two probes at
    // 0 keep the order in which they were created.
    a.CreateChild("B").AddComponent<Probe>("boot", -1000);
    s.scene.CreateObject("C").AddComponent<Probe>("c");
    EXPECT_TRUE(g_calls.empty()) << "nothing runs before the scene starts";
    s.scene.Start();
    // Awake and OnEnable run as a pair for one component before the next is touched, so "a" is
    // already enabled when "c" wakes.
    EXPECT_EQ(g_calls, (Calls{"boot.Awake", "boot.OnEnable", "a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}));
    g_calls.clear();
    s.Frames(1);
    // Start reaches all three probes before the first Update, so an Update can rely on the others
    // having started.
    EXPECT_EQ(g_calls, (Calls{"boot.Start", "a.Start", "c.Start", "boot.Update", "a.Update", "c.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedOnFirstActivation) {
    auto& hidden = s.scene.CreateObject("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>("h");
    s.scene.Start();
    s.Frames(1);
    EXPECT_TRUE(g_calls.empty());
    hidden.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"h.Awake", "h.OnEnable"}));
    g_calls.clear();
    // The second round trip must bring no further Awake, and OnDisable shows up here for the first
    // time.
    hidden.SetActive(false);
    hidden.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"h.OnDisable", "h.OnEnable"})) << "creation runs once";
}

TEST_F(LifecycleTest, AddComponentOnActiveObjectCreatesAtOnce) {
    // With the scene already running, adding the component does not wait for a frame: both hooks
    // have run when AddComponent returns.
    s.scene.Start();
    auto& o = s.scene.CreateObject("O");
    o.AddComponent<Probe>("p");
    EXPECT_EQ(g_calls, (Calls{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDisablesAndDestroysNowAndRemovesAtFrameEnd) {
    auto& o = s.scene.CreateObject("O");
    o.AddComponent<Probe>("p");
    s.scene.Start();
    s.Frames(1);
    g_calls.clear();
    s.scene.Destroy(o);
    EXPECT_EQ(g_calls, (Calls{"p.OnDisable", "p.OnDestroy"}));
    // The object still counts as a root after its hooks have run; the end of the next frame takes
    // it out.
    EXPECT_EQ(s.scene.Roots().size(), 1u);
    s.Frames(1);
    EXPECT_TRUE(s.scene.Roots().empty());
}

TEST_F(LifecycleTest, FindByPathOrUniqueName) {
    auto& play = s.scene.CreateObject("Play");
    auto& key = play.CreateChild("Keyboard").CreateChild("Key_A");
    s.scene.CreateObject("Home").CreateChild("Title");
    s.scene.CreateObject("Other").CreateChild("Title");
    EXPECT_EQ(s.scene.Find("Play/Keyboard/Key_A"), &key);
    // A bare name is found at any depth as long as one object has it, and a partial path may begin
    // below the root.
    EXPECT_EQ(s.scene.Find("Key_A"), &key);
    EXPECT_EQ(s.scene.Find("Keyboard/Key_A"), &key);
    EXPECT_EQ(s.scene.Find("Title"), nullptr) << "ambiguous";
    EXPECT_EQ(s.scene.Find("Nope"), nullptr);
}

}  // namespace
}  // namespace tavrin
