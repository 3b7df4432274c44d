/*
 * Plays hint badges from a fixed pool. Awake hides the template and builds the copies; Play takes
 * the next slot, resets it through Prepare and stores the sequence that Animate returns. The
 * pooled vectors and the sequences share one index per slot, so they must keep equal lengths.
 * Without a template or a factory the pool stays empty and Play does nothing.
 */
#include "game/economy/HintGrantedAnimation.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Reward.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"

namespace tavrin {

void HintGrantedAnimation::Awake() {
    if (!hintRect || !badgeFactory) return;
    templateGO = hintRect;
    templateGO->SetActive(false);
    // A poolSize of 0 or less still builds one copy.
    const int size = std::max(1, poolSize);
    for (int i = 0; i < size; ++i) BuildCopy(i);
    sequences.resize(pooledRects.size());
}

void HintGrantedAnimation::BuildCopy(int index) {
    GameObject* parent = templateGO->Parent();
    // Copies become siblings of the template, so their anchored positions are measured in the same
    // parent. A template with no parent falls back to this component's own object.
    GameObject& copy = badgeFactory(parent ? *parent : Owner());
    copy.SetName(templateGO->Name() + "_Pooled_" + std::to_string(index));
    pooledRects.push_back(&copy);
    // Lookups are stored even when they find nothing, so that slot numbers match across the
    // vectors; later uses check for null.
    pooledCanvasGroups.push_back(copy.GetComponent<CanvasGroup>());
    pooledImages.push_back(copy.GetComponentInChildren<Image>());
    pooledTexts.push_back(copy.GetComponentInChildren<Text>());
    copy.SetActive(false);
}

void HintGrantedAnimation::Play(const Reward& reward) {
    if (pooledRects.empty()) return;
    // With 5 copies the slots run 0, 1, 2, 3, 4, 0, so the one taken is the one started longest
    // ago.
    const size_t slot = static_cast<size_t>(nextIndex) % pooledRects.size();
    nextIndex = static_cast<int>((slot + 1) % pooledRects.size());
    // This must come before Prepare, or the old run's completion would hide the badge just made
    // ready.
    if (sequences[slot].IsActive()) sequences[slot].Complete();  // its end deactivates the copy
    Prepare(slot, reward);
    sequences[slot] = Animate(slot);
    if (soundService) soundService->PlaySFX("hint_granted");
    else if (SoundService::Instance) SoundService::Instance->PlaySFX("hint_granted");
    Haptics::Notification(NotificationType::Success);
}

void HintGrantedAnimation::Prepare(size_t slot, const Reward& reward) {
    if (pooledImages[slot]) pooledImages[slot]->SetSprite(RewardExtensions::GetIcon(reward));
    if (pooledTexts[slot]) pooledTexts[slot]->SetText("+" + std::to_string(reward.amount));
    GameObject& badge = *pooledRects[slot];
    badge.SetActive(true);
    badge.rect.anchoredPosition.y = StartY;
    // Zero scale and alpha keep the active badge out of sight until its sequence starts to grow
    // it.
    badge.transform.localScale = {0, 0, 0};
    if (pooledCanvasGroups[slot]) pooledCanvasGroups[slot]->alpha = 0;
}

// Rises and fades in with a springy scale, holds, then shrinks and drops away as it fades out.
Sequence HintGrantedAnimation::Animate(size_t slot) {
    GameObject& badge = *pooledRects[slot];
    CanvasGroup* group = pooledCanvasGroups[slot];
    auto alpha = [group](float to, float seconds) {
        // A badge without an alpha group reads as 0 and ignores writes, so it still moves and
        // scales.
        return Tween::To([group] { return group ? group->alpha : 0.0f; },
                         [group](float a) { if (group) group->alpha = a; }, to, seconds);
    };
    Sequence sequence = Sequence::Create();
    // The first argument is the start time in seconds: the entrance runs from 0 to 0.3, the hold
    // to 0.6, then the exit. The fade-out ends last, at 0.6 + 0.7 = 1.3, which SequenceSeconds
    // repeats and must follow if these times change.
    sequence.Insert(0, Tween::AnchorMoveY(badge, ShownY, 0.3f).SetEase(Ease::OutQuad))
        .Insert(0, alpha(1, 0.3f).SetEase(Ease::OutQuad).LinkTo(badge))
        .Insert(0, Tween::Scale(badge, 1.0f, 0.3f).SetEase(Ease::OutBack))
        .Insert(0.6f, alpha(0, 0.7f).SetEase(Ease::InQuad).LinkTo(badge))
        .Insert(0.6f, Tween::Scale(badge, 0.0f, 0.5f).SetEase(Ease::InBack))
        .Insert(0.6f, Tween::AnchorMoveY(badge, EndY, 0.5f).SetEase(Ease::InBack));
    sequence.LinkTo(badge).OnComplete([&badge] { badge.SetActive(false); });
    return sequence;
}

}  // namespace tavrin
