/*
 * Plays a tooltip as one timeline: fade and scale in together, a pause, then both back out. Show
 * ends a running timeline first, resets place, alpha and scale, activates the object and starts a
 * new one; the timeline's completion deactivates the object. Motion acts on Rect, while activation
 * acts on the owner.
 */
#include "game/play/TooltipPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"

namespace tavrin {

GameObject& TooltipPopup::Rect() const { return rect ? *rect : Owner(); }

void TooltipPopup::Show(std::string_view message, Vec2 position) {
    if (SoundService::Instance) SoundService::Instance->PlaySFX("tooltip_pop");
    Haptics::Impact(ImpactStyle::Medium, 1.0f);
    if (_sequence.IsActive()) _sequence.Complete();  // its end hides the object
    ResetLook(message, position);
    Play();
}

void TooltipPopup::ResetLook(std::string_view message, Vec2 position) {
    GameObject& box = Rect();
    box.rect.anchoredPosition = position;
    // Must come after the old sequence was completed, or its callback would hide the new message.
    Owner().SetActive(true);
    if (text) text->SetText(message);
    if (canvasGroup) canvasGroup->alpha = 0;
    box.transform.localScale = {scaleFrom, scaleFrom, scaleFrom};
}

void TooltipPopup::Play() {
    GameObject* self = &Owner();
    // With the default durations this lasts 0.2 + 1.25 + 0.2 = 1.65 seconds.
    _sequence = Sequence::Create()
                    .Append(AlphaTween(0, 1))
                    .Join(ScaleTween(scaleFrom, 1).SetEase(Ease::OutBack))
                    .AppendInterval(visibleDuration)
                    .Append(AlphaTween(1, 0))
                    .Join(ScaleTween(1, scaleFrom).SetEase(Ease::InBack))
                    .LinkTo(*self)
                    .OnComplete([self] { self->SetActive(false); });
}

// Without a canvas group the fade still takes its time, so the timeline keeps its length.
Tween TooltipPopup::AlphaTween(float from, float to) const {
    CanvasGroup* group = canvasGroup;
    if (!group) return Tween::To(from, [](float) {}, to, fadeDuration);
    return Tween::To(from, [group](float a) { group->alpha = a; }, to, fadeDuration)
        .SetEase(Ease::OutQuad)
        .SetTarget(group);
}

Tween TooltipPopup::ScaleTween(float from, float to) const {
    return Tween::Scale(Rect(), to, scaleDuration).From(Vec3{from, from, from});
}

void TooltipPopup::OnDisable() {
    // Completing runs the callback that hides the object; the call below also covers a disable
    // with no timeline active.
    if (_sequence.IsActive()) _sequence.Complete();
    Owner().SetActive(false);
}

}  // namespace tavrin
