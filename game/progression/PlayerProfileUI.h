#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Image;
class PlayerStatsService;
class RankService;
class Text;

// The profile: name, creation date ("MMM dd, yyyy" in the current language), lifetime counts, days since
// creation, rank and best streak. Redraws when enabled and on each statistics change.
class PlayerProfileUI final : public Component {
public:
    Text* playerNameText = nullptr;
    Text* accountCreationDateText = nullptr;
    Text* levelsCompletedText = nullptr;
    Text* wordsSolvedText = nullptr;
    Text* questsCompletedText = nullptr;
    Text* trophiesEarnedText = nullptr;
    Text* daysSinceCreationText = nullptr;
    Text* playerRankText = nullptr;
    Image* rankIconImage = nullptr;
    Text* bestStreakText = nullptr;

    void SetPlayerStatsService(PlayerStatsService* service) { _playerStatsService = service; }
    void SetRankService(RankService* service) { _rankService = service; }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshRank();

    PlayerStatsService* _playerStatsService = nullptr;
    RankService* _rankService = nullptr;
    ScopedConnection<> _statsChanged;
};

}  // namespace tavrin
