/*
 * Keeps the references to the game's services and runs the start-up steps over them. The setters
 * have to be called first; Awake then walks Steps in order, records each name and runs the step,
 * and gives up if TakeSaveManager finds no save manager. Steps that need the record reach it
 * through Data(). A service that was never set costs an error log and its own step, while the
 * later steps still run.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace tavrin {

// Forward declarations are enough, as this header only holds pointers and returns a reference; the
// full types are needed in the .cpp.
class DailyQuestsService;
class DailyRewardsService;
class FeatureUnlockService;
class LevelManager;
class LocalizationService;
class PlayerStatsService;
class RateUs;
class RankService;
class RewardBoxService;
class SaveManager;
class SettingsService;
class SoundService;
class WalletService;
struct SaveData;

// Wires the game together when its object is created, before any other component's creation step: loads
// the save and hands the one record to every service in a fixed order.
class GameBootstrap final : public Component {
public:
    static constexpr int TargetFrameRate = 60;

    // The strongly negative order puts Awake ahead of other components, so they find the services
    // already initialised.
    int ExecutionOrder() const override { return -1000; }

    // app/ sets the scene references before the scene starts.
    void SetSettingsService(SettingsService* service) { _settingsService = service; }
    void SetLocalizationService(LocalizationService* service) { _localizationService = service; }
    // Also handed to the daily quests, daily rewards and reward box steps, not just to the
    // wallet's own.
    void SetWalletService(WalletService* service) { _walletService = service; }
    void SetDailyQuestsService(DailyQuestsService* service) { _dailyQuestsService = service; }
    void SetDailyRewardsService(DailyRewardsService* service) { _dailyRewardsService = service; }
    void SetSoundService(SoundService* service) { _soundService = service; }
    void SetLevelManager(LevelManager* manager) { _levelManager = manager; }
    void SetFeatureUnlockService(FeatureUnlockService* service) { _featureUnlockService = service; }
    void SetRankService(RankService* service) { _rankService = service; }
    void SetPlayerStatsService(PlayerStatsService* service) { _playerStatsService = service; }
    void SetRateUs(RateUs* rateUs) { _rateUs = rateUs; }
    void SetRewardBoxService(RewardBoxService* service) { _rewardBoxService = service; }

    // Names of the start-up steps in the order they ran.
    const std::vector<std::string_view>& StepTrace() const { return _trace; }

protected:
    // Each name is recorded before its step runs, so after an early stop the trace ends with
    // TakeSaveManager.
    void Awake() override;

private:
    using Step = void (GameBootstrap::*)();
    // Awake recognises TakeSaveManager by comparing run, not name, so the text serves the trace
    // alone.
    struct NamedStep {
        std::string_view name;
        Step run;
    };
    static const NamedStep Steps[];

    // Dereferences _saveManager without a check, so it may be used only by steps placed after
    // TakeSaveManager.
    SaveData& Data() const;

    void SetTargetFrameRate();
    // Creating the manager is what loads the save: its Awake sets SaveManager::I, which
    // TakeSaveManager then reads.
    void EnsureSaveManager();
    void TakeSaveManager();
    void StartAnalytics();
    void InitRanks();
    void InitLocalization();
    void InitWallet();
    void InitDailyQuests();
    void InitDailyRewards();
    void InitRewardBox();
    void InitPlayerStats();
    void InitLevels();
    void InitSound();
    void InitSettings();
    void InitFeatureUnlocks();
    void InitRateUs();
    void InitHaptics();

    // Borrowed pointers, not deleted here; null is how a step tells that its service was not set.
    SettingsService* _settingsService = nullptr;
    LocalizationService* _localizationService = nullptr;
    WalletService* _walletService = nullptr;
    DailyQuestsService* _dailyQuestsService = nullptr;
    DailyRewardsService* _dailyRewardsService = nullptr;
    SoundService* _soundService = nullptr;
    LevelManager* _levelManager = nullptr;
    FeatureUnlockService* _featureUnlockService = nullptr;
    RankService* _rankService = nullptr;
    PlayerStatsService* _playerStatsService = nullptr;
    RateUs* _rateUs = nullptr;
    RewardBoxService* _rewardBoxService = nullptr;
    // Filled by TakeSaveManager rather than by a setter.
    SaveManager* _saveManager = nullptr;
    std::vector<std::string_view> _trace;
};

}  // namespace tavrin
