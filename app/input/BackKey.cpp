#include "app/input/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiCanvas.h"

namespace tavrin {

bool BackKey::AnyLayerOpen() const {
    for (const Layer& layer : _layers)
        if (layer.object && layer.object->ActiveInHierarchy() && !layer.object->IsDestroyed()) return true;
    return false;
}

void BackKey::OnEnable() {
    if (_canvas) _input = ScopedConnection<const InputEvent&>(_canvas->onKeyboardInput, [this](const InputEvent& e) { OnInput(e); });
}

void BackKey::OnDisable() { _input.Reset(); }

void BackKey::OnInput(const InputEvent& e) {
    if (e.type != InputEvent::Type::Key || e.key != KeyCode::Escape) return;
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
        if (!it->object || !it->object->ActiveInHierarchy()) continue;
        if (it->close) it->close();
        return;
    }
}

}  // namespace tavrin
