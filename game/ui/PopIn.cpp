/*
 * Schedules a scale tween per rectangle and, separately, a delayed sound and tap. CompleteRects
 * finds the tweens by their rectangle, so it ends the motion and leaves the delayed calls alone.
 * Null entries are skipped in both.
 */
#include "game/ui/PopIn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/FeedbackCalls.h"

namespace tavrin {

namespace {
constexpr float PopSeconds = 0.3f;
}  // namespace

void PopInRects(const std::vector<GameObject*>& rects, float startDelay, float delayBetween,
                std::string_view sfxName) {
    for (size_t i = 0; i < rects.size(); ++i) {
        GameObject* rect = rects[i];
        if (!rect) continue;
        // Uses the list index, so a null entry leaves a gap: with 0.1 and 0.1, rectangle 2 starts
        // at 0.3 s.
        const float delay = startDelay + static_cast<float>(i) * delayBetween;
        // Set now, so the rectangle stays hidden through its delay.
        rect->transform.localScale = {0, 0, 0};
        Tween::Scale(*rect, Vec3{1, 1, 1}, PopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        // Not tied to the rectangle: the sound of a pop that was cut short still plays.
        if (!sfxName.empty()) Tween::DelayedCall(delay, [sfxName] {
            PlaySfx(sfxName);
            LightImpact();
        });
    }
}

void CompleteRects(const std::vector<GameObject*>& rects) {
    TweenManager* tweens = TweenManager::Instance();
    if (!tweens) return;
    for (GameObject* rect : rects)
        if (rect) tweens->CompleteAll(rect);
}

}  // namespace tavrin
