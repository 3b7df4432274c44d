#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/economy/Reward.h"
#include "game/services/MainThreadLink.h"

namespace tavrin {

class Button;
class GameObject;
class RewardBoxItemUI;
class RewardBoxService;
class RewardsGetUI;
class Slider;
class Text;

// The reward box screen: the ladder, a progress bar, and a button that waits (spinner, real time, at most
// maxWaitSeconds) for a rewarded advert and shows it. The step is claimed when the reward arrives, the
// popup follows the bar's animation. An advert on screen still claims after the screen was disabled.
class RewardBoxUI final : public Component {
public:
    RewardBoxService* rewardBox = nullptr;
    Slider* progressSlider = nullptr;
    Button* watchAdButton = nullptr;
    RewardsGetUI* rewardsGetUI = nullptr;
    Text* remainingText = nullptr;
    std::vector<RewardBoxItemUI*> rewardItems;
    GameObject* completedOverlay = nullptr;
    float maxWaitSeconds = 30;
    float pollIntervalSeconds = 0.25f;  // read once, when the component is created
    GameObject* spinnerTransform = nullptr;
    GameObject* objectsToHideWhenLoading = nullptr;
    float spinnerSpeedDegreesPerSecond = 180;
    float progressTweenDuration = 0.35f;

    void Refresh();
    void OnWatchAdPressed();
    bool Loading() const { return _loading; }
    bool AdInProgress() const { return _adInProgress; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine WaitAndShow();
    void SetLoading(bool loading);
    void StopWait();
    void ShowAdvert();
    void OnAdvertEnded();
    void FinishStep(bool success);
    void OnProgressAnimated(Reward reward);

    bool _adInProgress = false;
    bool _loading = false;
    bool _isAnimatingProgress = false;
    Tween _sliderTween;
    std::optional<RoutineId> _loadRoutine;
    double _waitForSeconds = 0.25;
    ScopedConnection<> _pressConnection;
    ScopedConnection<> _changedConnection;
    MainThreadLink _mainThread;
};

}  // namespace tavrin
