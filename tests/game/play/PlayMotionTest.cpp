/*
 * Checks the animations of the play screen on a hand-stepped clock: scroll targets as plain
 * arithmetic, then the level start, the badges, the row shake and the scrolling as they run. Words
 * are typed through the key event, time is advanced, and positions, scales, sounds and haptics are
 * compared. PlayMotionTest sets no ScrollRect, so its content can go to 975; PlayScrollViewTest
 * adds a viewport that holds it at 875.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/play/LetterFold.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/PlayMotion.h"
#include "tests/game/play/PlayTestWorld.h"

namespace tavrin {
namespace {

const std::vector<std::string> TenWords = {"SOARE", "LUNA", "MARE", "MAL", "LAC", "CASA", "MASA", "NOR", "VAL", "VAS"};

class PlayMotionTest : public test::PlayFixture {
protected:
    PlayMotionTest() {
        play.contentRect = &root.CreateChild("Content");
        play.keyboardRect = &root.CreateChild("Keyboard");
        play.wordsLeftRect = &root.CreateChild("WordsLeftBox");
        play.correctTr = &root.CreateChild("Correct");
        play.wrongTr = &root.CreateChild("Wrong");
    }
    float ContentY() const { return play.contentRect->rect.anchoredPosition.y; }
    int LightImpacts() const {
        int n = 0;
        for (const auto& call : haptics.calls) n += call == RecordingHapticsBridge::Call{"impact", int32_t{0}};
        return n;
    }
    // Starts from row 1 of a fresh level. The first letter is already shown, so LUNA is typed as
    // UNA; converting to UTF-16 first makes substr(1) drop a whole letter even when it takes two
    // bytes in UTF-8.
    void SolveRows(int count) {
        for (int row = 1; row <= count; ++row) {
            Keys(Utf8ToUtf16(TenWords[static_cast<size_t>(row)]).substr(1));
            Enter();
            Seconds(1);  // a running scroll is never replaced, so give each its time
        }
    }
};

TEST(PlayMotionScroll, TargetKeepsTheLastRowsInView) {
    struct Case {
        int index, wordCount;
        float y;
    };
    // Rows are 175 units apart: row 2 gives 350 and row 5 gives 875, where the target stops for
    // ten words until the last two rows add 100.
    const Case cases[] = {
        {-1, 10, 0}, {0, 10, 0},   {2, 10, 350},  {5, 10, 875},
        {7, 10, 875}, {8, 10, 975}, {9, 10, 975}, {1, 3, 100},  // short level: never scrolls past the top
        {0, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayMotion::ScrollTargetY(c.index, c.wordCount), c.y) << c.index << " of " << c.wordCount;
}

TEST(PlayMotionScroll, TargetStaysInsideTheScrollRange) {
    struct Case {
        int index, wordCount;
        float maxScrollY, y;
    };
    // The third value is the column height minus the viewport's 900: ten rows give 10 * 175 + 25 -
    // 900 = 875, which cuts 975 down, and four give -175, which must end as 0.
    const Case cases[] = {
        {7, 10, 875, 875}, {8, 10, 875, 875}, {9, 10, 875, 875}, {2, 10, 875, 350},
        {1, 3, 0, 0},      {2, 4, -175, 0},   {8, 10, 1075, 975},  // a taller column keeps the extra room
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayMotion::ScrollTargetY(c.index, c.wordCount, c.maxScrollY), c.y)
            << c.index << " of " << c.wordCount;
}

TEST_F(PlayMotionTest, LevelStartSlidesTheKeyboardInWithFiveRowSounds) {
    play.StartLevel({"SOARE", "LUNA"}, 0, 0, 0);
    EXPECT_FLOAT_EQ(play.contentRect->rect.sizeDelta.y, 2 * 175 + 25);
    EXPECT_FLOAT_EQ(play.keyboardRect->rect.anchoredPosition.y, -1600);
    EXPECT_FLOAT_EQ(play.wordsLeftRect->transform.localScale.x, 0);
    // Five sounds come although the level has two words, one per tenth of a second while the
    // keyboard slides up from -1600 to -1000.
    for (int tenth = 1; tenth <= 5; ++tenth) {
        Seconds(0.1);
        EXPECT_EQ(CountSound("word_row_appear"), tenth);
        EXPECT_EQ(LightImpacts(), tenth);
    }
    EXPECT_FLOAT_EQ(play.keyboardRect->rect.anchoredPosition.y, -1000);
    Seconds(0.3);  // 0.8 s: the label popped in after the keyboard
    EXPECT_FLOAT_EQ(play.wordsLeftRect->transform.localScale.x, 1);
    Seconds(1);
    EXPECT_EQ(CountSound("word_row_appear"), 5);
}

TEST_F(PlayMotionTest, CorrectWordScrollsToTheNextRowAndPlaysTheBadge) {
    StartReady(TenWords);
    SolveRows(4);
    EXPECT_FLOAT_EQ(ContentY(), PlayMotion::ScrollTargetY(4, 10));
    Keys(u"ASA");
    Enter();  // row 5
    Seconds(0.1);
    EXPECT_FLOAT_EQ(play.correctTr->transform.localScale.x, 1);
    Seconds(0.9);
    // The target is taken from the row just solved, index 5, and not from row 6, which is now the
    // current one.
    EXPECT_FLOAT_EQ(ContentY(), PlayMotion::ScrollTargetY(5, 10));
    EXPECT_FLOAT_EQ(play.rows[5]->Owner().transform.localScale.x, 1);
    EXPECT_FLOAT_EQ(play.correctTr->transform.localScale.x, 0);
    EXPECT_FLOAT_EQ(play.correctTr->transform.localEulerAngles.z, 0);
}

TEST_F(PlayMotionTest, WrongWordsShakeTheRowBackToItsPlace) {
    StartReady(TenWords);
    const Vec3 home = play.rows[1]->Owner().transform.localPosition;
    Keys(u"QQ");
    Enter();
    Seconds(0.2);
    EXPECT_NE(play.rows[1]->Owner().transform.localPosition, home);
    Keys(u"QQ");
    Enter();  // a second shake while the first is under way
    Seconds(1);
    // The second shake starts while the row is displaced; were that offset taken as its home, the
    // row would end up beside its place.
    EXPECT_EQ(play.rows[1]->Owner().transform.localPosition, home);
    EXPECT_EQ(play.wrongTr->transform.localPosition, Vec3(0, 260, 0));
    EXPECT_FLOAT_EQ(play.wrongTr->transform.localScale.x, 0);
    EXPECT_FLOAT_EQ(play.wrongTr->transform.localEulerAngles.z, 0);
}

// The play screen's column: five rows show in a viewport of 900 units.
class PlayScrollViewTest : public PlayMotionTest {
protected:
    // Replaces the plain content object of the base fixture. Content and viewport both hang from
    // the top edge, so y is 0 at the first row and grows as later rows come into view.
    PlayScrollViewTest() {
        GameObject& viewport = root.CreateChild("RowsView");
        viewport.rect.anchorMin = {0, 1};
        viewport.rect.anchorMax = {1, 1};
        viewport.rect.pivot = {0.5f, 1};
        viewport.rect.sizeDelta = {0, 5 * 175 + 25};
        GameObject& content = viewport.CreateChild("Column");
        content.rect.anchorMin = {0, 1};
        content.rect.anchorMax = {1, 1};
        content.rect.pivot = {0.5f, 1};
        ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
        scroll.content = &content;
        play.scrollRect = &scroll;
        play.contentRect = &content;
    }
    // Every frame of a span, the content's lowest and highest position.
    std::pair<float, float> RangeOver(double seconds) {
        // Sampling frame by frame, 60 to the second, catches a brief overshoot that a check at the
        // end would miss.
        float low = ContentY(), high = ContentY();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            s.Frames(1);
            low = std::min(low, ContentY());
            high = std::max(high, ContentY());
        }
        return {low, high};
    }
};

TEST_F(PlayScrollViewTest, LastRowsNeverScrollPastTheEnd) {
    StartReady(TenWords);
    SolveRows(7);
    EXPECT_FLOAT_EQ(ContentY(), 875);  // row 8 of 10: the end of the column
    Keys(u"A");
    EXPECT_EQ(RangeOver(0.5), std::make_pair(875.0f, 875.0f));
    Keys(u"L");
    Enter();  // row 9, the last one
    EXPECT_EQ(RangeOver(1), std::make_pair(875.0f, 875.0f));
    Keys(u"A");
    EXPECT_EQ(RangeOver(0.5), std::make_pair(875.0f, 875.0f));
}

TEST_F(PlayScrollViewTest, ShortLevelNeverScrolls) {
    StartReady({"SOARE", "LUNA", "MARE", "MAL"});
    SolveRows(2);
    Keys(u"A");
    EXPECT_EQ(RangeOver(0.5), std::make_pair(0.0f, 0.0f));
}

TEST_F(PlayMotionTest, RunningScrollIsNotReplaced) {
    PlayMotion motion(play, play);
    motion.ScrollToRow(2, 10);
    s.Frames(3);
    // Made three frames into the first scroll, this request is dropped and not queued: the content
    // settles at 350, and the same call works once the first scroll has ended.
    motion.ScrollToRow(8, 10);
    Seconds(1);
    EXPECT_FLOAT_EQ(ContentY(), 350);
    motion.ScrollToRow(8, 10);
    Seconds(1);
    EXPECT_FLOAT_EQ(ContentY(), 975);
}

}  // namespace
}  // namespace tavrin
