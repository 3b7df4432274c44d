/*
 * Routes turning its own object on or off through the fader's Show, so the change runs at full
 * cover; without a fader neither call does anything.
 */
#include "game/ui/ScreenSwitcher.h"

#include "engine/core/GameObject.h"
#include "game/ui/ScreenFader.h"

namespace tavrin {

void ScreenSwitcher::ShowScreen() {
    if (!_screenFader) return;
    _screenFader->SetDuration(ShowFadeSeconds);
    GameObject* screen = &Owner();
    _screenFader->Show([screen] { screen->SetActive(true); });
}

void ScreenSwitcher::HideScreen() {
    if (!_screenFader) return;
    GameObject* screen = &Owner();
    _screenFader->Show([screen] { screen->SetActive(false); });
}

}  // namespace tavrin
