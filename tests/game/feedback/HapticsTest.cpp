/*
 * Checks which plugin calls the static haptics module makes through its bridge. A recording bridge
 * logs each binding and call, and the tests compare those logs after start-up, requests, disabling
 * and failure. The module starts on Init or on first use, and it remembers the outcome, so its
 * state is reset around each test before a bridge is set.
 */
#include "game/feedback/Haptics.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/haptics/DesktopHapticsBridge.h"
#include "platform/haptics/RecordingHapticsBridge.h"

namespace tavrin {
namespace {
using Call = RecordingHapticsBridge::Call;

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::ResetForTests();
        Haptics::SetBridge(&bridge);
    }
    // The module's state is static and outlives the fixture, so it is reset here too and not left
    // for the next test.
    void TearDown() override { Haptics::ResetForTests(); }

    // One request of each kind, so a silent module must ignore all four.
    static void RequestEverything() {
        Haptics::Impact(ImpactStyle::Light, 1.0f);
        Haptics::Notification(NotificationType::Error);
        Haptics::Selection();
        Haptics::KeyboardTap();
    }

    RecordingHapticsBridge bridge;
};

TEST_F(HapticsTest, StartsThePluginOnceWithTheActivity) {
    Haptics::Init();
    Haptics::Init();
    EXPECT_TRUE(Haptics::IsSupported());
    EXPECT_EQ(bridge.bindings, std::vector<std::string>{"com.tavrin.haptics.Haptics"});
    // Start-up is two calls, init with the activity and then the support query; the second Init
    // adds neither.
    EXPECT_EQ(bridge.calls, (std::vector<Call>{{"init", RecordingHapticsBridge::Activity}, {"isSupported", {}}}));
    // The activity reference taken for init is given back once start-up ends.
    EXPECT_EQ(bridge.activitiesHeld, 0);
}

TEST_F(HapticsTest, EachRequestIsOneStaticCallWithItsNumber) {
    struct Case {
        std::function<void()> request;
        Call call;
    };
    // The style or type travels as its number, such as 4 for Rigid. The strength of 0.3 does not
    // appear in the call.
    const Case cases[] = {
        {[] { Haptics::Impact(ImpactStyle::Light, 1.0f); }, {"impact", 0}},
        {[] { Haptics::Impact(ImpactStyle::Rigid, 0.3f); }, {"impact", 4}},
        {[] { Haptics::Notification(NotificationType::Success); }, {"notification", 0}},
        {[] { Haptics::Notification(NotificationType::Warning); }, {"notification", 1}},
        {[] { Haptics::Selection(); }, {"selection", {}}},
        {[] { Haptics::KeyboardTap(); }, {"keyboardTap", {}}},
    };
    Haptics::Init();
    for (const Case& c : cases) {
        bridge.calls.clear();
        c.request();
        EXPECT_EQ(bridge.calls, std::vector<Call>{c.call}) << c.call.method;
    }
    bridge.calls.clear();
    Haptics::Prepare();
    Haptics::Release();
    // Prepare and Release are accepted but reach no plugin method.
    EXPECT_TRUE(bridge.calls.empty());
}

TEST_F(HapticsTest, FirstRequestStartsThePluginLazily) {
    Haptics::KeyboardTap();
    EXPECT_EQ(bridge.bindings.size(), 1u);
    // The two start-up calls come first, then the request that triggered them, so it is not lost.
    ASSERT_EQ(bridge.calls.size(), 3u);
    EXPECT_EQ(bridge.calls[2], (Call{"keyboardTap", {}}));
}

TEST_F(HapticsTest, DisabledMakesNoCallsAndNoStartUp) {
    // Switching off blocks the lazy start as well, so the plugin is not even bound until a request
    // comes after re-enabling.
    Haptics::Enabled = false;
    RequestEverything();
    Haptics::Prepare();
    EXPECT_TRUE(bridge.bindings.empty());
    EXPECT_TRUE(bridge.calls.empty());
    Haptics::Enabled = true;
    Haptics::Selection();
    EXPECT_EQ(bridge.calls.back(), (Call{"selection", {}}));
}

TEST_F(HapticsTest, FailedStartUpLeavesTheModuleSilentForGood) {
    bridge.failInit = true;
    EXPECT_FALSE(Haptics::IsSupported());
    EXPECT_EQ(bridge.activitiesHeld, 0);
    bridge.calls.clear();
    // The bridge would work from here on, but the failure is remembered: neither requests nor
    // another Init try again, and the binding count stays at 1.
    bridge.failInit = false;
    RequestEverything();
    Haptics::Init();
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_EQ(bridge.bindings.size(), 1u);
}

TEST_F(HapticsTest, UnsupportedDeviceGetsNoRequests) {
    bridge.supported = false;
    RequestEverything();
    // The support answer is kept from start-up, so four requests add nothing to the two calls.
    EXPECT_EQ(bridge.calls.size(), 2u);  // init and isSupported only
}

TEST_F(HapticsTest, DesktopOrMissingBridgeReportsUnsupported) {
    DesktopHapticsBridge desktop;
    for (HapticsBridge* b : {static_cast<HapticsBridge*>(&desktop), static_cast<HapticsBridge*>(nullptr)}) {
        // Forgets the result of the previous bridge, so the null bridge is judged on its own.
        Haptics::ResetForTests();
        Haptics::SetBridge(b);
        RequestEverything();
        EXPECT_FALSE(Haptics::IsSupported());
    }
}

}  // namespace
}  // namespace tavrin
