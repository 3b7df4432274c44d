/*
 * Builds the services the rank tests need around a save in a temporary folder. The folder is set
 * before the save manager is created, and the services are initialised last because each Init
 * takes the save data. Tests then change that data directly or through the services.
 */
#pragma once
#include <filesystem>
#include <vector>

#include "game/core/SaveManager.h"
#include "game/economy/WalletService.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankService.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {

// A started scene with a loaded save, a wallet, statistics and ranks on the ladder 0, 10, 20, ...
struct ProgressionWorld {
    // Declared first and so destroyed last: the folder outlives the scene that saves into it.
    TempDir dir;
    ManualScene world;
    WalletService* wallet = nullptr;
    PlayerStatsService* stats = nullptr;
    RankService* ranks = nullptr;

    explicit ProgressionWorld(int tierCount = 6) {
        SaveManager::SetDataFolder(dir.Path());
        world.scene.Start();
        SaveManager::EnsureInstanceExists(world.scene);
        GameObject& services = world.scene.CreateObject("Services");
        wallet = &services.AddComponent<WalletService>();
        stats = &services.AddComponent<PlayerStatsService>();
        ranks = &services.AddComponent<RankService>();
        wallet->Init(Data());
        stats->SetAvatarOptions({nullptr});
        stats->Init(Data());
        ranks->SetTiers(Tiers(tierCount));
        ranks->SetWalletService(wallet);
        ranks->SetPlayerStatsService(stats);
        ranks->Init(Data(), nullptr);
    }

    static std::vector<RankTier> Tiers(int count) {
        std::vector<RankTier> tiers;
        // Tier 3 asks for 30 trophies and pays 4 coins; the differing amounts show which tiers a
        // claim paid.
        for (int i = 0; i < count; ++i) tiers.push_back({"T" + std::to_string(i), 10 * i, nullptr, {RewardType::Coins, i + 1}});
        return tiers;
    }
    SaveData& Data() { return SaveManager::I->Data; }
    // A change reaches the disk only when the service marked the save dirty.
    bool MarkedDirty() {
        const std::filesystem::path file = dir.Path() / "save.json";
        // An older file would look like a new save. Asking also writes pending changes out, so
        // tests call this to start from an unmarked save.
        std::filesystem::remove(file);
        SaveManager::I->ForceSaveNow();
        return std::filesystem::exists(file);
    }
};

}  // namespace tavrin::test
