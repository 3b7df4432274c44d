#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class UiCanvas;
class GameObject;
class Popup;
struct InputEvent;

// Escape on the desktop (and the phone's back key): closes the top open popup or panel, else goes back one
// screen.
class BackKey final : public Component {
public:
    struct Layer {
        GameObject* object = nullptr;      // open while active
        std::function<void()> close;       // how to close it
    };

    void SetCanvas(UiCanvas* canvas) { _canvas = canvas; }
    // Later layers sit above earlier ones.
    void AddLayer(Layer layer) { _layers.push_back(std::move(layer)); }
    // Whether any layer is open (play takes no typed keys then).
    bool AnyLayerOpen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInput(const InputEvent& e);

    UiCanvas* _canvas = nullptr;
    std::vector<Layer> _layers;
    ScopedConnection<const InputEvent&> _input;
};

}  // namespace tavrin
