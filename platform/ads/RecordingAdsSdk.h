#pragma once
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace tavrin {

// A test advert: the test plays the SDK's part (reward, close, failure) from whichever thread it likes.
class RecordingAd final : public FullScreenAd {
public:
    explicit RecordingAd(AdFormat format) : format(format) {}

    bool CanShow() const override { return !_shown && !_destroyed && canShow; }
    void SetFullScreenHandlers(Action onClosed, FailAction onFailed) override;
    void Show(Action onRewardEarned) override;
    void Destroy() override { _destroyed = true; }

    bool EarnReward();  // false when it was never shown
    bool Close();
    bool FailToPresent();
    bool Shown() const { return _shown; }
    bool Destroyed() const { return _destroyed; }

    const AdFormat format;
    std::atomic<bool> canShow = true;

private:
    mutable std::mutex _mutex;
    Action _onClosed, _onReward;
    FailAction _onFailed;
    std::atomic<bool> _shown = false;
    std::atomic<bool> _destroyed = false;
};

// Holds every start and load until the test answers it; answers run on the calling thread.
class RecordingAdsSdk final : public AdsSdk {
public:
    void SetIosAppPauseOnBackground(bool pause) override { iosPause = pause; }
    void SetMaxAdContentRating(std::string_view rating) override { contentRating = std::string(rating); }
    void Initialize(InitCallback done) override;
    void Load(AdFormat format, std::string_view unitId, LoadCallback done) override;

    // False when nothing of that kind is waiting.
    bool AnswerInit(bool hasStatus);
    // The oldest waiting load; filled gives it a new advert (then LastAd), else a load error.
    bool AnswerLoad(bool filled);
    int InitCalls() const;
    int LoadCalls() const;
    size_t PendingLoads() const;
    std::shared_ptr<RecordingAd> LastAd() const;

    bool iosPause = false;
    std::string contentRating;

private:
    struct PendingLoad {
        AdFormat format;
        LoadCallback done;
    };
    mutable std::mutex _mutex;
    std::deque<InitCallback> _inits;
    std::deque<PendingLoad> _loads;
    int _initCalls = 0;
    int _loadCalls = 0;
    std::shared_ptr<RecordingAd> _lastAd;
};

// Consent SDK fake: each answer is held until the test gives it.
class RecordingConsentSdk final : public ConsentSdk {
public:
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, FormCallback done) override;
    bool CanRequestAds() override { return canRequestAds; }
    void LoadAndShowConsentFormIfRequired(FormCallback done) override { Hold(_form, std::move(done)); }
    void ShowPrivacyOptionsForm(FormCallback done) override { Hold(_privacy, std::move(done)); }
    void Reset() override { ++resets; }

    bool AnswerUpdate(std::optional<std::string> error = std::nullopt) { return Answer(_update, std::move(error)); }
    bool AnswerForm(std::optional<std::string> error = std::nullopt) { return Answer(_form, std::move(error)); }
    bool AnswerPrivacyForm(std::optional<std::string> error = std::nullopt) { return Answer(_privacy, std::move(error)); }

    std::atomic<bool> canRequestAds = false;
    std::atomic<int> resets = 0;
    std::atomic<bool> underAgeTag = true;

private:
    void Hold(FormCallback& slot, FormCallback done);
    bool Answer(FormCallback& slot, std::optional<std::string> error);

    std::mutex _mutex;
    FormCallback _update, _form, _privacy;
};

}  // namespace tavrin
