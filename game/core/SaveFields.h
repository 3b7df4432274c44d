/*
 * Pairs the fields of each save record with their JSON keys through one Visit overload per record
 * type. Visit calls the visitor field by field in a fixed order, and the visitor does the writing
 * or reading. Nested records and lists are handed over whole, so the visitor has to call Visit
 * again to go a level deeper. A field added to a record but not here is neither saved nor loaded.
 */
#pragma once
#include <concepts>
#include <type_traits>

#include "game/core/SaveData.h"

namespace tavrin::save_fields {

// The one list of keys per record: the writer and the reader both walk it, so key order and names cannot
// drift apart. The visitor is called as visit("key", field) with const or mutable fields.

template <class R>
concept SaveRecord = std::same_as<std::remove_const_t<R>, LanguageProgress> ||
                     std::same_as<std::remove_const_t<R>, QuestState> ||
                     std::same_as<std::remove_const_t<R>, PlayerStats> ||
                     std::same_as<std::remove_const_t<R>, SettingData> ||
                     std::same_as<std::remove_const_t<R>, SaveData>;

// R is deduced as const SaveData when writing and as SaveData when reading; dropping the const
// lets one overload take both.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The visitor is taken by non-const reference, so it must be a named object, and state such as a
// recorded error carries over from field to field.
template <RecordOf<LanguageProgress> R, class V>
void Visit(R& r, V& visit) {
    visit("languageCode", r.languageCode);
    visit("currentLevel", r.currentLevel);
    visit("inProgressRowIndex", r.inProgressRowIndex);
    visit("inProgressHintLockLength", r.inProgressHintLockLength);
}

template <RecordOf<QuestState> R, class V>
void Visit(R& r, V& visit) {
    visit("questId", r.questId);
    visit("progress", r.progress);
    visit("claimed", r.claimed);
}

template <RecordOf<PlayerStats> R, class V>
void Visit(R& r, V& visit) {
    visit("playerName", r.playerName);
    visit("avatarId", r.avatarId);
    // The one 64-bit field, which is why visitors need an int64_t case beside the int32_t one.
    visit("accountCreationAtTicks", r.accountCreationAtTicks);
    visit("totalLevelsCompleted", r.totalLevelsCompleted);
    visit("totalWordsSolved", r.totalWordsSolved);
    visit("totalQuestsCompleted", r.totalQuestsCompleted);
    visit("totalTrophiesEarned", r.totalTrophiesEarned);
    visit("bestStreak", r.bestStreak);
}

template <RecordOf<SettingData> R, class V>
void Visit(R& r, V& visit) {
    visit("isMusicOn", r.isMusicOn);
    visit("isSoundOn", r.isSoundOn);
    visit("isHapticsOn", r.isHapticsOn);
}

template <RecordOf<SaveData> R, class V>
void Visit(R& r, V& visit) {
    visit("coins", r.coins);
    visit("hintLetters", r.hintLetters);
    visit("hintWords", r.hintWords);
    visit("dailyQuestDateUtc", r.dailyQuestDateUtc);
    // A list of records, so the visitor must handle vectors and visit the entries itself.
    visit("dailyQuests", r.dailyQuests);
    visit("lastDailyRewardClaimUtc", r.lastDailyRewardClaimUtc);
    visit("dailyRewardStreak", r.dailyRewardStreak);
    visit("trophies", r.trophies);
    visit("claimedRankTierIndex", r.claimedRankTierIndex);
    visit("playerStats", r.playerStats);
    visit("settings", r.settings);
    visit("languageCode", r.languageCode);
    // When read, a list in the file replaces the default "en" and "ro" entries as a whole; if the
    // key is absent, both defaults stay.
    visit("languagesProgress", r.languagesProgress);
    visit("rewardBoxDateUtc", r.rewardBoxDateUtc);
    visit("rewardBoxClaimedCount", r.rewardBoxClaimedCount);
    visit("hasRated", r.hasRated);
    visit("isTutorialCompleted", r.isTutorialCompleted);
}

}  // namespace tavrin::save_fields
