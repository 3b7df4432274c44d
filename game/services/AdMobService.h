#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdMobConfig.h"
#include "game/services/MainThreadLink.h"
#include "game/services/UmpConsentService.h"

namespace tavrin {

class AdsSdk;
class ConsentSdk;
class DailyQuestsService;
class FullScreenAd;

// The one owner of advertising: gathers consent, starts the SDK, keeps a rewarded advert loaded, retries
// failed starts and loads at doubling intervals of game time without end, and shows adverts on request.
// Every SDK answer is brought to the main thread before it touches anything.
class AdMobService final : public Component {
public:
    using Action = std::function<void()>;
    using FailAction = std::function<void(const std::string& reason)>;
    using ConsentDone = UmpConsentService::Done;

    static inline AdMobService* I = nullptr;

    DailyQuestsService* dailyQuestsService = nullptr;
    AdMobConfig config;
    int32_t maxRetries = 5;
    float initialBackoffSeconds = 2;

    bool CanShowRewarded() const;
    bool CanShowInterstitial() const;
    // The handlers run on the main thread; any may be empty. A failure to present reaches onFail too.
    void ShowRewarded(Action onReward, Action onClosed, FailAction onFail);
    void ShowInterstitial(Action onClosed, FailAction onFail);
    // Without a consent service (no start attempt yet) nothing happens and onComplete is never called.
    void ShowPrivacyOptionsForm(ConsentDone onComplete);
    void ResetConsentInformation();

    bool IsInitialized() const { return _isInitialized; }
    bool ConsentReady() const { return _consentReady; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Slot {
        std::shared_ptr<FullScreenAd> ad;
        int32_t retries = 0;
        std::optional<RoutineId> retry;
        // The one-shot handlers of the advert being shown.
        const FullScreenAd* showing = nullptr;
        Action onClosed;
        FailAction onFail;
    };
    using Step = void (AdMobService::*)();

    void Init();
    void OnConsentDone();
    void OnInitialized(bool hasStatus);
    void RetryInit();
    void LoadRewarded() { Load(_rewardedSlot, true); }
    void LoadInterstitial() { Load(_interstitialSlot, false); }
    void Load(Slot& slot, bool rewarded);
    void OnLoaded(Slot& slot, bool rewarded, std::shared_ptr<FullScreenAd> ad, bool failed);
    void OnFullScreenEnded(Slot& slot, bool rewarded, const FullScreenAd* ad, bool failed);
    void Show(Slot& slot, bool rewarded, Action onReward, Action onClosed, FailAction onFail);
    void RetryLater(int32_t& counter, std::optional<RoutineId>& handle, Step step);
    Routine RetryAfter(double seconds, std::optional<RoutineId>& handle, Step step);
    void AddWatchAdsProgress();

    AdsSdk* _sdk = nullptr;
    ConsentSdk* _consentSdk = nullptr;
    std::unique_ptr<UmpConsentService> _consentService;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _consentReady = false;
    int32_t _initRetries = 0;
    std::optional<RoutineId> _initRetry;
    Slot _rewardedSlot;
    Slot _interstitialSlot;
    MainThreadLink _mainThread;
};

}  // namespace tavrin
