/*
 * Shows the day's quests as rows with claim buttons, beside a countdown. Enabling connects the
 * buttons, draws the rows and starts the timer routine; disabling drops the connections and stops
 * the routine. A claim goes through the service, which holds the quest state, then redraws the
 * rows and shows the reward.
 */
#include "game/economy/DailyQuestsUI.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/UtcClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/economy/DailyQuestItemUI.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/RewardsGetUI.h"
#include "game/localization/LocalizationService.h"

namespace tavrin {
namespace {
// Quests of one type share their title and description keys; the target number passed into the
// description tells them apart.
std::string QuestKey(QuestType type, std::string_view suffix) {
    return "quest_" + std::string(QuestTypeName(type)) + "_" + std::string(suffix);
}
}  // namespace

void DailyQuestsUI::OnEnable() {
    _claimConnections.clear();
    for (size_t i = 0; i < questItemsUI.size(); ++i) {
        Button* button = questItemsUI[i] ? questItemsUI[i]->claimButton : nullptr;
        // Captures the row index and not the quest, so a click resolves against the definitions
        // current at that moment.
        if (button) _claimConnections.emplace_back(button->onClick, [this, i] { ClaimIndex(i); });
    }
    Refresh();
    UpdateTimerText();
    _timerRoutine = StartRoutine(CountdownRoutine());
}

void DailyQuestsUI::OnDisable() {
    _claimConnections.clear();
    StopRoutine(_timerRoutine);
}

Routine DailyQuestsUI::CountdownRoutine() {
    // Has no exit of its own; OnDisable stops it through _timerRoutine.
    for (;;) {
        UpdateTimerText();
        co_await _oneSecond;
    }
}

void DailyQuestsUI::UpdateTimerText() {
    if (timerText) timerText->SetText(_countdown.Format(UtcClock::Now()));
}

void DailyQuestsUI::Refresh() {
    if (!dailyQuests) return;
    // Must come before the rows, which index into the definitions this call rebuilds.
    dailyQuests->EnsureTodayQuests();
    for (size_t i = 0; i < questItemsUI.size(); ++i) RefreshRow(i);
}

void DailyQuestsUI::RefreshRow(size_t index) {
    DailyQuestItemUI* row = questItemsUI[index];
    if (!row) return;
    const auto& defs = dailyQuests->TodayDefinitions();
    // Rows past the day's quests get a null state and are hidden: with 5 rows and 3 definitions,
    // indexes 3 and 4.
    const QuestState* state = index < defs.size() ? dailyQuests->GetState(defs[index].id) : nullptr;
    row->Owner().SetActive(state != nullptr);
    if (!state) return;
    const QuestDefinition& def = defs[index];
    const LocalizationService* strings = Localization();
    const std::string titleKey = QuestKey(def.type, "title");
    const std::string descKey = QuestKey(def.type, "desc");
    // Without a localization service the key itself is shown after a #, so the row still has text.
    const std::string title = strings ? strings->Get(titleKey) : "#" + titleKey;
    const std::string desc = strings ? strings->Get(descKey, {std::to_string(def.target)}) : "#" + descKey;
    row->Refresh(def, *state, title, desc);
}

// The reward is copied before the refresh rebuilds today's definitions.
void DailyQuestsUI::ClaimIndex(size_t index) {
    if (!dailyQuests || index >= dailyQuests->TodayDefinitions().size()) return;
    const QuestDefinition def = dailyQuests->TodayDefinitions()[index];
    if (!dailyQuests->Claim(def.id)) return;
    Refresh();
    const std::array<Reward, 1> rewards = {def.reward};
    if (rewardsGetUI) rewardsGetUI->ShowRewards(rewards);
}

const LocalizationService* DailyQuestsUI::Localization() const {
    return _localizationService ? _localizationService : LocalizationService::I;
}

}  // namespace tavrin
