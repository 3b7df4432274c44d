/*
 * Declares the Enter key as a component that is also its own pointer handler. Whoever builds the
 * keyboard passes the manager through SetManager; until then a click does nothing, while the press
 * feedback still works.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace tavrin {

class TavrinManager;

// The keyboard's Enter key: squeezes while held and submits the row on click.
class EnterButton final : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler {
public:
    Vec3 pressedScale{0.9f, 0.9f, 1};

    void SetManager(TavrinManager* manager) { _manager = manager; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override { _rectTransform = &Owner(); }

private:
    // Not owned; it must outlive the button or be replaced through SetManager.
    TavrinManager* _manager = nullptr;
    GameObject* _rectTransform = nullptr;
};

}  // namespace tavrin
