#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/economy/QuestCountdown.h"

namespace tavrin {

class DailyQuestItemUI;
class DailyQuestsService;
class LocalizationService;
class RewardsGetUI;
class Text;

// The quest screen: one row per quest of the day and a countdown to the next UTC midnight that ticks
// once per real-time second while the screen is enabled.
class DailyQuestsUI final : public Component {
public:
    DailyQuestsService* dailyQuests = nullptr;
    RewardsGetUI* rewardsGetUI = nullptr;
    std::vector<DailyQuestItemUI*> questItemsUI;
    Text* timerText = nullptr;

    // None: the static instance.
    void SetLocalizationService(LocalizationService* service) { _localizationService = service; }

    // Starts the day again when the UTC day changed, then redraws every row; rows without a quest today
    // are hidden.
    void Refresh();
    void UpdateTimerText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountdownRoutine();
    void ClaimIndex(size_t index);
    void RefreshRow(size_t index);
    const LocalizationService* Localization() const;

    LocalizationService* _localizationService = nullptr;
    std::vector<ScopedConnection<>> _claimConnections;
    RoutineId _timerRoutine = 0;
    detail::RoutineWait _oneSecond = WaitForSecondsRealtime(1);
    QuestCountdown _countdown;
};

}  // namespace tavrin
