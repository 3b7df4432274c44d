#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Button;
class Graphic;

// An on/off switch of two images: the "off" one on the left and the "on" one on the right, only one seen.
class AlphaToggleButton final : public Component {
public:
    Event<bool> OnToggleChanged;

    // app/ sets these before the object is first enabled.
    void SetButton(Button* button) { _button = button; }
    void SetRenderers(Graphic* left, Graphic* right);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();

    Button* _button = nullptr;
    Graphic* _leftRenderer = nullptr;
    Graphic* _rightRenderer = nullptr;
    bool _isOn = false;
    ConnectionId _click = 0;
};

}  // namespace tavrin
