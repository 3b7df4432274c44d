/*
 * Asks for a rating at three configured points in the level progress. A level change runs Check,
 * which after a delay either opens the popup (first and second thresholds) or goes straight to the
 * store review request (third). Thresholds and save data need to be in place before level changes
 * arrive; without save data Check does nothing. Once a review has been requested, the saved
 * hasRated flag ends all further checks.
 */
#include "game/services/RateUs.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/play/LevelManager.h"
#include "game/services/RateUsConfig.h"
#include "game/ui/Popup.h"
#include "platform/review/ReviewPrompt.h"

namespace tavrin {

void RateUs::SetThresholds(const RateUsConfig& config) {
    _firstTryAfterLevel = config.firstTryAfterLevel;
    _secondTryAfterLevel = config.secondTryAfterLevel;
    _thirdTryAfterLevelForced = config.thirdTryAfterLevelForced;
}

void RateUs::Init(SaveData& saveData) { _saveData = &saveData; }

// After every component exists, so the level manager is there to subscribe to.
void RateUs::Start() {
    if (_levelManager) _levelChanged = _levelManager->OnLevelChanged.Subscribe([this] { Check(); });
}

// The subscribed handler captures this, so it must not outlive the component. An id of 0 stands
// for no subscription, which is the case when no level manager was set.
void RateUs::OnDestroy() {
    if (_levelManager && _levelChanged) _levelManager->OnLevelChanged.Unsubscribe(_levelChanged);
    _levelChanged = 0;
}

// Runs once per newly reached level: the level manager raises the event only when progress advances.
void RateUs::Check() {
    if (!_saveData || _saveData->hasRated || !_levelManager) return;
    const int32_t finished = _levelManager->CurrentLevel();
    // Compared for equality, not "at least": with a threshold of 10, a change that reports 11 does
    // not make up for a missed 10.
    if (finished == _firstTryAfterLevel || finished == _secondTryAfterLevel)
        Invoke("OpenPopup", DelaySeconds, [this] { OpenPopup(); });
    else if (finished == _thirdTryAfterLevelForced)
        Invoke("OnClickRateNow", DelaySeconds, [this] { OnClickRateNow(); });
}

void RateUs::OpenPopup() {
    if (_rateUsPopup) _rateUsPopup->Open();
    else Log::Warning("Rate us: no popup is set.");
}

// Also called directly by Check for the third threshold, without the popup.
void RateUs::OnClickRateNow() {
    if (auto* prompt = EngineContext::Current().Find<ReviewPrompt>()) prompt->RequestReview(true);
    else Log::Warning("Rate us: no store review prompt is available.");
    if (!_saveData) return;
    // Records that a review was asked for, not that one was given; the request's outcome is not
    // looked at. MarkDirty tells the save manager that the record changed.
    _saveData->hasRated = true;
    if (SaveManager::I) SaveManager::I->MarkDirty();
}

}  // namespace tavrin
