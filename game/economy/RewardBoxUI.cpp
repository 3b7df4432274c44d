/*
 * Runs the reward box screen from button press to popup. A press starts a routine that polls for a
 * rewarded advert; the advert's handlers then claim the step, the progress bar moves to the new
 * count, and the popup opens when the bar arrives. Three flags, for loading, advert and animation,
 * overlap along this path, and Refresh derives the button's state from all of them. Code that
 * changes a flag therefore has to be followed by Refresh before the button is right again.
 */
#include "game/economy/RewardBoxUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardBoxItemUI.h"
#include "game/economy/RewardBoxService.h"
#include "game/economy/RewardsGetUI.h"
#include "game/services/AdMobService.h"

namespace tavrin {

void RewardBoxUI::Awake() {
    _waitForSeconds = pollIntervalSeconds;
    _mainThread.Open(GetScene().Executor());
}

void RewardBoxUI::OnEnable() {
    if (watchAdButton) _pressConnection = ScopedConnection<>(watchAdButton->onClick, [this] { OnWatchAdPressed(); });
    if (rewardBox) _changedConnection = ScopedConnection<>(rewardBox->OnChanged, [this] { Refresh(); });
    Refresh();
}

void RewardBoxUI::OnDisable() {
    _pressConnection.Reset();
    // The routine is stopped before the loading state is cleared, as a stopped routine no longer
    // reaches its own SetLoading(false). The advert flag stays set, since the advert's handlers
    // clear it.
    _changedConnection.Reset();
    StopWait();
    SetLoading(false);
}

// Handlers of an advert still on screen find the link closed and do nothing.
void RewardBoxUI::OnDestroy() {
    _mainThread.Close();
    _sliderTween.Kill();
}

void RewardBoxUI::Update() {
    // Unscaled time keeps the spinner turning while the game's time scale is zero.
    if (_loading && spinnerTransform)
        spinnerTransform->transform.localEulerAngles.z -= spinnerSpeedDegreesPerSecond *
                                                          static_cast<float>(GetTime().unscaledDeltaTime);
}

void RewardBoxUI::Refresh() {
    if (!rewardBox) return;
    // A reset fires OnChanged and so enters Refresh again; the nested call finds the date current
    // and goes no deeper. The counts are read only afterwards.
    rewardBox->EnsureDailyReset();
    const int32_t claimed = rewardBox->ClaimedCount();
    const bool canClaim = rewardBox->CanClaimNext();
    if (progressSlider) {
        progressSlider->SetMinValue(0);
        // An empty ladder still gets a range of 0 to 1, so the slider's ends never coincide.
        progressSlider->SetMaxValue(static_cast<float>(std::max(rewardBox->RewardCount(), 1)));
        // During the animation the tween owns the value; setting it here would make the bar jump
        // to its end.
        if (!_isAnimatingProgress) progressSlider->SetValue(static_cast<float>(claimed));
    }
    if (completedOverlay) completedOverlay->SetActive(rewardBox->IsComplete());
    if (watchAdButton)
        watchAdButton->interactable = AdMobService::I && !_adInProgress && !_isAnimatingProgress && !_loading && canClaim;
    // With 5 rewards and 2 claimed, items 0 and 1 are drawn as claimed, item 2 as next, and items
    // 3 and 4 as neither. Items past the ladder get the empty reward.
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        if (rewardItems[i])
            rewardItems[i]->Refresh(rewardBox->GetRewardAt(index), index < claimed, index == claimed && canClaim);
    }
    if (remainingText)
        remainingText->SetText(std::to_string(claimed) + "/" + std::to_string(rewardBox->RewardCount()));
}

void RewardBoxUI::OnWatchAdPressed() {
    if (_loading) return;
    if (!rewardBox || !rewardBox->CanClaimNext()) return Refresh();
    StopWait();
    _loadRoutine = StartRoutine(WaitAndShow());
}

