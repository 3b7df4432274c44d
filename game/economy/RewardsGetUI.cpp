/*
 * Fills a fixed row of slots from a list of rewards, then opens the popup around them.
 */
#include "game/economy/RewardsGetUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Reward.h"
#include "game/ui/FeedbackCalls.h"
#include "game/ui/Popup.h"

namespace tavrin {

void RewardsGetUI::ShowRewards(std::span<const Reward> rewards) {
    for (size_t slot = 0; slot < rewardItems.size(); ++slot) {
        // With 3 slots and 1 reward, slot 0 is filled and slots 1 and 2 are hidden, which also
        // clears what an earlier call showed.
        if (slot < rewards.size()) ShowSlot(slot, rewards[slot]);
        else HideSlot(slot);
    }
    if (popup) popup->Open();
    PlaySfx("reward_get");
}

void RewardsGetUI::ShowSlot(size_t slot, const Reward& reward) {
    // The icon and amount lists may be shorter than rewardItems, which alone sets the number of
    // slots.
    if (slot < rewardIcons.size() && rewardIcons[slot]) rewardIcons[slot]->SetSprite(RewardExtensions::GetIcon(reward));
    if (slot < rewardAmounts.size() && rewardAmounts[slot]) rewardAmounts[slot]->SetText(std::to_string(reward.amount));
    if (rewardItems[slot]) rewardItems[slot]->SetActive(true);
}

void RewardsGetUI::HideSlot(size_t slot) {
    if (rewardItems[slot]) rewardItems[slot]->SetActive(false);
}

}  // namespace tavrin
