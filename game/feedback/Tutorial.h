#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace tavrin {

// The first play of a save starts a level and, a second later, opens the tutorial popup. app/ hands over how
// a level starts and how the popup opens.
class Tutorial final : public Component {
public:
    static constexpr double OpenDelaySeconds = 1.0;

    std::function<void()> startCurrentLevel;
    std::function<void()> openPopup;

    // Bound to the home screen's play control; does nothing once the save has seen the tutorial.
    void DisplayTutorialIfNeeded() { DisplayTutorialIfNeeded(startCurrentLevel); }
    // The first play may start another level (one tapped in the level list). False when the save has seen
    // the tutorial: nothing was started then.
    bool DisplayTutorialIfNeeded(const std::function<void()>& startLevel);
    // The player left the level before the popup opened; the save keeps the tutorial as seen.
    void CancelPending() { CancelInvoke("OpenPanel"); }

protected:
    void Start() override;

private:
    void OpenPanel();
};

}  // namespace tavrin
