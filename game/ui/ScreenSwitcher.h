#pragma once
#include "engine/core/Component.h"

namespace tavrin {

class ScreenFader;

// Shows or hides the screen it sits on behind the screen fader.
class ScreenSwitcher : public Component {
public:
    static constexpr float ShowFadeSeconds = 0.1f;

    void SetScreenFader(ScreenFader* fader) { _screenFader = fader; }

    // Leaves the fader at ShowFadeSeconds, so later hides are as quick.
    void ShowScreen();
    // At the fader's current duration.
    void HideScreen();

private:
    ScreenFader* _screenFader = nullptr;
};

}  // namespace tavrin
