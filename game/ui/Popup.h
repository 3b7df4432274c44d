#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace tavrin {

class CanvasGroup;
class GameObject;
class Image;

// A modal panel over a dimmed background that opens and closes with a quick fade and a springy scale.
// Sits on the popup's root object, which is inactive while the popup is hidden.
class Popup : public Component {
public:
    GameObject* tr = nullptr;             // the panel that scales
    Image* bgImage = nullptr;             // full-screen dimming, cross-faded
    CanvasGroup* canvasGroup = nullptr;   // alpha of the panel and whether it takes input

    static constexpr float OpenMotionSeconds = 0.17f;
    static constexpr float CloseHideSeconds = 0.3f;

    void Open();
    // Input is refused at once; the object goes inactive CloseHideSeconds later.
    void Close();

protected:
    void Start() override;

private:
    void StopMotion();
    void TweenAlpha(float to, float seconds, float delaySeconds);
    void ScaleSequence(Vec3 first, float firstSeconds, Vec3 second, float secondSeconds, Vec3 last,
                       float lastSeconds);

    Tween _alphaTween;
    Sequence _scaleSequence;
    Tween _hideCall;
};

}  // namespace tavrin
