/*
 * Plays a two-part scale animation on the target. OnEnable pops it from nothing to a slightly too
 * tall shape, and the end of that pop starts the endless squish. OnDisable stops whichever part is
 * running.
 */
#include "game/ui/AniScaleSquish.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace tavrin {

void AniScaleSquish::Awake() {
    if (!target) target = &Owner();
}

void AniScaleSquish::OnEnable() {
    target->transform.localScale = {0, 0, 0};
    Tween::Scale(*target, Vec3{1, 1.1f, 1}, popDuration)
        .From(Vec3{0, 0, 0})
        .SetEase(Ease::OutBack)
        .OnComplete([this] { StartSquish(); });
}

void AniScaleSquish::StartSquish() {
    // One pass takes 3 * 0.18 = 0.54 s by default, and Yoyo plays every second pass backwards.
    _squishSequence = Sequence::Create()
                          .Append(Tween::Scale(*target, squishA, squishDuration))
                          .Append(Tween::Scale(*target, squishB, squishDuration))
                          .Append(Tween::Scale(*target, Vec3{1, 1, 1}, squishDuration))
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetEase(Ease::Linear)
                          .SetTarget(target)
                          .LinkTo(*target);
}

// Completing the endless loop stops it at the end of a forward pass, at rest size.
void AniScaleSquish::OnDisable() {
    if (_squishSequence.IsActive()) _squishSequence.Complete();
    // The pop has no handle of its own, so it is reached through its target.
    if (TweenManager* tweens = TweenManager::Instance()) tweens->KillAll(target);
}

}  // namespace tavrin
