/*
 * Draws one rank tier into a ladder row from the tier's data and two flags worked out by the
 * caller, skipping parts that are null.
 */
#include "game/progression/RankItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/RankTier.h"

namespace tavrin {

void RankItemUI::Setup(const RankTier& rankTier, bool isClaimed, bool canClaim) {
    if (iconImage) iconImage->SetSprite(rankTier.icon);
    if (nameText) nameText->SetText(rankTier.name);
    if (trophiesRequiredText) trophiesRequiredText->SetText(std::to_string(rankTier.trophiesRequired));
    if (rewardText) rewardText->SetText(std::to_string(rankTier.reward.amount));
    if (rewardIconImage) rewardIconImage->SetSprite(RewardExtensions::GetIcon(rankTier.reward));
    // Overlays and colours are set in both states, so a row can be set up again for another tier.
    if (claimedOverlay) claimedOverlay->SetActive(isClaimed);
    // A claimed tier loses this overlay but keeps the reached colours below.
    if (canClaimOverlay) canClaimOverlay->SetActive(canClaim && !isClaimed);
    if (imageStep) imageStep->SetColor(canClaim ? CanClaimColor : CanNotClaimColor);
    if (trophiesRequiredText) trophiesRequiredText->SetColor(canClaim ? CanClaimTextColor : Color(1, 1, 1, 1));
}

}  // namespace tavrin
