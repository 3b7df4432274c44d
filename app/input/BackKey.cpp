/*
 * Turns an Escape key event from the canvas into one action on the top-most open layer. The
 * subscription made in OnEnable lasts until OnDisable, and Press picks a single layer for Act.
 */
#include "app/input/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiCanvas.h"

namespace tavrin {

void BackKey::OnEnable() {
    if (_canvas) _input = ScopedConnection<const InputEvent&>(_canvas->onKeyboardInput, [this](const InputEvent& e) { OnInput(e); });
}

void BackKey::OnDisable() { _input.Reset(); }

void BackKey::OnInput(const InputEvent& e) {
    if (e.type == InputEvent::Type::Key && e.key == KeyCode::Escape) Press();
}

void BackKey::Press() {
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
        if (!it->object || !it->object->ActiveInHierarchy() || it->object->IsDestroyed()) continue;
        Act(*it);
        return;
    }
}

void BackKey::Act(const Layer& layer) {
    if (layer.blocks) return;
    // A layer with a button does not fall through to its back action, even when the button cannot
    // be clicked.
    if (Button* button = layer.button) {
        if (button->Owner().ActiveInHierarchy() && button->IsInteractable()) button->onClick.Invoke();
        return;
    }
    if (layer.back) layer.back();
}

}  // namespace tavrin
