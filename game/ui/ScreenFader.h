#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace tavrin {

class CanvasGroup;

// Covers the whole screen with a fade, runs the caller's screen change at full cover, then uncovers.
class ScreenFader : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;  // the cover; its object is active only while a fade runs
    float fadeDuration = 0.5f;           // each half of the fade, game time

    // onComplete may be empty.
    void Show(std::function<void()> onComplete = {});
    void SetDuration(float seconds) { fadeDuration = seconds; }

private:
    void Hide();
};

}  // namespace tavrin
