/*
 * Paints one ladder step from a reward and two independent flags, so the check and the highlight
 * can show together; null widgets are skipped.
 */
#include "game/economy/RewardBoxItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tavrin {

void RewardBoxItemUI::Refresh(const Reward& reward, bool claimed, bool highlighted) {
    if (amountText) amountText->SetText(std::to_string(reward.amount));
    if (icon) icon->SetSprite(RewardExtensions::GetIcon(reward));
    if (claimedCheck) claimedCheck->SetActive(claimed);
    if (highlight) highlight->SetActive(highlighted);
}

}  // namespace tavrin
