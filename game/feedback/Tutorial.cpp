#include "game/feedback/Tutorial.h"

#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"

namespace tavrin {

void Tutorial::Start() {
    ReportMissingReferences(*this, "Tutorial", {{"startCurrentLevel", bool(startCurrentLevel)},
                                                {"_popupTutorialUI", bool(openPopup)}});
}

bool Tutorial::DisplayTutorialIfNeeded(const std::function<void()>& startLevel) {
    if (!SaveManager::I || SaveManager::I->Data.isTutorialCompleted) return false;
    // Stored before the level starts: a stop during the delay must not bring the prompt back.
    SaveManager::I->Data.isTutorialCompleted = true;
    SaveManager::I->MarkDirty();
    if (startLevel) startLevel();
    Invoke("OpenPanel", OpenDelaySeconds, [this] { OpenPanel(); });
    return true;
}

void Tutorial::OpenPanel() {
    if (openPopup) openPopup();
}

}  // namespace tavrin
