#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

enum class AdFormat { Rewarded, Interstitial };

// One loaded full-screen advert. Its callbacks may arrive on any thread; the caller brings them home.
class FullScreenAd {
public:
    using Action = std::function<void()>;
    using FailAction = std::function<void(const std::string& error)>;

    virtual ~FullScreenAd() = default;
    virtual bool CanShow() const = 0;
    // The full-screen closed and failed-to-present events; set on the main thread before Show.
    virtual void SetFullScreenHandlers(Action onClosed, FailAction onFailed) = 0;
    // onRewardEarned is called for the rewarded format only.
    virtual void Show(Action onRewardEarned) = 0;
    virtual void Destroy() = 0;
};

// What the game asks of a mobile advertising SDK. Calls come from the main thread; answers may not.
class AdsSdk {
public:
    // hasStatus false: the start completed without an initialisation status.
    using InitCallback = std::function<void(bool hasStatus)>;
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<std::string> error)>;

    virtual ~AdsSdk() = default;
    virtual void SetIosAppPauseOnBackground(bool pause) = 0;
    virtual void SetMaxAdContentRating(std::string_view rating) = 0;
    virtual void Initialize(InitCallback done) = 0;
    virtual void Load(AdFormat format, std::string_view unitId, LoadCallback done) = 0;
};

// What the game asks of the consent SDK. Callbacks receive a form error, or none.
class ConsentSdk {
public:
    using FormCallback = std::function<void(std::optional<std::string> formError)>;

    virtual ~ConsentSdk() = default;
    virtual void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, FormCallback done) = 0;
    virtual bool CanRequestAds() = 0;
    virtual void LoadAndShowConsentFormIfRequired(FormCallback done) = 0;
    virtual void ShowPrivacyOptionsForm(FormCallback done) = 0;
    virtual void Reset() = 0;
};

}  // namespace tavrin
