#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/Reward.h"
#include "game/progression/RankTier.h"

namespace tavrin {

class LocalizationService;
class PlayerStatsService;
class WalletService;
struct SaveData;

// Trophies and the rank ladder. The total lives in the save record; each reached tier's reward can be
// claimed once, at most three tiers a claim. Tier names come from "rank_tiers" of the current language.
class RankService final : public Component {
public:
    Event<> OnChanged;

    // app/ sets these before the scene starts; without tiers, Init loads "Config/ranks.json".
    void SetTiers(std::vector<RankTier> tiers) { _rankTiers = std::move(tiers); }
    void SetPlayerStatsService(PlayerStatsService* service) { _playerStatsService = service; }
    void SetWalletService(WalletService* wallet) { walletService = wallet; }

    // Before localisation's Init, so the first language already names the tiers.
    void Init(SaveData& data, LocalizationService* localizationService);

    // Non-positive amounts change nothing; the total stops at INT32_MAX.
    void AddTrophies(int32_t amount);
    RankUIData GetRankUIData() const;
    // The rewards granted, in tier order; empty when nothing waits.
    std::vector<Reward> ClaimAllRankRewards();
    bool HasUnclaimedRankRewards() const;
    int32_t GetClaimedRankTierIndex() const;
    int32_t GetCurrentRankTierIndex() const;
    const std::vector<RankTier>& Tiers() const { return _rankTiers; }

    void ReloadTierNames();

private:
    int32_t Trophies() const;
    int32_t ClaimedIndex() const;
    static void MarkSaveDirty();

    std::vector<RankTier> _rankTiers;
    PlayerStatsService* _playerStatsService = nullptr;
    SaveData* _data = nullptr;
    LocalizationService* _localizationService = nullptr;
    WalletService* walletService = nullptr;
    ScopedConnection<> _languageChanged;
};

}  // namespace tavrin
