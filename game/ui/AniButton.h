#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace tavrin {

// Press feedback: the object shrinks while held, with a click sound and a light tap. No tween, so the
// look follows the finger at once.
class AniButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Vec3 pressedScale{0.9f, 0.9f, 1};

    void OnPointerDown(const PointerEventData& e) override;
    // Arrives even when the finger left the button first.
    void OnPointerUp(const PointerEventData& e) override;
};

}  // namespace tavrin
