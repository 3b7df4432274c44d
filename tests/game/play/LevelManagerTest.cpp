/*
 * Drives LevelManager the way the screens do, through its click handlers, and observes the result
 * in the test world: panels, tooltip, fader, recorded sounds and haptics, the save data and the
 * recording level starter. Time moves only when a test calls Seconds, so fades and the tooltip can
 * be checked part way through. Level indexes count from 0, while texts shown or logged count from
 * 1. Most tests begin with English level 4 of indexes 0 to 7; the damaged-save tests build their
 * own world.
 */
#include "game/play/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RecyclingListView.h"
#include "tests/game/play/LevelManagerTestWorld.h"

namespace tavrin {
namespace {
using Strings = std::vector<std::string>;

class LevelManagerTest : public ::testing::Test {
protected:
    // The saved level must be set before InitLevels, which takes it over. Subscribing last leaves
    // levelChanges counting only what the test itself causes.
    void SetUp() override {
        t.Progress().currentLevel = 4;
        t.InitLevels();
        t.levels.OnLevelChanged.Subscribe([this] { ++levelChanges; });
    }

    bool Played(const char* clip) const {
        const Strings clips = t.PlayedClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    Vec2 TooltipPosition() const { return t.tooltip->rect.anchoredPosition; }

    test::LevelManagerTestWorld t;
    int levelChanges = 0;
};

TEST_F(LevelManagerTest, LevelStatesFollowTheCurrentLevel) {
    const LevelState expected[] = {LevelState::Unlocked, LevelState::Unlocked, LevelState::Unlocked,
                                   LevelState::Unlocked, LevelState::Current,  LevelState::Locked,
                                   LevelState::Locked,   LevelState::Locked};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.levels.GetLevelState(i), expected[i]) << "level " << i;
    // An index far past the list is answered as locked, not treated as an error.
    EXPECT_EQ(t.levels.GetLevelState(1000), LevelState::Locked);
    EXPECT_EQ(t.levels.LevelCount(), 8);
}

TEST_F(LevelManagerTest, LockedLevelWarnsAndShowsTheTooltipWithoutFading) {
    t.levels.OnClickStartLevel(6);
    EXPECT_TRUE(Played("Audio/level_locked"));
    EXPECT_TRUE(t.Warned());
    EXPECT_TRUE(t.tooltip->ActiveSelf());
    // The number is the clicked index plus one: 6 gives 7.
    EXPECT_EQ(t.tooltipText->GetText(), "Finish level 7 first");
    EXPECT_FALSE(t.fader->canvasGroup->Owner().ActiveSelf());
    // Two seconds is well past the fade, so a start that was merely delayed would show up here.
    t.Seconds(2);
    EXPECT_TRUE(t.starter.starts.empty());
    EXPECT_TRUE(t.home->ActiveSelf());
    EXPECT_FALSE(t.game->ActiveSelf());
}

TEST_F(LevelManagerTest, TooltipRisesWaitsAndSinksThenHides) {
    // The tooltip is fully risen at 0.35 s, still up at 1.25 s, sinking at 1.45 s and hidden by
    // 1.65 s. The four waits sample these phases, so a change to its timing has to be matched
    // here.
    t.levels.OnClickStartLevel(5);
    EXPECT_FLOAT_EQ(t.tooltipGroup->alpha, 0);
    EXPECT_FLOAT_EQ(TooltipPosition().y, -100);
    t.Seconds(0.35);
    EXPECT_FLOAT_EQ(t.tooltipGroup->alpha, 1);
    EXPECT_FLOAT_EQ(TooltipPosition().y, 0);
    t.Seconds(0.9);  // 1.25 s: still inside the pause
    EXPECT_FLOAT_EQ(t.tooltipGroup->alpha, 1);
    t.Seconds(0.2);  // 1.45 s: on the way out
    EXPECT_LT(t.tooltipGroup->alpha, 1);
    EXPECT_LT(TooltipPosition().y, 0);
    t.Seconds(0.2);
    EXPECT_FALSE(t.tooltip->ActiveSelf());
    // The position is checked after hiding as well, as the next rise begins there.
    EXPECT_FLOAT_EQ(TooltipPosition().y, -100);
}

TEST_F(LevelManagerTest, SecondLockedClickRestartsTheTooltip) {
    t.levels.OnClickStartLevel(6);
    t.Seconds(1.0);
    t.levels.OnClickStartLevel(5);
    EXPECT_TRUE(t.tooltip->ActiveSelf());
    EXPECT_FLOAT_EQ(t.tooltipGroup->alpha, 0);
    EXPECT_FLOAT_EQ(TooltipPosition().y, -100);
    EXPECT_EQ(t.tooltipText->GetText(), "Finish level 6 first");
    // This is 2.0 s after the first click but 1.0 s after the second. A leftover animation from
    // the first would have hidden the tooltip by 1.65 s.
    t.Seconds(1.0);  // the first one would have ended by now
    EXPECT_TRUE(t.tooltip->ActiveSelf());
    EXPECT_FLOAT_EQ(t.tooltipGroup->alpha, 1);
    t.Seconds(0.7);
    EXPECT_FALSE(t.tooltip->ActiveSelf());
}

TEST_F(LevelManagerTest, OpenLevelStartsBehindTheFadeOnThePlayScreen) {
    t.levelSelect->SetActive(true);
    t.home->SetActive(false);
    t.levels.OnClickStartLevel(2);
    EXPECT_TRUE(t.fader->canvasGroup->Owner().ActiveSelf());
    // At 0.45 s the screen is not yet covered, so neither the start nor the panel change may have
    // happened; by 0.55 s both must have.
    t.Seconds(0.45);
    EXPECT_TRUE(t.starter.starts.empty());
    EXPECT_TRUE(t.levelSelect->ActiveSelf());
    t.Seconds(0.1);
    ASSERT_EQ(t.starter.starts.size(), 1u);
    // The words are the complete line of the file, first column included.
    EXPECT_EQ(t.starter.starts[0].words, (Strings{"L2", "DD"}));
    EXPECT_EQ(t.starter.starts[0].levelIndex, 2);
    EXPECT_TRUE(t.game->ActiveSelf());
    EXPECT_FALSE(t.levelSelect->ActiveSelf());
    EXPECT_FALSE(t.home->ActiveSelf());
}

TEST_F(LevelManagerTest, BackToHomeShowsOnlyHomeAfterTheFade) {
    t.home->SetActive(false);
    t.game->SetActive(true);
    t.levels.OnClickBackToHome();
    // The old screen stays until the fade covers it; switching at once would show the change.
    EXPECT_TRUE(t.game->ActiveSelf());
    t.Seconds(0.55);
    EXPECT_TRUE(t.home->ActiveSelf());
    EXPECT_FALSE(t.game->ActiveSelf());
    EXPECT_FALSE(t.levelSelect->ActiveSelf());
}

TEST_F(LevelManagerTest, ResumePointGoesOnlyToTheCurrentLevel) {
    t.Progress().inProgressRowIndex = 3;
    t.Progress().inProgressHintLockLength = 2;
    t.levels.OnClickStartLastLevel();
    // Starting the last level goes through the fade and needs this wait. OnClickNextLevel starts
    // at once, so the two calls after it need none.
    t.Seconds(0.55);
    t.levels.OnClickNextLevel(2);
    t.levels.OnClickNextLevel(3);
    ASSERT_EQ(t.starter.starts.size(), 3u);
    EXPECT_EQ(t.starter.starts[0].levelIndex, 4);
    EXPECT_EQ(t.starter.starts[0].words, (Strings{"L4", "FF", "GG"}));
    EXPECT_EQ(t.starter.starts[0].rowIndex, 3);
    EXPECT_EQ(t.starter.starts[0].hintLockLength, 2);
    // Levels 2 and 3 are replays and begin at row 0, although the save still holds row 3 and lock
    // 2 for level 4.
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(t.starter.starts[i].rowIndex, 0);
        EXPECT_EQ(t.starter.starts[i].hintLockLength, 0);
    }
}

// The win popup's Next is the only route without a lock test of its own: pressed twice it asks for a level
// past the current one.
TEST_F(LevelManagerTest, NextNeverStartsALockedLevel) {
    LogCapture log;
    t.levels.OnClickNextLevel(5);
    EXPECT_TRUE(t.starter.starts.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Level 6 is locked; it was not started."));
    // The current level itself is allowed; only indexes above it are refused.
    t.levels.OnClickNextLevel(4);
    ASSERT_EQ(t.starter.starts.size(), 1u);
    EXPECT_EQ(t.starter.starts[0].levelIndex, 4);
}

TEST_F(LevelManagerTest, WinningTheCurrentLevelAdvancesAndAnnouncesIt) {
    t.levels.CompleteLevel(4);
    EXPECT_EQ(t.levels.CurrentLevel(), 5);
    EXPECT_EQ(t.Progress().currentLevel, 5);
    EXPECT_EQ(levelChanges, 1);
    SaveManager::I->ForceSaveNow();  // writes only when the win marked the save dirty
    // Searches the file on disk, so a level changed only in memory would fail.
    EXPECT_NE(test::ReadFile(SaveManager::DataFolder() / "save.json").find("\"currentLevel\":5"), std::string::npos);
}

TEST_F(LevelManagerTest, WinningAReplayKeepsTheLevelButClearsTheResumePoint) {
    t.Progress().inProgressRowIndex = 3;
    t.Progress().inProgressHintLockLength = 2;
    // Level 2 is below the current 4, so the win moves nothing and announces nothing. Clearing the
    // resume point is a separate call.
    t.levels.CompleteLevel(2);
    t.levels.ClearTavrinProgress();  // the play screen clears after every win
    EXPECT_EQ(t.levels.CurrentLevel(), 4);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_EQ(t.Progress().inProgressRowIndex, 0);
    EXPECT_EQ(t.Progress().inProgressHintLockLength, 0);
}

TEST_F(LevelManagerTest, TheLastLevelStaysCurrentAndNextReplaysIt) {
    t.Progress().currentLevel = 7;
    // Index 7 is the last of eight, so there is no level 8 to move to and no change to announce.
    t.levels.CompleteLevel(7);
    EXPECT_EQ(t.levels.CurrentLevel(), 7);
    EXPECT_EQ(levelChanges, 0);
    // Out-of-range requests are pulled to the nearest end: 8 becomes 7 and -3 becomes 0.
    t.levels.OnClickNextLevel(8);
    t.levels.OnClickNextLevel(-3);
    ASSERT_EQ(t.starter.starts.size(), 2u);
    EXPECT_EQ(t.starter.starts[0].levelIndex, 7);
    EXPECT_EQ(t.starter.starts[0].words, (Strings{"L7", "JJ"}));
    EXPECT_EQ(t.starter.starts[1].levelIndex, 0);
}

TEST_F(LevelManagerTest, ResumePointsAreStoredOnlyPastTheStartOfTheCurrentLevel) {
    struct Case {
        int level, row, lock;
        bool stored;
    };
    // For the current level 4, a row or a lock above 1 is worth storing: row 2 with lock 0 and row
    // 1 with lock 2 are kept, row 1 with lock 1 still counts as the start. Levels 3 and 5 are
    // refused whatever their values.
    const Case cases[] = {{4, 1, 1, false}, {4, 0, 0, false}, {4, 2, 0, true},
                          {4, 1, 2, true},  {3, 5, 2, false}, {5, 2, 2, false}};
    for (const Case& c : cases) {
        // No case uses 9, so a value left untouched cannot be mistaken for a stored one.
        t.Progress().inProgressRowIndex = 9;
        t.Progress().inProgressHintLockLength = 9;
        t.levels.SaveTavrinProgress(c.level, c.row, c.lock);
        const bool stored = t.Progress().inProgressRowIndex == c.row && t.Progress().inProgressHintLockLength == c.lock;
        EXPECT_EQ(stored, c.stored) << c.level << "," << c.row << "," << c.lock;
        if (!c.stored) {
            EXPECT_EQ(t.Progress().inProgressRowIndex, 9);
        }
    }
}

TEST_F(LevelManagerTest, LanguageSwitchSwapsProgressAndLevels) {
    // Record 1 is Romanian and record 0 English.
    t.Progress(1).currentLevel = 1;
    t.localization->SetLanguage("ro");
    EXPECT_EQ(t.levels.CurrentLevel(), 1);
    EXPECT_EQ(t.levels.LevelCount(), 3);
    // A language switch replaces the level without raising OnLevelChanged; that event is for
    // progress.
    EXPECT_EQ(levelChanges, 0);
    t.levels.CompleteLevel(1);
    // The win must land in the record of the language now in use and leave the English one at 4.
    EXPECT_EQ(t.Progress(1).currentLevel, 2);
    EXPECT_EQ(t.Progress(0).currentLevel, 4);
    t.levels.OnClickNextLevel(2);
    ASSERT_EQ(t.starter.starts.size(), 1u);
    EXPECT_EQ(t.starter.starts[0].words, (Strings{"R2", "CC"}));
    t.localization->SetLanguage("en");
    EXPECT_EQ(t.levels.CurrentLevel(), 4);
    EXPECT_EQ(t.levels.LevelCount(), 8);
}

TEST_F(LevelManagerTest, LevelCountGoesToTheList) {
    auto& list = t.world.scene.CreateObject("List").AddComponent<RecyclingListView>();
    t.levels.SetRecyclingListView(&list);
    t.localization->SetLanguage("ro");
    EXPECT_EQ(list.RowCount(), 3);
    // English was loaded before, but switching back reads its file again and now finds none.
    t.RemoveLevels("en");
    LogCapture log;
    t.localization->SetLanguage("en");
    EXPECT_EQ(list.RowCount(), 3);  // a missing file leaves the list as it was
}

TEST_F(LevelManagerTest, MissingLevelFileLogsAndNothingCanStart) {
    t.RemoveLevels("ro");
    LogCapture log;
    t.localization->SetLanguage("ro");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Levels file not found for language: ro"));
    EXPECT_EQ(t.levels.LevelCount(), 0);
    t.levels.OnClickStartLastLevel();
    // With no levels the click must not even begin a fade, which would cover the screen for
    // nothing.
    EXPECT_FALSE(t.fader->canvasGroup->Owner().ActiveSelf());
    t.Seconds(1.2);
    EXPECT_FALSE(t.game->ActiveSelf());
    t.levels.OnClickNextLevel(1);
    // The saved level is 0, so this would count as winning the current level if the list were not
    // empty.
    t.levels.CompleteLevel(0);
    EXPECT_TRUE(t.starter.starts.empty());
    EXPECT_EQ(t.levels.CurrentLevel(), 0);
    EXPECT_EQ(levelChanges, 0);
}

TEST_F(LevelManagerTest, ProgressStaysReachableWhenTheLanguageListGrows) {
    SaveData& save = t.Save();
    // Dropping spare capacity makes the additions below reallocate. A pointer to the language's
    // record kept since Init would then dangle, so the record has to be found again for each use.
    save.languagesProgress.shrink_to_fit();
    for (int i = 0; i < 32; ++i) save.languagesProgress.push_back({"x" + std::to_string(i)});  // moves every record
    t.levels.CompleteLevel(4);
    // Level 5 is accepted because the win just before made it current.
    t.levels.SaveTavrinProgress(5, 3, 2);
    EXPECT_EQ(t.Progress().currentLevel, 5);
    EXPECT_EQ(t.Progress().inProgressRowIndex, 3);
    t.levels.ClearTavrinProgress();
    EXPECT_EQ(t.Progress().inProgressRowIndex, 0);
    EXPECT_EQ(t.levels.CurrentLevel(), 5);
}

// Not built on the fixture, whose SetUp would already have initialised the levels with a good
// save.
TEST(LevelManagerDamagedSave, SavedLevelBeyondTheListPlaysAndShowsTheLastLevel) {
    test::LevelManagerTestWorld t;
    t.Progress().currentLevel = 20;  // eight levels in the list
    t.InitLevels();
    // 20 is limited to the last index, 7, for play and display only.
    EXPECT_EQ(t.levels.CurrentLevel(), 7);
    EXPECT_EQ(t.levels.GetLevelState(7), LevelState::Current);
    EXPECT_EQ(t.levels.GetLevelState(8), LevelState::Locked);
    t.levels.OnClickStartLastLevel();
    t.Seconds(1.2);
    ASSERT_EQ(t.starter.starts.size(), 1u);
    EXPECT_EQ(t.starter.starts[0].levelIndex, 7);
    t.levels.CompleteLevel(7);
    EXPECT_EQ(t.Progress().currentLevel, 20);  // the save keeps what it holds
}

TEST(LevelManagerDamagedSave, NegativeCurrentLevelRestartsAtTheFirstLevel) {
    test::LevelManagerTestWorld t;
    t.Progress().currentLevel = -3;
    // The capture has to exist before InitLevels, which gives the warning.
    LogCapture log;
    t.InitLevels();
    EXPECT_EQ(t.levels.CurrentLevel(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Negative current level in the save for language: en; starting at level 1."));
    // This is the largest 32-bit int, and adding one for display gives 2147483648, so the sum
    // needs a wider type.
    t.levels.OnClickStartLevel(2147483647);  // the level number shown must not overflow
    EXPECT_EQ(t.tooltipText->GetText(), "Finish level 2147483648 first");
}

}  // namespace
}  // namespace tavrin
