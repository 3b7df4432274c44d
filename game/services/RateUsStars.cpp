/*
 * Lights the first stars of a row and animates only those that were dark before.
 */
#include "game/services/RateUsStars.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace tavrin {

void RateUsStars::SetStars(int32_t count) {
    if (count == selectedCount) return;
    for (size_t i = 0; i < stars.size(); ++i) {
        GameObject* star = stars[i];
        if (!star) continue;
        const bool wasActive = star->ActiveSelf();
        // Compared as signed numbers, so a negative count lights none; a count of 2 lights indexes
        // 0 and 1.
        const bool active = static_cast<int64_t>(i) < count;
        star->SetActive(active);
        if (!active || wasActive) continue;
        star->transform.localScale = {0, 0, 0};
        Tween::Scale(*star, Vec3{1, 1, 1}, PopSeconds).SetEase(Ease::OutBack);
    }
    selectedCount = count;
}

}  // namespace tavrin
