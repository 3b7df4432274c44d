/*
 * Gathers plain pointers to the service components so that code handed one struct can reach them.
 * The types are only forward-declared, which keeps this header light; code that calls through a
 * pointer must include that service's own header. The pointers start null, so code that runs
 * before SceneBuilder has assigned one must expect null.
 */
#pragma once

namespace tavrin {

class GameBootstrap;
class SettingsService;
class WalletService;
class DailyQuestsService;
class DailyRewardsService;
class LocalizationService;
class SoundService;
class SystemLanguage;
class LevelManager;
class PlayerStatsService;
class RankService;
class FeatureUnlockService;
class Tutorial;
class RateUs;
class TavrinManager;
class RewardBoxService;
class AdMobService;

// Non-owning references to the scene's service components, filled while the scene is built.
struct GameServices {
    GameBootstrap* bootstrap = nullptr;
    SettingsService* settings = nullptr;
    WalletService* wallet = nullptr;
    DailyQuestsService* dailyQuests = nullptr;
    DailyRewardsService* dailyRewards = nullptr;
    LocalizationService* localization = nullptr;
    SoundService* sound = nullptr;
    SystemLanguage* systemLanguage = nullptr;
    LevelManager* levels = nullptr;
    RankService* ranks = nullptr;
    PlayerStatsService* playerStats = nullptr;
    FeatureUnlockService* featureUnlocks = nullptr;
    Tutorial* tutorial = nullptr;
    RateUs* rateUs = nullptr;
    TavrinManager* play = nullptr;
    RewardBoxService* rewardBox = nullptr;
    AdMobService* ads = nullptr;
};

}  // namespace tavrin
