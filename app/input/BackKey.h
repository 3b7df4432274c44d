#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Button;
class GameObject;
class UiCanvas;
struct InputEvent;

// Escape on the desktop (and the phone's back key) acts on the top-most open layer only: it taps that layer's
// back button under a finger's rules (an inactive or non-interactable button does nothing), or runs its back
// action. A blocking layer (the screen fader) swallows it, as it swallows taps.
class BackKey final : public Component {
public:
    struct Layer {
        GameObject* object = nullptr;  // open while active
        Button* button = nullptr;
        std::function<void()> back = {};
        bool blocks = false;  // open, but takes no back key
    };

    void SetCanvas(UiCanvas* canvas) { _canvas = canvas; }
    // Later layers sit above earlier ones.
    void AddLayer(Layer layer) { _layers.push_back(std::move(layer)); }
    // What one press does, also without a keyboard event (tests, scripts).
    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInput(const InputEvent& e);
    static void Act(const Layer& layer);

    UiCanvas* _canvas = nullptr;
    std::vector<Layer> _layers;
    ScopedConnection<const InputEvent&> _input;
};

}  // namespace tavrin
