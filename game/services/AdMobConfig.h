#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The advert unit ids, the "units" object of Config/ads.json. The Android build reads the Android pair.
struct AdMobConfig {
    static constexpr std::string_view ResourcePath = "Config/ads";

    std::string androidRewardedId = "sim-android-rewarded";
    std::string androidInterstitialId = "sim-android-interstitial";
    std::string iosRewardedId = "sim-ios-rewarded";
    std::string iosInterstitialId = "sim-ios-interstitial";

    const std::string& RewardedId() const { return androidRewardedId; }
    const std::string& InterstitialId() const { return androidInterstitialId; }

    static std::optional<AdMobConfig> Parse(std::string_view json, std::string& error);
    static AdMobConfig Load();
};

}  // namespace tavrin
