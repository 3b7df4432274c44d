/*
 * Builds tweens that read and write fields of one GameObject. The makers wrap a field in a getter
 * and a setter, hand them to Tween::To or Tween::Shake, and pass the result through ForObject,
 * which ties the tween to the object. The lambdas hold a raw pointer, so that link is what stops
 * them from being used after the object is destroyed.
 */
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace tavrin {

// The tween already occupies a pool slot when it arrives here, so for a destroyed object it is
// killed rather than just dropped, and the caller gets a default handle.
Tween Tween::ForObject(Tween tween, GameObject& object) {
    if (object.IsDestroyed()) {
        tween.Kill();
        return {};
    }
    return tween.SetTarget(&object).LinkTo(object);
}

Tween Tween::LocalMove(GameObject& object, Vec3 end, float durationSeconds) {
    GameObject* o = &object;
    // The position is not read here but when the delay is over, so the move starts from wherever
    // the object is by then.
    return ForObject(To([o] { return o->transform.localPosition; },
                        [o](Vec3 v) { o->transform.localPosition = v; }, end, durationSeconds),
                     object);
}

Tween Tween::AnchorMove(GameObject& object, Vec2 end, float durationSeconds) {
    GameObject* o = &object;
    return ForObject(To([o] { return o->rect.anchoredPosition; }, [o](Vec2 v) { o->rect.anchoredPosition = v; },
                        end, durationSeconds),
                     object);
}

// Reads and writes x alone, so it can run beside AnchorMoveY on the same object without either
// overwriting the other.
Tween Tween::AnchorMoveX(GameObject& object, float end, float durationSeconds) {
    GameObject* o = &object;
    return ForObject(To([o] { return o->rect.anchoredPosition.x; }, [o](float x) { o->rect.anchoredPosition.x = x; },
                        end, durationSeconds),
                     object);
}

Tween Tween::AnchorMoveY(GameObject& object, float end, float durationSeconds) {
    GameObject* o = &object;
    return ForObject(To([o] { return o->rect.anchoredPosition.y; }, [o](float y) { o->rect.anchoredPosition.y = y; },
                        end, durationSeconds),
                     object);
}

Tween Tween::Scale(GameObject& object, Vec3 end, float durationSeconds) {
    GameObject* o = &object;
    return ForObject(To([o] { return o->transform.localScale; }, [o](Vec3 v) { o->transform.localScale = v; }, end,
                        durationSeconds),
                     object);
}

Tween Tween::Scale(GameObject& object, float end, float durationSeconds) {
    return Scale(object, Vec3{end, end, end}, durationSeconds);
}

// The angles are handed over as plain numbers with no shortest-way step: from 350 to 10 the end
// value stays 10 and does not become 370.
Tween Tween::LocalRotate(GameObject& object, Vec3 eulerEndDegrees, float durationSeconds) {
    GameObject* o = &object;
    return ForObject(To([o] { return o->transform.localEulerAngles; },
                        [o](Vec3 v) { o->transform.localEulerAngles = v; }, eulerEndDegrees, durationSeconds),
                     object);
}

Tween Tween::ShakePosition(GameObject& object, float durationSeconds, Vec3 strength, float frequency, bool fallOff) {
    GameObject* o = &object;
    return ForObject(Shake([o] { return o->transform.localPosition; },
                           [o](Vec3 v) { o->transform.localPosition = v; }, durationSeconds, strength, frequency,
                           fallOff),
                     object);
}

Tween Tween::ShakeRotation(GameObject& object, float durationSeconds, Vec3 strengthDegrees, float frequency,
                           bool fallOff) {
    GameObject* o = &object;
    return ForObject(Shake([o] { return o->transform.localEulerAngles; },
                           [o](Vec3 v) { o->transform.localEulerAngles = v; }, durationSeconds, strengthDegrees,
                           frequency, fallOff),
                     object);
}

}  // namespace tavrin
