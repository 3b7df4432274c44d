/*
 * Times the conversion of a well-filled save to JSON text and back, with throughput reported in
 * bytes. Both benchmarks start from FullSave(), and the parser is fed the serializer's own output.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/SaveJson.h"

namespace tavrin {
namespace {

// A late-game save: six quests and long names, every field away from its default.
SaveData FullSave() {
    SaveData data;
    data.coins = 1'234'567;
    data.hintLetters = 45;
    data.hintWords = 12;
    data.dailyQuestDateUtc = "2026-12-24";
    for (int i = 0; i < 6; ++i)
        data.dailyQuests.push_back({"daily_quest_win_levels_without_mistakes_variant_" + std::to_string(i), i * 3, i % 2 == 0});
    data.lastDailyRewardClaimUtc = "2026-12-24T00:00:00.0000000Z";
    data.dailyRewardStreak = 6;
    data.trophies = 98'765;
    data.claimedRankTierIndex = 11;
    data.playerStats = {"Alexandra-Ștefania Țărănescu the Unstoppable Word Chainer", 17, 639'012'345'678'901'237,
                        1'500, 9'999, 420, 98'765, 57};
    data.settings = {false, true, false};
    data.languageCode = "ro";
    data.languagesProgress = {{"en", 321, 4, 3}, {"ro", 123, 2, 1}};
    data.rewardBoxDateUtc = "2026-12-24";
    data.rewardBoxClaimedCount = 5;
    data.hasRated = true;
    data.isTutorialCompleted = true;
    return data;
}

void BM_SerializeSave(benchmark::State& state) {
    const SaveData data = FullSave();
    for (auto _ : state) benchmark::DoNotOptimize(SerializeSave(data));
    // Serializes once more after the timed loop, just to learn the size of one result.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SerializeSave(data).size()));
}
BENCHMARK(BM_SerializeSave);

void BM_ParseSave(benchmark::State& state) {
    // The text starts with the three-byte UTF-8 byte order mark, so the parser has to deal with
    // it; those bytes count towards the throughput.
    const std::string text = "\xEF\xBB\xBF" + SerializeSave(FullSave());
    for (auto _ : state) benchmark::DoNotOptimize(ParseSave(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSave);

}  // namespace
}  // namespace tavrin
