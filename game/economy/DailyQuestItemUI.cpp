/*
 * Paints one quest row from a definition, its saved state and ready-made texts. It remembers
 * nothing between calls, so the caller must refresh again after a change; a missing widget is
 * skipped without stopping the rest.
 */
#include "game/economy/DailyQuestItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/economy/QuestDefinition.h"
#include "game/economy/Reward.h"

namespace tavrin {
namespace {
void SetLabel(Text* label, std::string_view text) {
    if (label) label->SetText(text);
}
}  // namespace

void DailyQuestItemUI::Refresh(const QuestDefinition& def, const QuestState& state, std::string_view title,
                               std::string_view description) {
    SetLabel(textTitle, title);
    SetLabel(descriptionText, description);
    if (progressBar) {
        // The range goes in first, so the value is set against this quest's target and not that of
        // the quest shown before.
        progressBar->SetMaxValue(static_cast<float>(def.target));
        progressBar->SetValue(static_cast<float>(state.progress));
    }
    SetLabel(progressText, std::to_string(state.progress) + "/" + std::to_string(def.target));
    SetLabel(rewardText, std::to_string(def.reward.amount));
    if (rewardIconImage) rewardIconImage->SetSprite(RewardExtensions::GetIcon(def.reward));
    // With target 3, progress 2 hides the button and 3 shows it; claiming hides it again.
    if (claimButton) claimButton->Owner().SetActive(!state.claimed && state.progress >= def.target);
    if (claimedOverlay) claimedOverlay->SetActive(state.claimed);
}

}  // namespace tavrin
