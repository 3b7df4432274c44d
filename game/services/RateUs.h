#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class LevelManager;
class Popup;
struct SaveData;
struct RateUsConfig;

// Asks the player to rate the game at three moments of progress: the popup after the first and second
// threshold, the store's review prompt itself at the third. Once the prompt was asked, never again.
class RateUs final : public Component {
public:
    static constexpr double DelaySeconds = 2.0;

    // app/ sets these before the scene starts.
    void SetLevelManager(LevelManager* manager) { _levelManager = manager; }
    void SetRateUsPopup(Popup* popup) { _rateUsPopup = popup; }
    void SetThresholds(const RateUsConfig& config);

    // Called once by the start-up, in the fixed service order.
    void Init(SaveData& saveData);
    // The popup's rate button and the forced attempt: asks the store prompt and records that it was asked.
    void OnClickRateNow();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Check();
    void OpenPopup();

    LevelManager* _levelManager = nullptr;
    Popup* _rateUsPopup = nullptr;
    int32_t _firstTryAfterLevel = 3;
    int32_t _secondTryAfterLevel = 10;
    int32_t _thirdTryAfterLevelForced = 20;
    SaveData* _saveData = nullptr;
    ConnectionId _levelChanged = 0;
};

}  // namespace tavrin
