/*
 * Runs one rewarded advert request per tap. OnClick raises _adRequestInFlight and starts
 * WaitAndShow, which polls the service and then hands it three handlers wrapped by _mainThread.
 * _loading covers only the wait, while _adRequestInFlight stays set until Finish or OnDisable, so
 * taps are refused after the spinner has gone too.
 */
#include "game/services/RewardedAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/economy/HintGrantedAnimation.h"
#include "game/services/AdMobService.h"
#include "game/services/AnalyticsService.h"

namespace tavrin {

void RewardedAdButton::Awake() {
    _waitForSeconds = pollIntervalSeconds;
    _mainThread.Open(GetScene().Executor());
    if (button) _click = ScopedConnection<>(button->onClick, [this] { OnClick(); });
    SetLoading(false);
}

void RewardedAdButton::Update() {
    if (_loading && spinnerTransform)
        spinnerTransform->transform.localEulerAngles.z -= spinnerSpeedDegreesPerSecond *
                                                          static_cast<float>(GetTime().unscaledDeltaTime);
}

// Drops the wait and lets the button take taps again once enabled. The link stays open, so an
// advert already handed over can still grant its reward.
void RewardedAdButton::OnDisable() {
    StopWait();
    SetLoading(false);
    _adRequestInFlight = false;
}

// The advert may still answer later: its handlers find the link closed and do nothing.
void RewardedAdButton::OnDestroy() {
    StopWait();
    _click.Reset();
    _mainThread.Close();
}

void RewardedAdButton::SetLoading(bool value) {
    _loading = value;
    if (spinnerTransform) spinnerTransform->SetActive(value);
    if (objectsToHideWhenLoading) objectsToHideWhenLoading->SetActive(!value);
    if (button) button->interactable = !value;
}

void RewardedAdButton::OnClick() {
    if (_loading || _adRequestInFlight) return;
    _adRequestInFlight = true;
    SetLoading(true);
    StopWait();
    _loadRoutine = StartRoutine(WaitAndShow());
}

void RewardedAdButton::StopWait() {
    // The field is emptied before the stop, so a second call finds nothing to do.
    if (_loadRoutine) StopRoutine(*std::exchange(_loadRoutine, std::nullopt));
}

Routine RewardedAdButton::WaitAndShow() {
    SetLoading(true);
    const double start = GetTime().realtimeSinceStartup;
    // Both conditions are tested anew after each pause; the defaults of 0.25 and 30 seconds give
    // about 120 polls.
    while (AdMobService::I && !AdMobService::I->CanShowRewarded()) {
        if (GetTime().realtimeSinceStartup - start >= maxWaitSeconds) break;
        co_await WaitForSecondsRealtime(_waitForSeconds);
    }
    // No wait follows, so StopWait must no longer hold this routine's id.
    _loadRoutine.reset();
    if (!AdMobService::I || !AdMobService::I->CanShowRewarded()) {
        Finish();  // no service, or no advert in time: given up without a message
        co_return;
    }
    // Only the first handler grants; the other two just make the button usable again.
    AdMobService::I->ShowRewarded(_mainThread.Wrap([this] { GrantReward(); }),
                                  _mainThread.Wrap([this] { Finish(); }),
                                  _mainThread.Wrap([this](const std::string&) { Finish(); }));
    SetLoading(false);
}

void RewardedAdButton::Finish() {
    SetLoading(false);
    _adRequestInFlight = false;
}

void RewardedAdButton::GrantReward() {
    RewardExtensions::Grant(reward, walletService);
    if (hintGrantedAnimation) hintGrantedAnimation->Play(reward);
    AnalyticsService::LogRewardedAdResult("hints_buy", RewardTypeName(reward.type), reward.amount);
    onRewardGranted.Invoke();
}

}  // namespace tavrin
