#include "game/core/GameBootstrap.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsService.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/DailyRewardsService.h"
#include "game/economy/RewardBoxService.h"
#include "game/economy/WalletService.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"
#include "game/localization/LocalizationService.h"
#include "game/play/FeatureUnlockService.h"
#include "game/play/LevelManager.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/RateUs.h"

namespace tavrin {

// The order is the contract: every service sees the loaded record, localisation sets the language before
// levels load, and the wallet exists before the services that grant through it.
const GameBootstrap::NamedStep GameBootstrap::Steps[] = {
    {"SetTargetFrameRate", &GameBootstrap::SetTargetFrameRate},
    {"EnsureSaveManager", &GameBootstrap::EnsureSaveManager},
    {"TakeSaveManager", &GameBootstrap::TakeSaveManager},
    {"StartAnalytics", &GameBootstrap::StartAnalytics},
    {"InitRanks", &GameBootstrap::InitRanks},
    {"InitLocalization", &GameBootstrap::InitLocalization},
    {"InitWallet", &GameBootstrap::InitWallet},
    {"InitDailyQuests", &GameBootstrap::InitDailyQuests},
    {"InitDailyRewards", &GameBootstrap::InitDailyRewards},
    {"InitRewardBox", &GameBootstrap::InitRewardBox},
    {"InitPlayerStats", &GameBootstrap::InitPlayerStats},
    {"InitLevels", &GameBootstrap::InitLevels},
    {"InitSound", &GameBootstrap::InitSound},
    {"InitSettings", &GameBootstrap::InitSettings},
    {"InitFeatureUnlocks", &GameBootstrap::InitFeatureUnlocks},
    {"InitRateUs", &GameBootstrap::InitRateUs},
    {"InitHaptics", &GameBootstrap::InitHaptics},
};

void GameBootstrap::Awake() {
    _trace.reserve(std::size(Steps));
    for (const NamedStep& step : Steps) {
        _trace.push_back(step.name);
        (this->*step.run)();
        if (!_saveManager && step.run == &GameBootstrap::TakeSaveManager) {
            Log::Error("Start-up stopped: the save manager could not be created.");
            return;
        }
    }
}

SaveData& GameBootstrap::Data() const { return _saveManager->Data; }

void GameBootstrap::SetTargetFrameRate() { Application::SetTargetFrameRate(TargetFrameRate); }

void GameBootstrap::EnsureSaveManager() { SaveManager::EnsureInstanceExists(GetScene()); }

void GameBootstrap::TakeSaveManager() { _saveManager = SaveManager::I; }

// Collection stays off until the consent step switches it; the dependency check answers at a later frame.
void GameBootstrap::StartAnalytics() {
    AnalyticsService::SetMainThread(&GetScene().Executor());
    AnalyticsService::Initialize(false);
}

// Subscribes to the language change before localisation loads the first language, which names the tiers.
void GameBootstrap::InitRanks() {
    if (_rankService) _rankService->Init(Data(), _localizationService);
    else Log::Error("Start-up: no rank service is set.");
}

// Sets languageCode when empty, so the levels always load a concrete language.
void GameBootstrap::InitLocalization() {
    if (_localizationService) _localizationService->Init(Data());
    else Log::Error("Start-up: no localization service is set.");
}

void GameBootstrap::InitWallet() {
    if (_walletService) _walletService->Init(Data());
    else Log::Error("Start-up: no wallet service is set.");
}

// After the wallet, which quest rewards are granted through; draws today's set when the UTC day changed.
void GameBootstrap::InitDailyQuests() {
    if (_dailyQuestsService) _dailyQuestsService->Init(Data(), _walletService);
    else Log::Error("Start-up: no daily quests service is set.");
}

void GameBootstrap::InitDailyRewards() {
    if (_dailyRewardsService) _dailyRewardsService->Init(Data(), _walletService);
    else Log::Error("Start-up: no daily rewards service is set.");
}

// After daily rewards; resets the box when the UTC day changed, then raises its change event.
void GameBootstrap::InitRewardBox() {
    if (_rewardBoxService) _rewardBoxService->Init(Data(), _walletService);
    else Log::Error("Start-up: no reward box service is set.");
}

void GameBootstrap::InitPlayerStats() {
    if (_playerStatsService) _playerStatsService->Init(Data());
    else Log::Error("Start-up: no player statistics service is set.");
}

// Loads the level list of languageCode, which localisation has just set.
void GameBootstrap::InitLevels() {
    if (_levelManager) _levelManager->Init(Data());
    else Log::Error("Start-up: no level manager is set.");
}

// Before the sound service's own creation step, which applies the switches of data.settings.
void GameBootstrap::InitSound() {
    if (_soundService) _soundService->Init(Data());
    else Log::Error("Start-up: no sound service is set.");
}

void GameBootstrap::InitSettings() {
    if (_settingsService) _settingsService->Init(Data());
    else Log::Error("Start-up: no settings service is set.");
}

// After the levels, so the first lookups see the loaded current level.
void GameBootstrap::InitFeatureUnlocks() {
    if (_featureUnlockService) _featureUnlockService->Init();
    else Log::Error("Start-up: no feature unlock service is set.");
}

void GameBootstrap::InitRateUs() {
    if (_rateUs) _rateUs->Init(Data());
    else Log::Error("Start-up: no rate-us prompt is set.");
}

void GameBootstrap::InitHaptics() {
    Haptics::Enabled = Data().settings.isHapticsOn;
    Haptics::Init();
}

}  // namespace tavrin
