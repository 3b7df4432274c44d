#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/play/FeatureUnlock.h"

namespace tavrin {

class LevelManager;

// Which features the player's current level has opened. Buttons ask it and redraw on OnUnlocksChanged.
class FeatureUnlockService final : public Component {
public:
    static inline FeatureUnlockService* I = nullptr;

    LevelManager* levelManager = nullptr;
    // Designer data; Init fills it from the config file.
    std::vector<FeatureUnlock> features;

    // Raised whenever the current level advanced.
    Event<> OnUnlocksChanged;

    // Called once by the start-up, after the levels are loaded; a second instance destroys its own object.
    void Init();

    // The first record of the id decides; an id without a record is open.
    bool IsUnlocked(std::string_view featureId) const;
    // The record's 0-based level; 1 for an id without a record.
    int UnlockLevel(std::string_view featureId) const;

protected:
    void OnDestroy() override;

private:
    const FeatureUnlock* Find(std::string_view featureId) const;

    ScopedConnection<> _levelChanged;
};

}  // namespace tavrin
