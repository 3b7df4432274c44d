/*
 * Answers whether a feature is open by comparing its record with the level manager's current level
 * at the time of the call. Nothing is cached per feature, so a level change only has to be passed
 * on as an event.
 */
#include "game/play/FeatureUnlockService.h"

#include "engine/core/Scene.h"
#include "game/play/FeatureUnlockConfig.h"
#include "game/play/LevelManager.h"

namespace tavrin {

void FeatureUnlockService::Init() {
    if (I && I != this) {
        GetScene().Destroy(Owner());
        return;
    }
    I = this;
    features = FeatureUnlockConfig::Load();
    // The level manager has to be set before Init, or level changes are never passed on.
    if (levelManager)
        _levelChanged = ScopedConnection<>(levelManager->OnLevelChanged, [this] { OnUnlocksChanged.Invoke(); });
}

void FeatureUnlockService::OnDestroy() {
    _levelChanged.Reset();
    // A destroyed duplicate must not clear the pointer to the live instance.
    if (I == this) I = nullptr;
}

const FeatureUnlock* FeatureUnlockService::Find(std::string_view featureId) const {
    for (const FeatureUnlock& feature : features)
        if (feature.featureId == featureId) return &feature;
    return nullptr;
}

bool FeatureUnlockService::IsUnlocked(std::string_view featureId) const {
    const FeatureUnlock* feature = Find(featureId);
    if (!feature) return true;
    // Without a level manager the player counts as being on level 0, so a feature with level 1
    // stays closed.
    const int current = levelManager ? levelManager->CurrentLevel() : 0;
    return current >= feature->unlockLevel;
}

int FeatureUnlockService::UnlockLevel(std::string_view featureId) const {
    const FeatureUnlock* feature = Find(featureId);
    return feature ? feature->unlockLevel : 1;
}

}  // namespace tavrin
