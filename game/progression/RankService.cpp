/*
 * Ties the ladder rules to the save record. AddTrophies raises the trophy count, the current rank
 * is worked out afresh from it on each query, and ClaimAllRankRewards pays the tiers above the
 * saved claimed index. Both changes fire OnChanged and then mark the save dirty. Tier names come
 * from the string table through ReloadTierNames, which a language change triggers. Init has to
 * come first, as it supplies the save record and the tiers.
 */
#include "game/progression/RankService.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/localization/LocalizationService.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankConfig.h"
#include "game/progression/RankLadder.h"

namespace tavrin {
namespace {
// Split at every "."; pieces are kept as they are, empty ones too.
std::vector<std::string> SplitNames(std::string_view text) {
    // There is one piece more than there are dots: "A." gives "A" and an empty piece, and empty
    // text gives one empty piece. ReloadTierNames compares this count with the tiers.
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        pieces.emplace_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}
}  // namespace

void RankService::Init(SaveData& data, LocalizationService* localizationService) {
    _data = &data;
    _localizationService = localizationService;
    // Tiers already present are kept, so a repeated Init does not load them again.
    if (_rankTiers.empty()) _rankTiers = RankConfig::ToTiers(RankConfig::Load());
    if (_localizationService)
        _languageChanged = ScopedConnection<>(_localizationService->OnLanguageChanged, [this] { ReloadTierNames(); });
}

int32_t RankService::Trophies() const { return _data ? _data->trophies : 0; }

// A damaged save below -1 counts as nothing claimed, so a claim never reads before the first tier.
int32_t RankService::ClaimedIndex() const { return _data ? std::max(_data->claimedRankTierIndex, -1) : -1; }

void RankService::AddTrophies(int32_t amount) {
    // Zero and negative amounts are ignored, so trophies never fall through this call.
    if (amount <= 0 || !_data) return;
    // Raised before the statistic is recorded, because that fires an event whose listeners may ask
    // for the rank.
    _data->trophies = SaturatingAdd(_data->trophies, amount);
    if (_playerStatsService) _playerStatsService->RecordTrophiesEarned(amount);
    OnChanged.Invoke();
    MarkSaveDirty();
}

RankUIData RankService::GetRankUIData() const { return RankLadder::Figures(_rankTiers, Trophies()); }

int32_t RankService::GetCurrentRankTierIndex() const { return RankLadder::CurrentTierIndex(_rankTiers, Trophies()); }

// The saved value as it stands, unlike ClaimedIndex: -5 comes back as -5.
int32_t RankService::GetClaimedRankTierIndex() const { return _data ? _data->claimedRankTierIndex : -1; }

// The first tier counts too: claimed -1 and current 0 leave one reward waiting.
bool RankService::HasUnclaimedRankRewards() const { return ClaimedIndex() < GetCurrentRankTierIndex(); }

std::vector<Reward> RankService::ClaimAllRankRewards() {
    const int32_t claimed = ClaimedIndex();
    // A backlog takes several calls: with claimed -1 and current 4, the first takes tiers 0 to 2,
    // the next 3 and 4.
    const int32_t count = RankLadder::ClaimCount(GetCurrentRankTierIndex(), claimed);
    // Before Init the count is 1 (claimed -1, current 0), so the _data test is what ends the call
    // then.
    if (count == 0 || !_data) return {};
    std::vector<Reward> rewards;
    for (int32_t t = claimed + 1; t <= claimed + count; ++t) {
        rewards.push_back(_rankTiers[static_cast<size_t>(t)].reward);
        RewardExtensions::Grant(rewards.back(), walletService);
    }
    // Moves only past the tiers just granted, leaving the rest claimable, and is set before
    // OnChanged so listeners see the new index.
    _data->claimedRankTierIndex = claimed + count;
    OnChanged.Invoke();
    MarkSaveDirty();
    return rewards;
}

void RankService::ReloadTierNames() {
    if (!_localizationService) return;
    const std::vector<std::string> names = SplitNames(_localizationService->Get("rank_tiers"));
    // Names are matched to tiers by position, so on a different count none are taken and the old
    // ones stay.
    if (names.size() != _rankTiers.size()) {
        Log::Warning("Rank tier names count does not match rank tiers count.");
        return;
    }
    for (size_t j = 0; j < names.size(); ++j) _rankTiers[j].name = names[j];
    OnChanged.Invoke();
}

void RankService::MarkSaveDirty() {
    if (SaveManager::I) SaveManager::I->MarkDirty();
}

}  // namespace tavrin
