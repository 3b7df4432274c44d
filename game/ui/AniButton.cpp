/*
 * Sets the scale outright on press and puts it back to 1 on release, so the object should rest at
 * unit scale.
 */
#include "game/ui/AniButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/FeedbackCalls.h"

namespace tavrin {

void AniButton::OnPointerDown(const PointerEventData&) {
    Owner().transform.localScale = pressedScale;
    PlaySfx("button_click");
    LightImpact();
}

void AniButton::OnPointerUp(const PointerEventData&) { Owner().transform.localScale = {1, 1, 1}; }

}  // namespace tavrin
