/*
 * Passes consent questions to the SDK and reports back through the caller's callback.
 * GatherConsent goes in steps: update the information, finish if ads may already be requested,
 * otherwise let the SDK show its form. With no SDK, CanRequestAds answers no.
 */
#include "game/services/UmpConsentService.h"

#include "engine/core/EngineContext.h"
#include "game/services/AnalyticsService.h"
#include "platform/ads/AdsSdk.h"

namespace tavrin {

UmpConsentService::UmpConsentService() : _sdk(EngineContext::Current().Find<ConsentSdk>()) {}

bool UmpConsentService::CanRequestAds() const { return _sdk && _sdk->CanRequestAds(); }

void UmpConsentService::GatherConsent(Done onComplete) {
    if (!_sdk) {
        if (onComplete) onComplete(std::string("No consent SDK."));
        return;
    }
    ConsentSdk* sdk = _sdk;
    // Captures the SDK pointer rather than this, so a late answer needs the SDK to be alive but
    // not the service.
    sdk->RequestConsentInfoUpdate(false, [sdk, onComplete](std::optional<std::string> error) {
        if (error) {
            if (onComplete) onComplete(std::move(error));
        } else if (sdk->CanRequestAds()) {
            if (onComplete) onComplete(std::nullopt);
        } else {
            sdk->LoadAndShowConsentFormIfRequired(onComplete);
        }
    });
}

// The form answers on the main thread (the desktop's is a panel of the game), so the switch is a plain call.
void UmpConsentService::ShowPrivacyOptionsForm(Done onComplete) {
    if (!_sdk) return;
    ConsentSdk* sdk = _sdk;
    sdk->ShowPrivacyOptionsForm([sdk, onComplete](std::optional<std::string> error) {
        // Read inside the callback because the form may have changed the answer.
        AnalyticsService::SetCollectionEnabled(sdk->CanRequestAds());
        if (onComplete) onComplete(std::move(error));
    });
}

void UmpConsentService::ResetConsentInformation() {
    if (_sdk) _sdk->Reset();
}

}  // namespace tavrin
