/*
 * Checks the order in which an Event calls its listeners and what happens when they are added or
 * removed during a firing. It also covers ScopedConnection, which unsubscribes when it goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace tavrin {
namespace {

TEST(Event, ListenersRunInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, ListenerRemovedWhileFiringIsNotCalledAfterwards) {
    Event<> e;
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference and reads the id only
    // once the event fires.
    ConnectionId second = 0;
    e.Subscribe([&] {
        calls.push_back(1);
        e.Unsubscribe(second);
    });
    second = e.Subscribe([&] { calls.push_back(2); });
    e.Invoke();
    // By now the id is already gone, so unsubscribing it a second time must do no harm.
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    EXPECT_TRUE(e.HasListeners());
}

TEST(Event, ListenerAddedWhileFiringWaitsForNextFiring) {
    Event<> e;
    int late = 0;
    bool added = false;
    e.Subscribe([&] {
        // The flag keeps the second firing from adding another listener, so late ends at exactly
        // 1.
        if (!added) e.Subscribe([&] { ++late; });
        added = true;
    });
    e.Invoke();
    EXPECT_EQ(late, 0);
    e.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, ListenerRemovingItselfAndScopedConnection) {
    Event<> e;
    int calls = 0;
    ConnectionId self = 0;
    self = e.Subscribe([&] {
        ++calls;
        e.Unsubscribe(self);
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
    {
        // The self-removing listener accounts for the first call and this one for the second; the
        // firing after the block reaches nobody.
        ScopedConnection<> c(e, [&] { ++calls; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(e.HasListeners());
}

// When a scene ends its objects are freed in order, so a listener's connection may outlive the event it
// listens to; ending the connection then must not touch the freed event.
TEST(EventTest, AConnectionOutlivingItsEventEndsQuietly) {
    ScopedConnection<> connection;
    {
        auto event = std::make_unique<Event<>>();
        connection = ScopedConnection<>(*event, [] {});
    }
    connection.Reset();
    // Getting here without a crash is the whole check.
    SUCCEED();
}

}  // namespace
}  // namespace tavrin
