#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/Reward.h"
#include "game/services/MainThreadLink.h"

namespace tavrin {

class Button;
class GameObject;
class HintGrantedAnimation;
class WalletService;

// A button that grants a fixed reward for a watched rewarded advert. A tap shows the spinner while it waits,
// in real time and up to maxWaitSeconds, for an advert to be ready, then shows it; the reward is granted
// only when the advert reports it earned. app/ builds the widgets and sets these references.
class RewardedAdButton final : public Component {
public:
    Button* button = nullptr;
    GameObject* spinnerTransform = nullptr;  // its object shows only while waiting
    GameObject* objectsToHideWhenLoading = nullptr;
    float maxWaitSeconds = 30;
    float pollIntervalSeconds = 0.25f;  // read once, when the component is created
    float spinnerSpeedDegreesPerSecond = 180;
    WalletService* walletService = nullptr;
    Reward reward;
    HintGrantedAnimation* hintGrantedAnimation = nullptr;
    // Raised on the main thread once the reward is in the wallet, so a popup can step aside.
    Event<> onRewardGranted;

    void OnClick();
    bool Loading() const { return _loading; }
    bool AdRequestInFlight() const { return _adRequestInFlight; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetLoading(bool value);
    Routine WaitAndShow();
    void StopWait();
    void Finish();
    void GrantReward();

    std::optional<RoutineId> _loadRoutine;
    bool _loading = false;
    double _waitForSeconds = 0.25;
    bool _adRequestInFlight = false;
    ScopedConnection<> _click;
    MainThreadLink _mainThread;
};

}  // namespace tavrin
