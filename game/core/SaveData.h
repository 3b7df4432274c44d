#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The save file's records. Field order is the key order of save.json; field names are its keys.

struct LanguageProgress {
    std::string languageCode;
    int32_t currentLevel = 0;
    int32_t inProgressRowIndex = 0;        // 0 and 1 both resume at row 1
    int32_t inProgressHintLockLength = 0;  // 0 and 1 both fix only the first letter
    bool operator==(const LanguageProgress&) const = default;
};

struct QuestState {
    std::string questId;
    int32_t progress = 0;
    bool claimed = false;
    bool operator==(const QuestState&) const = default;
};

struct PlayerStats {
    std::string playerName = "Player";
    int32_t avatarId = 0;
    int64_t accountCreationAtTicks = 0;  // UtcTicks; 0 = not recorded
    int32_t totalLevelsCompleted = 0;
    int32_t totalWordsSolved = 0;
    int32_t totalQuestsCompleted = 0;
    int32_t totalTrophiesEarned = 0;
    int32_t bestStreak = 0;
    bool operator==(const PlayerStats&) const = default;
};

struct SettingData {
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isHapticsOn = true;
    bool operator==(const SettingData&) const = default;
};

struct SaveData {
    // Out of line: GCC 12 reports false uninitialised reads when it inlines this constructor into temporaries.
    SaveData();
    int32_t coins = 300;
    int32_t hintLetters = 3;
    int32_t hintWords = 0;
    std::string dailyQuestDateUtc;  // yyyy-MM-dd
    std::vector<QuestState> dailyQuests;
    std::string lastDailyRewardClaimUtc;  // yyyy-MM-ddT00:00:00.0000000Z
    int32_t dailyRewardStreak = 0;
    int32_t trophies = 0;
    int32_t claimedRankTierIndex = -1;
    PlayerStats playerStats;
    SettingData settings;
    std::string languageCode;
    // One entry per offered language; created only here, never added later.
    std::vector<LanguageProgress> languagesProgress{LanguageProgress{"en"}, LanguageProgress{"ro"}};
    std::string rewardBoxDateUtc;  // yyyy-MM-dd
    int32_t rewardBoxClaimedCount = 0;
    bool hasRated = false;
    bool isTutorialCompleted = false;
    bool operator==(const SaveData&) const = default;
};

}  // namespace tavrin
