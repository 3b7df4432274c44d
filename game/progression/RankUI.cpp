/*
 * Shows the whole rank ladder and lets the player claim its rewards. While enabled it listens to
 * the rank service and to the claim button; every change runs Refresh, which reads the service
 * afresh, so the screen keeps no figures of its own. Widget pointers may be left unset, and the
 * service has to be set before OnEnable, because the subscriptions are made there.
 */
#include "game/progression/RankUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/RankItemUI.h"
#include "game/progression/RankService.h"

namespace tavrin {

void RankUI::OnEnable() {
    if (!_rankService) return;
    _changed = ScopedConnection<>(_rankService->OnChanged, [this] { Refresh(); });
    if (claimRewardButton) _claimClicked = ScopedConnection<>(claimRewardButton->onClick, [this] { ClaimRewards(); });
    Refresh();
    // Must follow Refresh: the scroll position is worked out from the value Refresh has just put
    // in the slider.
    ScrollToCurrentTier();
}

// Both handlers capture this, so they are dropped here; whatever changes while the screen is
// disabled is picked up by the Refresh in OnEnable.
void RankUI::OnDisable() {
    _claimClicked.Reset();
    _changed.Reset();
}

void RankUI::Refresh() {
    if (!_rankService) return;
    const RankUIData data = _rankService->GetRankUIData();
    if (rankProgressSlider) rankProgressSlider->SetValue(data.ProgressNormalized);
    if (rankProgressText) rankProgressText->SetText(std::to_string(data.CurrentTrophies));
    RefreshRows();
    const bool unclaimed = _rankService->HasUnclaimedRankRewards();
    if (claimRewardButton) claimRewardButton->interactable = unclaimed;
    if (allRewardsClaimedOverlay) allRewardsClaimedOverlay->SetActive(!unclaimed);
}

// Rows past the table are hidden; tiers past the rows have no row to show them.
void RankUI::RefreshRows() {
    const std::vector<RankTier>& tiers = _rankService->Tiers();
    const int32_t claimed = _rankService->GetClaimedRankTierIndex();
    const int32_t current = _rankService->GetCurrentRankTierIndex();
    for (size_t i = 0; i < rankItemUIs.size(); ++i) {
        RankItemUI* row = rankItemUIs[i];
        if (!row) continue;
        row->Owner().SetActive(i < tiers.size());
        const auto index = static_cast<int32_t>(i);
        // Both indices are inclusive. With claimed 1 and current 3, rows 0 and 1 are claimed, rows
        // 2 and 3 are reached but unclaimed, and row 4 is neither.
        if (i < tiers.size()) row->Setup(tiers[i], claimed >= index, current >= index);
    }
}

// Scroll position runs opposite to progress: a slider at 0.25 gives 0.75. When the current tier
// has no row, the scroll stays where it was.
void RankUI::ScrollToCurrentTier() {
    const int32_t current = _rankService->GetCurrentRankTierIndex();
    if (!ranksScrollRect || !rankProgressSlider || current >= static_cast<int32_t>(rankItemUIs.size())) return;
    ranksScrollRect->SetVerticalNormalizedPosition(std::clamp(1.0f - rankProgressSlider->Value(), 0.0f, 1.0f));
}

// Calls no Refresh itself, so rows and button follow only when the service raises OnChanged. The
// popup gets a span over a local vector and must copy whatever it needs after the call returns.
void RankUI::ClaimRewards() {
    if (!_rankService) return;
    const std::vector<Reward> rewards = _rankService->ClaimAllRankRewards();
    if (showRewards) showRewards(rewards);
}

}  // namespace tavrin
