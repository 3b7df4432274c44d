#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace tavrin {

class CanvasGroup;
class GameObject;
class Text;

// A short message that pops in at a given place, stays a moment and pops out. Sits on the tooltip's
// object, which is inactive while nothing shows.
class TooltipPopup final : public Component {
public:
    Text* text = nullptr;
    GameObject* rect = nullptr;  // the rectangle that moves and scales; null: this object
    CanvasGroup* canvasGroup = nullptr;
    float visibleDuration = 1.25f;
    float fadeDuration = 0.2f;
    float scaleDuration = 0.2f;
    float scaleFrom = 0.9f;

    // A second call while one shows ends the first at once and starts again.
    void Show(std::string_view message, Vec2 position);
    bool IsShowing() const { return _sequence.IsActive(); }

protected:
    void OnDisable() override;

private:
    GameObject& Rect() const;
    void ResetLook(std::string_view message, Vec2 position);
    void Play();
    Tween AlphaTween(float from, float to) const;
    Tween ScaleTween(float from, float to) const;

    Sequence _sequence;
};

}  // namespace tavrin
