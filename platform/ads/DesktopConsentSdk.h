#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/ads/AdsSdk.h"

namespace tavrin {

// Shows the consent form in the game; `answer` runs once, on the main thread, with the player's choice.
class ConsentFormPresenter {
public:
    virtual ~ConsentFormPresenter() = default;
    virtual void ShowConsentForm(std::function<void(bool accepted)> answer) = 0;
};

// The desktop's consent SDK: the answer lives in consent.json in the data folder (its own storage, not the
// save), the form is the game's consent panel. Ads may be requested once the player has accepted.
class DesktopConsentSdk final : public ConsentSdk {
public:
    static constexpr const char* FileName = "consent.json";

    explicit DesktopConsentSdk(std::filesystem::path dataFolder);

    void SetPresenter(ConsentFormPresenter* presenter) { _presenter = presenter; }
    // For runs nobody answers: a required form is accepted at once, without being shown.
    void SetAcceptWithoutForm(bool accept) { _acceptWithoutForm = accept; }
    // The stored answer: none until the player has chosen.
    std::optional<bool> Answer() const { return _accepted; }
    const std::filesystem::path& FilePath() const { return _path; }

    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, FormCallback done) override;
    bool CanRequestAds() override { return _accepted.value_or(false); }
    void LoadAndShowConsentFormIfRequired(FormCallback done) override;
    void ShowPrivacyOptionsForm(FormCallback done) override;
    void Reset() override;

private:
    void ReadFile();
    void Store(bool accepted);
    void AskPlayer(FormCallback done);

    std::filesystem::path _path;
    ConsentFormPresenter* _presenter = nullptr;
    bool _acceptWithoutForm = false;
    std::optional<bool> _accepted;
};

}  // namespace tavrin
