#include "game/feedback/Tutorial.h"

#include "game/core/SaveManager.h"
#include "game/play/LevelManager.h"
#include "game/ui/Popup.h"

namespace tavrin {

void Tutorial::DisplayTutorialIfNeeded() {
    if (!SaveManager::I || SaveManager::I->Data.isTutorialCompleted) return;
    // Stored before the level starts: a stop during the delay must not bring the prompt back.
    SaveManager::I->Data.isTutorialCompleted = true;
    SaveManager::I->MarkDirty();
    if (_levelManager) _levelManager->OnClickStartLastLevel();
    Invoke("OpenPanel", OpenDelaySeconds, [this] { OpenPanel(); });
}

void Tutorial::OpenPanel() {
    if (_popupTutorialUI) _popupTutorialUI->Open();
}

}  // namespace tavrin