void RewardBoxUI::SetLoading(bool loading) {
    _loading = loading;
    if (objectsToHideWhenLoading) objectsToHideWhenLoading->SetActive(!loading);
    if (spinnerTransform) spinnerTransform->SetActive(loading);
    // Only switches the button off. Switching it on again is left to Refresh, which knows the
    // other conditions.
    if (watchAdButton && loading) watchAdButton->interactable = false;
}

void RewardBoxUI::StopWait() {
    if (_loadRoutine) StopRoutine(*std::exchange(_loadRoutine, std::nullopt));
}

Routine RewardBoxUI::WaitAndShow() {
    SetLoading(true);
    const double start = GetTime().realtimeSinceStartup;
    while (AdMobService::I && !AdMobService::I->CanShowRewarded()) {
        // The limit is tested before each pause, so the wait can overrun it by about one poll
        // interval.
        if (GetTime().realtimeSinceStartup - start >= maxWaitSeconds) break;
        co_await WaitForSecondsRealtime(_waitForSeconds);
    }
    // StopWait acts on a held id, so the id is dropped once the waiting is over.
    _loadRoutine.reset();
    SetLoading(false);
    // The loop also ends on a timeout or without an advert service, so readiness is asked again.
    // ShowAdvert relies on this check and uses the service without a test of its own.
    if (AdMobService::I && AdMobService::I->CanShowRewarded()) ShowAdvert();
    else Refresh();  // no advert in time: back to idle without a message
}

void RewardBoxUI::ShowAdvert() {
    _adInProgress = true;
    Refresh();
    auto rewarded = std::make_shared<bool>(false);  // a second reward callback claims nothing
    AdMobService::I->ShowRewarded(_mainThread.Wrap([this, rewarded] {
                                      if (*rewarded) return;
                                      *rewarded = true;
                                      FinishStep(true);
                                  }),
                                  _mainThread.Wrap([this, rewarded] {
                                      // Ending without a reward only refreshes the screen. A
                                      // reward that arrives after this handler still claims,
                                      // because the shared flag is still false.
                                      if (!*rewarded) FinishStep(false);
                                      OnAdvertEnded();
                                  }),
                                  _mainThread.Wrap([this](const std::string&) {
                                      FinishStep(false);
                                      OnAdvertEnded();
                                  }));
}

void RewardBoxUI::OnAdvertEnded() {
    _adInProgress = false;
    Refresh();
}

void RewardBoxUI::FinishStep(bool success) {
    if (!success || !rewardBox) return Refresh();
    const auto startValue = static_cast<float>(rewardBox->ClaimedCount());
    // Set before the claim, because TryClaimNext fires OnChanged and the resulting Refresh would
    // otherwise move the bar at once.
    _isAnimatingProgress = true;
    Reward granted;
    if (!rewardBox->TryClaimNext(granted)) {
        _isAnimatingProgress = false;
        return Refresh();
    }
    // An earlier tween must not drive the same slider as the new one.
    _sliderTween.Kill();
    if (!progressSlider) return OnProgressAnimated(granted);
    // The bar starts from the count before the claim, so a claim on top of 2 steps runs from 2 to
    // 3.
    progressSlider->SetValue(startValue);
    Slider* slider = progressSlider;
    _sliderTween = Tween::To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
                             static_cast<float>(rewardBox->ClaimedCount()), progressTweenDuration)
                       .SetEase(Ease::OutQuad)
                       .LinkTo(Owner())
                       .OnComplete([this, granted] { OnProgressAnimated(granted); });
    Refresh();
}

void RewardBoxUI::OnProgressAnimated(Reward reward) {
    _isAnimatingProgress = false;
    Refresh();
    // The span points at this call's own copy of the reward, so ShowRewards may use it only until
    // it returns.
    if (rewardsGetUI) rewardsGetUI->ShowRewards(std::span<const Reward>(&reward, 1));
}

}  // namespace tavrin
