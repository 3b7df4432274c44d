/*
 * Flips a two-image switch on each button click and reports the new state through an event.
 */
#include "game/feedback/AlphaToggleButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace tavrin {

void AlphaToggleButton::SetRenderers(Graphic* left, Graphic* right) {
    _leftRenderer = left;
    _rightRenderer = right;
    Redraw();
}

void AlphaToggleButton::SetIsOn(bool isOn) {
    // State and images are updated before the event, so a listener that asks IsOn gets the new
    // value.
    SetIsOnWithoutNotify(isOn);
    OnToggleChanged.Invoke(isOn);
}

void AlphaToggleButton::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    Redraw();
}

void AlphaToggleButton::OnEnable() {
    if (_button) _click = _button->onClick.Subscribe([this] { SetIsOn(!_isOn); });
}

void AlphaToggleButton::OnDisable() {
    if (_button && _click) _button->onClick.Unsubscribe(_click);
    // Zero means no subscription, so a second disable has nothing to remove.
    _click = 0;
}

void AlphaToggleButton::Redraw() {
    if (_leftRenderer) _leftRenderer->SetRendererAlpha(_isOn ? 0.0f : 1.0f);
    if (_rightRenderer) _rightRenderer->SetRendererAlpha(_isOn ? 1.0f : 0.0f);
}

}  // namespace tavrin
