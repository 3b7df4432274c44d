#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace tavrin {

class Graphic;

// A clickable control. While pressed it tints its target graphic (the graphic on its own object unless one
// is set); a disabled tint shows when it or a canvas group above it is not interactable.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;
    Graphic* targetGraphic = nullptr;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();
    Graphic* Target() const;

    bool _pressed = false;
};

}  // namespace tavrin
