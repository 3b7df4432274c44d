/*
 * Drives opening and closing with three handles: a fade, a scale sequence and a delayed hide. Open
 * and Close both begin with StopMotion, so the latest call wins when they overlap. Start reports
 * missing references, and the steps that need one are skipped, so the object is still shown and
 * hidden.
 */
#include "game/ui/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/SceneReferences.h"
#include "game/ui/FeedbackCalls.h"

namespace tavrin {

void Popup::Start() {
    ReportMissingReferences(*this, "Popup", {{"tr", tr != nullptr},
                                             {"bgImage", bgImage != nullptr},
                                             {"canvasGroup", canvasGroup != nullptr}});
}

// A close still waiting to deactivate the object would otherwise hide a popup that was just reopened.
void Popup::StopMotion() {
    _alphaTween.Kill();
    _scaleSequence.Kill();
    _hideCall.Kill();
}

void Popup::Open() {
    StopMotion();
    if (canvasGroup) canvasGroup->alpha = 0;
    if (tr) tr->transform.localScale = {0.5f, 0.5f, 1};
    if (canvasGroup) canvasGroup->interactable = true;
    // Activated after the starting alpha and scale are set, so the popup does not appear with its
    // old look.
    Owner().SetActive(true);
    if (bgImage) bgImage->CrossFadeAlpha(1, 0.4, false);
    TweenAlpha(1, 0.07f, 0);
    // 0.07 + 0.07 + 0.03 = 0.17 s, the value of OpenMotionSeconds; keep the two in step.
    ScaleSequence({0.98f, 1, 1}, 0.07f, {1, 1.02f, 1}, 0.07f, {1, 1, 1}, 0.03f);
    PlaySfx("popup_open");
}

void Popup::Close() {
    StopMotion();
    if (canvasGroup) canvasGroup->interactable = false;
    if (bgImage) bgImage->CrossFadeAlpha(0, 0.2, false);
    // The fade ends at 0.08 + 0.05 = 0.13 s, together with the scale's 0.05 + 0.03 + 0.05, well
    // before the object is hidden at 0.3 s.
    TweenAlpha(0, 0.05f, 0.08f);
    ScaleSequence({1.02f, 1, 1}, 0.05f, {1, 1.02f, 1}, 0.03f, {0.95f, 0.95f, 1}, 0.05f);
    GameObject* self = &Owner();
    _hideCall = Tween::DelayedCall(CloseHideSeconds, [self] { self->SetActive(false); }).LinkTo(*self);
}

void Popup::TweenAlpha(float to, float seconds, float delaySeconds) {
    if (!canvasGroup) return;
    CanvasGroup* group = canvasGroup;
    // Alpha is read through a getter, so a close during opening fades from the current value.
    _alphaTween = Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, seconds)
                      .SetDelay(delaySeconds)
                      .SetTarget(group)
                      .LinkTo(group->Owner());
}

void Popup::ScaleSequence(Vec3 first, float firstSeconds, Vec3 second, float secondSeconds, Vec3 last,
                          float lastSeconds) {
    if (!tr) return;
    _scaleSequence = Sequence::Create()
                         .Append(Tween::Scale(*tr, first, firstSeconds))
                         .Append(Tween::Scale(*tr, second, secondSeconds))
                         .Append(Tween::Scale(*tr, last, lastSeconds))
                         .SetTarget(tr)
                         .LinkTo(*tr);
}

}  // namespace tavrin
