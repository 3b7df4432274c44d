#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tavrin {

class ConsentSdk;

// The four consent SDK calls the ad service needs, plus the privacy options form for the settings screen.
// Holds no state: the consent answer lives in the SDK.
class UmpConsentService {
public:
    using Done = std::function<void(std::optional<std::string> error)>;

    // The consent SDK app/ handed to the engine context.
    UmpConsentService();
    explicit UmpConsentService(ConsentSdk* sdk) : _sdk(sdk) {}

    bool CanRequestAds() const;
    // The consent update, then the form when one is required; onComplete gets none or the SDK's message.
    void GatherConsent(Done onComplete);
    // Lets the player change the answer; analytics collection follows the new answer before onComplete.
    void ShowPrivacyOptionsForm(Done onComplete);
    void ResetConsentInformation();

private:
    ConsentSdk* _sdk;
};

}  // namespace tavrin
