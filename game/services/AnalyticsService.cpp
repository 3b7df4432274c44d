/*
 * Buffers analytics events and passes them to the SDK once it may receive them. All state sits in
 * one static record. Initialize starts an asynchronous dependency check, whose answer is posted to
 * the main thread and either opens the way, applying the stored language and flushing the queue,
 * or shuts logging off. The typed Log methods only build parameters and go through LogEvent, which
 * sends, queues or drops. SetSdk and SetMainThread have to come before the first Initialize.
 */
#include "game/services/AnalyticsService.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadExecutor.h"

namespace tavrin {
namespace {
struct State {
    MainThreadExecutor* executor = nullptr;
    bool initRequested = false;
    bool isReady = false;
    bool collectionEnabled = false;
    bool dependencyFailed = false;
    std::optional<std::string> pendingLanguage;
    std::deque<AnalyticsService::PendingEvent> pendingEvents;
    // A reset in tests makes the answer of an older check stale.
    uint64_t generation = 0;
};

// Created on first use, so it does not depend on the initialisation order of other static objects.
State& S() {
    static State state;
    return state;
}

AnalyticsSdk* Sdk() { return EngineContext::Current().Find<AnalyticsSdk>(); }

// An empty text counts as blank, since all_of is true for an empty range. The unsigned char
// matters: isspace is undefined for negative char values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

AnalyticsParameter Integer(std::string name, int64_t value) { return {std::move(name), value}; }
// Copies the text, because a queued event can outlive the string behind the caller's view.
AnalyticsParameter Text(std::string name, std::string_view value) { return {std::move(name), std::string(value)}; }
}  // namespace

// The SDK is a platform bridge: app/ hands it to the engine context like the others.
void AnalyticsService::SetSdk(AnalyticsSdk* sdk) { EngineContext::Current().Provide(sdk); }
void AnalyticsService::SetMainThread(MainThreadExecutor* executor) { S().executor = executor; }
bool AnalyticsService::IsReady() { return S().isReady; }
const std::deque<AnalyticsService::PendingEvent>& AnalyticsService::PendingEvents() { return S().pendingEvents; }

void AnalyticsService::ResetForTests() {
    // The number is carried over the reset and raised. If it fell back to 0, a check started at
    // generation 0 before the reset would still match and its late answer would be accepted.
    const uint64_t generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

void AnalyticsService::Initialize(bool startCollectionEnabled) {
    State& s = S();
    // Set even when the call ends early below, so a later call neither changes the switch nor
    // starts another check.
    if (s.initRequested) return;
    s.collectionEnabled = startCollectionEnabled;
    s.initRequested = true;
    AnalyticsSdk* sdk = Sdk();
    if (!sdk) return;  // nothing to answer: events keep queueing
    sdk->SetAnalyticsCollectionEnabled(startCollectionEnabled);
    if (!s.executor) {
        Log::Warning("Analytics has no main thread to answer on; events stay queued.");
        return;
    }
    // The answer may arrive on another thread, so executor and generation are captured by value
    // and the shared state is read only inside the posted task.
    sdk->CheckAndFixDependencies([executor = s.executor, generation = s.generation](DependencyStatus status) {
        executor->Post([generation, status] {
            if (generation == S().generation) OnDependencyChecked(status);
        });
    });
}

void AnalyticsService::OnDependencyChecked(DependencyStatus status) {
    State& s = S();
    AnalyticsSdk* sdk = Sdk();
    if (!sdk) return;
    // A failed check is final: the queue is emptied and dependencyFailed makes LogEvent drop
    // whatever follows.
    if (status != DependencyStatus::Available) {
        s.dependencyFailed = true;
        s.pendingEvents.clear();
        return;
    }
    // Must come before the two calls below, as both do nothing until isReady is set. The language
    // goes first, so the queued events are sent after the user property.
    s.isReady = true;
    sdk->SetAnalyticsCollectionEnabled(s.collectionEnabled);
    ApplyPendingUserProperty();
    FlushPendingEvents();
}

// Can run before Initialize, but the first Initialize then overwrites the value with its own
// argument. Switching off keeps the queue; switching on again when ready sends it.
void AnalyticsService::SetCollectionEnabled(bool enabled) {
    State& s = S();
    s.collectionEnabled = enabled;
    if (AnalyticsSdk* sdk = Sdk()) sdk->SetAnalyticsCollectionEnabled(enabled);
    if (s.isReady && enabled) FlushPendingEvents();
}

void AnalyticsService::SetUserLanguage(std::string_view languageCode) {
    if (IsBlank(languageCode)) return;
    // Stored even when it can be sent at once, so the last valid code is there when readiness
    // comes.
    S().pendingLanguage = std::string(languageCode);
    if (AnalyticsSdk* sdk = Sdk(); S().isReady && sdk) sdk->SetUserProperty("language", languageCode);
}

void AnalyticsService::ApplyPendingUserProperty() {
    const State& s = S();
    AnalyticsSdk* sdk = Sdk();
    if (s.isReady && sdk && s.pendingLanguage && !IsBlank(*s.pendingLanguage))
        sdk->SetUserProperty("language", *s.pendingLanguage);
}

void AnalyticsService::LogEvent(std::string_view eventName, std::vector<AnalyticsParameter> parameters) {
    const State& s = S();
    // Events logged before Initialize are dropped, not queued; only those after it may wait for
    // the check or for collection.
    if (IsBlank(eventName) || s.dependencyFailed || !s.initRequested) return;
    PendingEvent event{std::string(eventName), std::move(parameters)};
    if (s.isReady && s.collectionEnabled) Send(event);
    else Queue(std::move(event));
}

void AnalyticsService::Queue(PendingEvent event) {
    // When full, the oldest event gives way: with the limit of 128, the 129th waiting event pushes
    // out the first.
    std::deque<PendingEvent>& queue = S().pendingEvents;
    while (queue.size() >= static_cast<size_t>(MaxPendingEvents)) queue.pop_front();
    queue.push_back(std::move(event));
}

void AnalyticsService::FlushPendingEvents() {
    State& s = S();
    if (!s.isReady || !s.collectionEnabled) return;
    while (!s.pendingEvents.empty()) {
        // Taken off the queue before sending, so the queue is already consistent while the SDK
        // runs.
        const PendingEvent event = std::move(s.pendingEvents.front());
        s.pendingEvents.pop_front();
        Send(event);
    }
}

void AnalyticsService::Send(const PendingEvent& event) {
    if (AnalyticsSdk* sdk = Sdk()) sdk->LogEvent(event.Name, event.Parameters);
}

void AnalyticsService::LogLevelStart(int32_t levelIndex, int32_t wordsCount) {
    LogEvent("level_start", {Integer("level_index", levelIndex), Integer("words_count", wordsCount)});
}

void AnalyticsService::LogLevelComplete(int32_t levelIndex) {
    LogEvent("level_complete", {Integer("level_index", levelIndex)});
}

void AnalyticsService::LogHintUsed(std::string_view hintType, int32_t levelIndex) {
    LogEvent("hint_used", {Text("hint_type", hintType), Integer("level_index", levelIndex)});
}

void AnalyticsService::LogRewardedAdResult(std::string_view rewardFrom, std::string_view rewardType,
                                           int32_t rewardAmount) {
    LogEvent("rewarded_ad_result", {Text("reward_from", rewardFrom), Text("reward_type", rewardType),
                                    Integer("reward_amount", rewardAmount)});
}

void AnalyticsService::LogDailyRewardClaim(int32_t streak) {
    LogEvent("daily_reward_claim", {Integer("streak", streak)});
}

void AnalyticsService::LogAdMobInitialized(bool success) {
    // Sent as the integer 1 or 0.
    LogEvent("admob_initialized", {Integer("success", success ? 1 : 0)});
}

}  // namespace tavrin
