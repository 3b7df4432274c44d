/*
 * Paints one day cell from a reward and two flags, skipping any widget reference that is null.
 */
#include "game/economy/DailyRewardDayUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Reward.h"

namespace tavrin {
namespace {
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void DailyRewardDayUI::Refresh(int /*dayIndex*/, const Reward& reward, bool isToday, bool isClaimed) {
    if (rewardText) rewardText->SetText(std::to_string(reward.amount));
    if (rewardIcon) rewardIcon->SetSprite(RewardExtensions::GetIcon(reward));
    Show(highlight, isToday);
    Show(checkGo, isClaimed);
    // Locked covers the days still ahead. Today's cell after its claim shows highlight and check
    // together, so those two do not exclude each other.
    Show(lockedGo, !isToday && !isClaimed);
}

}  // namespace tavrin
