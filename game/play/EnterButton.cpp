/*
 * Turns pointer events on the Enter key into feedback and a submit: press and release only change
 * the scale and play effects, and the click alone reaches the manager.
 */
#include "game/play/EnterButton.h"

#include "engine/core/GameObject.h"
#include "game/feedback/Haptics.h"
#include "game/play/PlayFeedback.h"
#include "game/play/TavrinManager.h"

namespace tavrin {

void EnterButton::OnPointerDown(const PointerEventData&) {
    // Null until Awake has run.
    if (_rectTransform) _rectTransform->transform.localScale = pressedScale;
    PlaySound("button_click");
    Haptics::Impact(ImpactStyle::Light, 1.0f);
}

void EnterButton::OnPointerUp(const PointerEventData&) {
    if (_rectTransform) _rectTransform->transform.localScale = {1, 1, 1};
}

void EnterButton::OnPointerClick(const PointerEventData&) {
    if (_manager) _manager->OnEnterClicked();
}

}  // namespace tavrin
