/*
 * Checks that a list of 1000 rows is served by a small pool of row views that are moved and
 * rebound as the content scrolls. The fixture installs a factory that counts the views it makes,
 * and RowItem records which row each view was last given and how often. Tests move the content,
 * step a frame so the list can react, and compare the bound rows with the positions of the views.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "tests/engine/ui/ScrollRectTestSupport.h"

namespace tavrin::test {
namespace {

constexpr float RowHeight = 100;

// Stands in for a real row. A row of -1 means never bound, and binds grows on every call, even
// when the same row is assigned again, so needless rebinding shows up as a difference.
struct RowItem : Component, IRecyclingListItem {
    int row = -1;
    int binds = 0;
    void NotifyCurrentAssignment(int r) override {
        row = r;
        ++binds;
    }
};

class RecyclingListViewTest : public ScrollFixture {
protected:
    // The members below are initialised before this body runs, so list is already attached to the
    // viewport. The closing frame leaves each test with a populated pool.
    RecyclingListViewTest() {
        list.itemFactory = [this](GameObject& parent) -> GameObject& {
            ++created;
            GameObject& view = parent.CreateChild("Row");
            view.rect.anchorMin.x = 0;
            view.rect.anchorMax.x = 1;
            view.rect.sizeDelta = {0, RowHeight - 10};
            view.AddComponent<Image>();
            view.AddComponent<RowItem>();
            Button& button = view.AddComponent<Button>();
            // The row is read when the click arrives, not when the view is made, because the same
            // view stands for different rows over time.
            button.onClick.Subscribe([this, &view] { clickedRow = view.GetComponent<RowItem>()->row; });
            return view;
        };
        list.SetRowHeightUnits(RowHeight);
        list.SetRowCount(1000);
        Frame();
    }

    // Every live view shows the row its place in the content belongs to, and the rows seen are exactly the
    // ones the view covers.
    void ExpectViewsMatchTheirPlaces() {
        // Hidden spares are skipped, as they keep the row of an earlier binding. Row 3 must be
        // centred at -(3 + 0.5) * 100 = -350.
        std::set<int> shown;
        for (const auto& child : content.Children()) {
            if (!child->ActiveSelf()) continue;
            const int row = child->GetComponent<RowItem>()->row;
            EXPECT_FLOAT_EQ(child->rect.anchoredPosition.y, -(row + 0.5f) * RowHeight) << "row " << row;
            shown.insert(row);
        }
        const int firstVisible = static_cast<int>(ContentY() / RowHeight);
        const int lastRow = list.RowCount() - 1;
        // The -1 leaves out a row that merely touches the bottom edge: at offset 0 the last one is
        // 799 / 100 = 7, at 337 it is 1136 / 100 = 11. The minimum covers lists shorter than the
        // view.
        const int lastVisible = std::min(lastRow, static_cast<int>((ContentY() + ViewHeight - 1) / RowHeight));
        for (int row = firstVisible; row <= lastVisible; ++row) EXPECT_TRUE(shown.count(row)) << "row " << row;
    }

    RecyclingListView& list = view.AddComponent<RecyclingListView>();
    int created = 0;
    int clickedRow = -1;
};

TEST_F(RecyclingListViewTest, KeepsOnePoolOfViewsWhileScrollingTheWholeList) {
    EXPECT_EQ(list.ViewCount(), 9);  // 800 / 100 rows, plus the one peeking in
    EXPECT_FLOAT_EQ(content.rect.sizeDelta.y, 1000 * RowHeight);
    ExpectViewsMatchTheirPlaces();
    // A step of 337 is no multiple of the row height, so the view stops at many different offsets
    // within a row.
    for (float y = 0; y < 1000 * RowHeight - ViewHeight; y += 337) {
        content.rect.anchoredPosition.y = y;
        Frame();
        ExpectViewsMatchTheirPlaces();
    }
    EXPECT_EQ(created, 9);
    EXPECT_EQ(list.ViewCount(), 9);
}

TEST_F(RecyclingListViewTest, ScrollingByOneRowRebindsOneView) {
    int before = 0;
    for (const auto& child : content.Children()) before += child->GetComponent<RowItem>()->binds;
    content.rect.anchoredPosition.y = RowHeight;
    Frame();
    int after = 0;
    for (const auto& child : content.Children()) after += child->GetComponent<RowItem>()->binds;
    // Rows 1 to 8 must keep their views untouched; a list that rebound everything would add 9.
    EXPECT_EQ(after - before, 1);
    EXPECT_EQ(list.ViewForRow(0), nullptr);  // scrolled out of sight, its view now shows row 9
    ASSERT_NE(list.ViewForRow(9), nullptr);
    EXPECT_EQ(list.ViewForRow(9)->GetComponent<RowItem>()->row, 9);
}

TEST_F(RecyclingListViewTest, TapAfterScrollingHitsTheRowUnderThePointer) {
    list.ScrollToRow(500);
    Frame();
    EXPECT_FLOAT_EQ(ContentY(), 500 * RowHeight);
    // Two and a half rows below the top edge is the middle of the third visible row, 500 + 2.
    Tap({0, ViewTop - 2.5f * RowHeight});
    EXPECT_EQ(clickedRow, 502);

    list.ScrollToRow(5000);  // clamped to the last full view
    Frame();
    EXPECT_FLOAT_EQ(ContentY(), 1000 * RowHeight - ViewHeight);
    Tap({0, -ViewTop + 0.5f * RowHeight});
    EXPECT_EQ(clickedRow, 999);
}

TEST_F(RecyclingListViewTest, FewerRowsHideSpareViewsAndRefreshRebinds) {
    list.ScrollToRow(300);
    // Three rows are 300 units, shorter than the view, so the content has to travel back to the
    // top before the views are checked.
    list.SetRowCount(3);
    FramesUntilStill();
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    int active = 0;
    for (const auto& child : content.Children()) active += child->ActiveSelf();
    EXPECT_EQ(active, 3);
    ExpectViewsMatchTheirPlaces();

    ASSERT_NE(list.ViewForRow(1), nullptr);
    const int binds = list.ViewForRow(1)->GetComponent<RowItem>()->binds;
    list.Refresh();
    // Refresh must bind again although the row number is unchanged, since the data behind it may
    // differ.
    EXPECT_EQ(list.ViewForRow(1)->GetComponent<RowItem>()->binds, binds + 1);

    list.SetRowCount(0);
    EXPECT_EQ(list.ViewForRow(0), nullptr);
    for (const auto& child : content.Children()) EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(RecyclingListViewTest, DestroyedViewIsReplaced) {
    s.scene.Destroy(*list.ViewForRow(2));
    Frame();
    Frame();
    EXPECT_EQ(list.ViewCount(), 9);
    // The nine of the first pool plus one replacement.
    EXPECT_EQ(created, 10);
    ExpectViewsMatchTheirPlaces();
}

}  // namespace
}  // namespace tavrin::test
