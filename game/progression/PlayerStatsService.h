#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

struct PlayerStats;
struct SaveData;
struct Sprite;

// Lifetime statistics, name and avatar, kept in the save record. Every change marks the save dirty and
// then fires OnPlayerStatsChanged; counters stop at INT32_MAX instead of wrapping.
class PlayerStatsService final : public Component {
public:
    Event<> OnPlayerStatsChanged;

    // app/ sets the pictures; unset, Init loads those of "Config/avatars.json".
    void SetAvatarOptions(std::vector<const Sprite*> avatars) { _avatarsOptions = std::move(avatars); }
    void Init(SaveData& saveData);

    void RecordLevelCompleted();
    void RecordWordsSolved(int32_t count);
    // Logs "quest_completed" before counting.
    void RecordQuestCompleted();
    void RecordTrophiesEarned(int32_t count);
    // Keeps the longest streak; a shorter one changes nothing and fires nothing.
    void RecordStreak(int32_t streak);

    // A default record before Init.
    const PlayerStats& GetPlayerStats() const;
    void SetPlayerName(std::string playerName);
    void SetAvatarId(int32_t avatarId);
    // None for an id outside the pictures.
    const Sprite* GetAvatarSprite(int32_t avatarId) const;
    int32_t GetAvatarOptionsCount() const { return static_cast<int32_t>(_avatarsOptions.size()); }

private:
    void Add(int32_t PlayerStats::*counter, int32_t amount);
    void MarkDirty();

    std::vector<const Sprite*> _avatarsOptions;
    SaveData* _saveData = nullptr;
};

}  // namespace tavrin
