/*
 * Checks that static entry points such as Resources, Log and UtcClock act on whichever
 * EngineContext is current. MakeCurrent swaps that context and returns the previous one, which a
 * test hands back when it is done. Tests that change the process's own context reset it, so that
 * nothing leaks into later tests.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"

namespace tavrin {
namespace {

struct SomeBridge {
    int calls = 0;
};
struct OtherBridge {};

TEST(EngineContext, StaticEntryPointsUseTheCurrentContextAndComeBackWithIt) {
    Resources::SetRoot("outer");
    {
        EngineContext app;
        EngineContext* previous = EngineContext::MakeCurrent(&app);
        Resources::SetRoot("inner");
        ManualClock clock;
        Scene scene(clock);
        EXPECT_EQ(&scene.Context(), &app);
        EXPECT_EQ(app.resourceRoot, "inner");
        EngineContext::MakeCurrent(previous);
        EXPECT_EQ(Resources::Root(), "outer");
        // Made current once more so that app is destroyed while current, the case checked after
        // the block.
        EngineContext::MakeCurrent(&app);
    }  // a context that ends while current hands back to the process's own
    EXPECT_EQ(Resources::Root(), "outer");
    EngineContext::Current().Reset();
}

TEST(EngineContext, LogCaptureListensToItsOwnContext) {
    EngineContext app;
    EngineContext* previous = EngineContext::MakeCurrent(&app);
    // A capture belongs to the context that is current when it is built, so the switches around
    // these lines decide which log each one hears.
    LogCapture appLog;
    EngineContext::MakeCurrent(previous);
    LogCapture outerLog;
    Log::Warning("outside");
    EngineContext::MakeCurrent(&app);
    Log::Warning("inside");
    EngineContext::MakeCurrent(previous);
    EXPECT_TRUE(outerLog.Contains(LogLevel::Warning, "outside"));
    EXPECT_FALSE(outerLog.Contains(LogLevel::Warning, "inside"));
    EXPECT_TRUE(appLog.Contains(LogLevel::Warning, "inside"));
}

TEST(EngineContext, ResetPutsEverySettingBackButKeepsALiveCapture) {
    EngineContext& context = EngineContext::Current();
    SomeBridge bridge;
    // The context is given a pointer to a local here, and Reset drops it before the bridge goes
    // out of scope.
    context.Provide(&bridge);
    Resources::SetRoot("elsewhere");
    Resources::SetOverlay("fixtures");
    context.dataFolder = "data";
    Application::SetTargetFrameRate(60);
    UtcClock::Set(1000);
    LogCapture log;
    context.Reset();
    EXPECT_EQ(context.Find<SomeBridge>(), nullptr);
    EXPECT_EQ(Resources::Root(), "assets");
    EXPECT_TRUE(Resources::Overlay().empty());
    EXPECT_TRUE(context.dataFolder.empty());
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    // A clock still held at 1000 would fail this; after the reset it must read a present-day time.
    EXPECT_GT(UtcClock::Now(), UtcClock::FromDate({2020, 1, 1}));
    Log::Info("still heard");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "still heard"));
}

TEST(EngineContext, BridgesAreFoundByTheirOwnTypeOnly) {
    EngineContext context;
    SomeBridge some;
    context.Provide(&some);
    EXPECT_EQ(context.Find<SomeBridge>(), &some);
    EXPECT_EQ(context.Find<OtherBridge>(), nullptr);
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    // Providing null removes the bridge.
    context.Provide<SomeBridge>(nullptr);
    EXPECT_EQ(context.Find<SomeBridge>(), nullptr);
}

}  // namespace
}  // namespace tavrin
