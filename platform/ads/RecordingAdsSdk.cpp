/*
 * Test doubles that store the callbacks they are given and run them only when the test calls the
 * matching answer method. Starts and loads wait in queues, oldest first, while each kind of
 * consent request has a single slot. Callbacks are taken out under the mutex but called after it
 * is released, because one that calls back into the same object would otherwise lock a mutex its
 * thread already holds.
 */
#include "platform/ads/RecordingAdsSdk.h"

#include <utility>

namespace tavrin {

void RecordingAd::SetFullScreenHandlers(Action onClosed, FailAction onFailed) {
    std::lock_guard lock(_mutex);
    _onClosed = std::move(onClosed);
    _onFailed = std::move(onFailed);
}

void RecordingAd::Show(Action onRewardEarned) {
    std::lock_guard lock(_mutex);
    _onReward = std::move(onRewardEarned);
    _shown = true;
}

// The handler is copied, not moved out, so a test can send the same event more than once.
bool RecordingAd::EarnReward() {
    Action reward;
    {
        std::lock_guard lock(_mutex);
        reward = _onReward;
    }
    if (!_shown || !reward) return false;
    reward();
    return true;
}

bool RecordingAd::Close() {
    Action closed;
    {
        std::lock_guard lock(_mutex);
        closed = _onClosed;
    }
    if (!_shown || !closed) return false;
    closed();
    return true;
}

// Needs only the handlers, not a shown advert, unlike reward and close.
bool RecordingAd::FailToPresent() {
    FailAction failed;
    {
        std::lock_guard lock(_mutex);
        failed = _onFailed;
    }
    if (!failed) return false;
    failed("The advert could not be presented.");
    return true;
}

void RecordingAdsSdk::Initialize(InitCallback done) {
    std::lock_guard lock(_mutex);
    ++_initCalls;
    _inits.push_back(std::move(done));
}

// Only the format is kept; the unit id plays no part in the answer.
void RecordingAdsSdk::Load(AdFormat format, std::string_view, LoadCallback done) {
    std::lock_guard lock(_mutex);
    ++_loadCalls;
    _loads.push_back({format, std::move(done)});
}

bool RecordingAdsSdk::AnswerInit(bool hasStatus) {
    InitCallback done;
    {
        std::lock_guard lock(_mutex);
        if (_inits.empty()) return false;
        done = std::move(_inits.front());
        _inits.pop_front();
    }
    if (done) done(hasStatus);
    return true;
}

bool RecordingAdsSdk::AnswerLoad(bool filled) {
    PendingLoad load;
    std::shared_ptr<RecordingAd> ad;
    {
        std::lock_guard lock(_mutex);
        if (_loads.empty()) return false;
        load = std::move(_loads.front());
        _loads.pop_front();
        // Stored before the callback runs, so LastAd already returns the new advert inside it. An
        // unfilled load leaves the earlier one in place.
        if (filled) _lastAd = ad = std::make_shared<RecordingAd>(load.format);
    }
    // A load without a callback still counts as answered.
    if (!load.done) return true;
    if (ad) load.done(ad, std::nullopt);
    else load.done(nullptr, std::string("No fill."));
    return true;
}

int RecordingAdsSdk::InitCalls() const {
    std::lock_guard lock(_mutex);
    return _initCalls;
}

int RecordingAdsSdk::LoadCalls() const {
    std::lock_guard lock(_mutex);
    return _loadCalls;
}

size_t RecordingAdsSdk::PendingLoads() const {
    std::lock_guard lock(_mutex);
    return _loads.size();
}

std::shared_ptr<RecordingAd> RecordingAdsSdk::LastAd() const {
    std::lock_guard lock(_mutex);
    return _lastAd;
}

void RecordingConsentSdk::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, FormCallback done) {
    underAgeTag = tagForUnderAgeOfConsent;
    Hold(_update, std::move(done));
}

void RecordingConsentSdk::Hold(FormCallback& slot, FormCallback done) {
    std::lock_guard lock(_mutex);
    // A second request of the same kind replaces one still waiting, whose callback is then never
    // called.
    slot = std::move(done);
}

bool RecordingConsentSdk::Answer(FormCallback& slot, std::optional<std::string> error) {
    FormCallback done;
    {
        std::lock_guard lock(_mutex);
        // Emptied before the call, so each request is answered once and the callback may place a
        // new one in the same slot.
        done = std::exchange(slot, nullptr);
    }
    if (!done) return false;
    done(std::move(error));
    return true;
}

}  // namespace tavrin
