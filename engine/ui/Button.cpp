#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tavrin {

// Looked up late: the graphic may be added after the button.
Graphic* Button::Target() const { return targetGraphic ? targetGraphic : Owner().GetComponent<Graphic>(); }

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

void Button::ApplyTint() {
    Graphic* target = Target();
    if (!target) return;
    target->SetTint(!IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor);
}

// Interactable can change from anywhere (a flag, a group above), so the tint follows each frame.
void Button::Update() { ApplyTint(); }

void Button::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace tavrin
