/*
 * Runs adverts as a chain of SDK callbacks: Awake starts Init, consent leads to SDK start, and a
 * successful start loads the first rewarded advert. Each format has a Slot holding its loaded
 * advert, its retry state and the handlers of the advert on screen. Showing an advert ends in a
 * reload of the same slot, and failed starts and loads share one backoff routine. Callbacks pass
 * through the main-thread link, so slots and flags are touched on one thread and need no locks.
 */
#include "game/services/AdMobService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "game/economy/DailyQuestsService.h"
#include "game/services/AnalyticsService.h"
#include "platform/ads/AdsSdk.h"

namespace tavrin {

void AdMobService::Awake() {
    // A second instance removes its own object and leaves the first in charge; its link is never
    // opened and it has no SDK.
    if (I && I != this) {
        GetScene().Destroy(Owner());
        return;
    }
    I = this;
    // Opened before Init, because Wrap captures the link's executor and alive token at the time of
    // wrapping.
    _mainThread.Open(GetScene().Executor());
    _sdk = GetScene().Context().Find<AdsSdk>();
    _consentSdk = GetScene().Context().Find<ConsentSdk>();
    Init();
}

void AdMobService::OnDestroy() {
    // Closed first, so answers already queued find the link dead and do not reach a destroyed
    // component through their captured this.
    _mainThread.Close();
    if (I != this) return;
    I = nullptr;
    for (std::optional<RoutineId>* handle : {&_initRetry, &_rewardedSlot.retry, &_interstitialSlot.retry})
        if (*handle) StopRoutine(*std::exchange(*handle, std::nullopt));
    for (Slot* slot : {&_rewardedSlot, &_interstitialSlot})
        if (auto ad = std::exchange(slot->ad, nullptr)) ad->Destroy();
}

// A start attempt: consent first, then the SDK, whatever the answer.
void AdMobService::Init() {
    // One attempt at a time: the flag stays set from here until OnInitialized, across both the
    // consent and the SDK answers.
    if (_isInitialized || _isInitializing || !_sdk) return;
    _sdk->SetIosAppPauseOnBackground(true);
    _sdk->SetMaxAdContentRating("T");
    _isInitializing = true;
    // Each attempt builds a new consent service, so a retry after a failed start gathers consent
    // again.
    _consentService = std::make_unique<UmpConsentService>(_consentSdk);
    _consentService->GatherConsent(_mainThread.Wrap([this](std::optional<std::string>) { OnConsentDone(); }));
}

void AdMobService::OnConsentDone() {
    _consentReady = true;
    // The consent answer also decides whether analytics may collect; the SDK start below does not
    // depend on it.
    AnalyticsService::SetCollectionEnabled(_consentService && _consentService->CanRequestAds());
    _sdk->Initialize(_mainThread.Wrap([this](bool hasStatus) { OnInitialized(hasStatus); }));
}

void AdMobService::OnInitialized(bool hasStatus) {
    _isInitializing = false;
    if (!hasStatus) return RetryLater(_initRetries, _initRetry, &AdMobService::RetryInit);
    _initRetries = 0;
    _isInitialized = true;
    LoadRewarded();
}

void AdMobService::RetryInit() {
    _isInitializing = false;
    Init();
}

// Doubles the wait with each failure up to a cap. With the defaults, 2 seconds and 5 retries, the
// waits are 2, 4, 8, 16 and 32 seconds, then 32 for each further failure, since the counter stops
// at 5 but the retries go on.
void AdMobService::RetryLater(int32_t& counter, std::optional<RoutineId>& handle, Step step) {
    counter = std::min(counter + 1, maxRetries);
    const double delay = initialBackoffSeconds * std::pow(2.0, counter - 1);
    // At most one timer per handle: a newer failure replaces the pending retry.
    if (handle) StopRoutine(*handle);
    handle = StartRoutine(RetryAfter(delay, handle, step));
}

// The handle reference outlives the suspension because callers pass members of this component, not
// locals.
Routine AdMobService::RetryAfter(double seconds, std::optional<RoutineId>& handle, Step step) {
    co_await WaitForSeconds(seconds);
    // Cleared before the step, so a later failure does not try to stop a routine that has already
    // run.
    handle.reset();
    (this->*step)();
}

void AdMobService::Load(Slot& slot, bool rewarded) {
    if (!_isInitialized) return;
    // The old advert is released before the new one is requested, so the slot stays empty until
    // OnLoaded fills it.
    if (auto old = std::exchange(slot.ad, nullptr)) old->Destroy();
    const std::string& unit = rewarded ? config.RewardedId() : config.InterstitialId();
    _sdk->Load(rewarded ? AdFormat::Rewarded : AdFormat::Interstitial, unit,
               _mainThread.Wrap([this, &slot, rewarded](std::shared_ptr<FullScreenAd> ad, std::optional<std::string> error) {
                   OnLoaded(slot, rewarded, std::move(ad), error.has_value());
               }));
}

void AdMobService::OnLoaded(Slot& slot, bool rewarded, std::shared_ptr<FullScreenAd> ad, bool failed) {
    if (!ad || failed) {
        const Step retry = rewarded ? &AdMobService::LoadRewarded : &AdMobService::LoadInterstitial;
        return RetryLater(slot.retries, slot.retry, retry);
    }
    // A success resets the backoff: the next failure starts again from the shortest wait.
    slot.retries = 0;
    slot.ad = std::move(ad);
    // Only an identity for comparison, never dereferenced. Capturing the shared pointer instead
    // would make the advert own itself through its handlers.
    const FullScreenAd* id = slot.ad.get();
    slot.ad->SetFullScreenHandlers(
        _mainThread.Wrap([this, &slot, rewarded, id] { OnFullScreenEnded(slot, rewarded, id, false); }),
        _mainThread.Wrap([this, &slot, rewarded, id](const std::string&) { OnFullScreenEnded(slot, rewarded, id, true); }));
}

// The reload starts first, so the caller's handler already sees the slot empty; a failure to present
// reaches the caller as well, so a waiting button can return to idle.
void AdMobService::OnFullScreenEnded(Slot& slot, bool rewarded, const FullScreenAd* ad, bool failed) {
    Load(slot, rewarded);
    // Handlers belong to the advert recorded by Show; an end reported by another one reloads but
    // calls nobody.
    if (slot.showing != ad) return;
    slot.showing = nullptr;
    // Moved out before being called, so each runs at most once and a handler that shows another
    // advert can store new ones without losing them.
    Action onClosed = std::exchange(slot.onClosed, nullptr);
    FailAction onFail = std::exchange(slot.onFail, nullptr);
    if (failed) {
        if (onFail) onFail(rewarded ? "Rewarded failed to show" : "Interstitial failed to show");
        return;
    }
    if (onClosed) onClosed();
    // Interstitials count towards the quest on closing. Rewarded adverts count in the reward
    // callback in Show, so one closed without a reward adds nothing.
    if (!rewarded) AddWatchAdsProgress();
}

bool AdMobService::CanShowRewarded() const { return _rewardedSlot.ad && _rewardedSlot.ad->CanShow(); }

bool AdMobService::CanShowInterstitial() const { return _interstitialSlot.ad && _interstitialSlot.ad->CanShow(); }

void AdMobService::ShowRewarded(Action onReward, Action onClosed, FailAction onFail) {
    Show(_rewardedSlot, true, std::move(onReward), std::move(onClosed), std::move(onFail));
}

void AdMobService::ShowInterstitial(Action onClosed, FailAction onFail) {
    Show(_interstitialSlot, false, nullptr, std::move(onClosed), std::move(onFail));
}

// Before the SDK has started, the request only fails, as Load would return at once. With no advert
// ready, the caller is told first and a load is then started for a later request.
void AdMobService::Show(Slot& slot, bool rewarded, Action onReward, Action onClosed, FailAction onFail) {
    if (!_isInitialized) {
        if (onFail) onFail("AdMob not initialized");
        return;
    }
    if (!slot.ad || !slot.ad->CanShow()) {
        if (onFail) onFail(rewarded ? "Rewarded not ready" : "Interstitial not ready");
        return Load(slot, rewarded);
    }
    // Set before presenting, so that OnFullScreenEnded can match the advert to these handlers.
    slot.showing = slot.ad.get();
    slot.onClosed = std::move(onClosed);
    slot.onFail = std::move(onFail);
    slot.ad->Show(_mainThread.Wrap([this, onReward = std::move(onReward)] {
        if (onReward) onReward();
        AddWatchAdsProgress();
    }));
}

void AdMobService::AddWatchAdsProgress() {
    if (dailyQuestsService) dailyQuestsService->AddProgress(QuestType::WatchAds, 1);
}

void AdMobService::ShowPrivacyOptionsForm(ConsentDone onComplete) {
    if (_consentService) _consentService->ShowPrivacyOptionsForm(std::move(onComplete));
}

void AdMobService::ResetConsentInformation() {
    if (_consentService) _consentService->ResetConsentInformation();
}

}  // namespace tavrin
