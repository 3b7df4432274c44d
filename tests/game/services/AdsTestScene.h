#pragma once
#include "engine/core/EngineContext.h"
#include "game/services/AdMobService.h"
#include "game/services/AnalyticsService.h"
#include "platform/ads/RecordingAdsSdk.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {

// A scene with the ad service on the recording SDKs; the test plays both SDKs' part.
struct AdsTestScene {
    AdsTestScene() {
        EngineContext::Current().Reset();
        AnalyticsService::ResetForTests();
        EngineContext::Current().Provide<AdsSdk>(&sdk);
        EngineContext::Current().Provide<ConsentSdk>(&consent);
        consent.canRequestAds = true;
    }
    ~AdsTestScene() { AnalyticsService::ResetForTests(); }

    AdMobService& Start() {
        ads = &s.scene.CreateObject("AdMobService").AddComponent<AdMobService>();
        s.scene.Start();
        return *ads;
    }
    // Consent given, SDK started, the first rewarded load asked for.
    AdMobService& StartInitialized() {
        Start();
        consent.AnswerUpdate();
        s.Frames(1);
        sdk.AnswerInit(true);
        s.Frames(1);
        return *ads;
    }
    // A loaded rewarded advert, ready to show.
    std::shared_ptr<RecordingAd> LoadAdvert() {
        sdk.AnswerLoad(true);
        s.Frames(1);
        return sdk.LastAd();
    }
    double Now() const { return s.scene.GetTime().time; }

    RecordingAdsSdk sdk;
    RecordingConsentSdk consent;
    ManualScene s;  // after the SDKs: gone before them
    AdMobService* ads = nullptr;
};

}  // namespace tavrin::test
