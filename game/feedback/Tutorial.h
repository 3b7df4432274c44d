#pragma once
#include "engine/core/Component.h"

namespace tavrin {

class LevelManager;
class Popup;

// The first play of a save starts the current level and, a second later, opens the tutorial popup.
class Tutorial final : public Component {
public:
    static constexpr double OpenDelaySeconds = 1.0;

    void SetTutorialPopup(Popup* popup) { _popupTutorialUI = popup; }
    void SetLevelManager(LevelManager* levelManager) { _levelManager = levelManager; }

    // Bound to the home screen's play control; does nothing once the save has seen the tutorial.
    void DisplayTutorialIfNeeded();

private:
    void OpenPanel();

    Popup* _popupTutorialUI = nullptr;
    LevelManager* _levelManager = nullptr;
};

}  // namespace tavrin
