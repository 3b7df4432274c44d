/*
 * Shows a long list through a small pool of views. The setters, Refresh, ScrollToRow and
 * LateUpdate all end in Sync, which sizes the content, repairs and grows the pool, finds the first
 * visible row and binds the views that need it. The scroll offset is read from the content's
 * anchored position, so the top anchoring set here is what makes the row arithmetic hold.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace tavrin {
namespace {
constexpr float MinRowHeightUnits = 1;  // keeps the pool finite whatever the designer typed

// Runs once per view, when it joins the pool; item components added to the view later are not
// notified.
void CollectItems(GameObject& object, std::vector<IRecyclingListItem*>& out) {
    for (const auto& c : object.Components())
        if (auto* item = dynamic_cast<IRecyclingListItem*>(c.get())) out.push_back(item);
    for (const auto& child : object.Children()) CollectItems(*child, out);
}
}  // namespace

ScrollRect* RecyclingListView::Scroll() const { return scrollRect ? scrollRect : Owner().GetComponent<ScrollRect>(); }

void RecyclingListView::SetRowCount(int count) {
    _rowCount = std::max(0, count);
    Sync(true);
}

void RecyclingListView::SetRowHeightUnits(float units) {
    // Row height is a divisor in WantedViewCount and FirstRow, so NaN and infinity also fall back
    // to the minimum.
    _rowHeightUnits = std::isfinite(units) ? std::max(MinRowHeightUnits, units) : MinRowHeightUnits;
    Sync(true);
}

void RecyclingListView::SetPaddingUnits(float topUnits, float bottomUnits) {
    _paddingTopUnits = std::max(0.0f, topUnits);
    _paddingBottomUnits = std::max(0.0f, bottomUnits);
    Sync(true);
}

float RecyclingListView::ContentHeightUnits() const {
    return _paddingTopUnits + static_cast<float>(_rowCount) * _rowHeightUnits + _paddingBottomUnits;
}

void RecyclingListView::Refresh() { Sync(true); }

void RecyclingListView::LateUpdate() { Sync(false); }

GameObject* RecyclingListView::ViewForRow(int row) const {
    // Hidden views carry row -1, so without the sign test asking for row -1 would return one of
    // them.
    for (const View& v : _views)
        if (v.row == row && row >= 0) return v.object;
    return nullptr;
}

void RecyclingListView::ScrollToRow(int row) {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content || _rowCount == 0) return;
    const int clamped = std::clamp(row, 0, _rowCount - 1);
    // The furthest the content can scroll. With 20 rows of 100, no padding and a view of 450 it is
    // 1550, so row 17, which starts at 1700, stops at 1550.
    const float hidden = std::max(0.0f, ContentHeightUnits() - scroll->ViewRect().height);
    const float y = _paddingTopUnits + static_cast<float>(clamped) * _rowHeightUnits;
    scroll->StopMovement();
    scroll->content->rect.anchoredPosition.y = std::min(y, hidden);
    // Binds now instead of in LateUpdate, so ViewForRow reflects the new position as soon as this
    // returns.
    Sync(false);
}

void RecyclingListView::ApplyContentLayout(GameObject& content) const {
    RectTransform& r = content.rect;
    // Anchored and pivoted at the top, the content's y is 0 at the start of the list and grows as
    // it scrolls down, which FirstRow relies on.
    r.anchorMin.y = r.anchorMax.y = 1;
    r.pivot.y = 1;
    r.sizeDelta.y = ContentHeightUnits();
}

// Enough for a view's worth of rows plus the one that peeks in while it scrolls between rows.
int RecyclingListView::WantedViewCount(float viewHeightUnits) const {
    // A view of 450 over rows of 100 gives 5 + 1 = 6 views, or 3 if the list has only 3 rows.
    const float rows = std::ceil(std::max(0.0f, viewHeightUnits) / _rowHeightUnits) + 1;
    return static_cast<int>(std::min(rows, static_cast<float>(_rowCount)));
}

bool RecyclingListView::GrowPool(GameObject& content, int count) {
    // The pool never shrinks to a smaller count; Sync hides the surplus views instead.
    if (count <= ViewCount() || !itemFactory) return false;
    _views.reserve(static_cast<size_t>(count));
    while (ViewCount() < count) {
        View view;
        view.object = &itemFactory(content);
        CollectItems(*view.object, view.items);
        RectTransform& r = view.object->rect;
        r.anchorMin.y = r.anchorMax.y = 1;
        // The centre pivot matches the half row that Bind adds to the position.
        r.pivot.y = 0.5f;
        _views.push_back(std::move(view));
    }
    return true;
}

// A view someone destroyed, or moved out of the content, is forgotten without touching it: its memory may
// already be gone.
bool RecyclingListView::DropLostViews(const GameObject& content) {
    const auto& children = content.Children();
    const auto lost = [&](const View& v) {
        for (const auto& child : children)
            if (child.get() == v.object) return child->IsDestroyed();
        return true;
    };
    return std::erase_if(_views, lost) > 0;
}

int RecyclingListView::FirstRow(const GameObject& content) const {
    const float scrolled = content.rect.anchoredPosition.y - _paddingTopUnits;
    const float row = std::floor(scrolled / _rowHeightUnits);
    // The last start that still fills the pool: 20 rows and 6 views give 14, so scrolling past the
    // end keeps showing rows 14 to 19.
    const int last = std::max(0, _rowCount - ViewCount());
    if (!(row > 0)) return 0;  // also NaN
    // Compared as a float first, so a huge offset is never converted to int.
    return row >= static_cast<float>(last) ? last : static_cast<int>(row);
}

// Row r always goes to view r mod n, so scrolling by one row rebinds one view.
void RecyclingListView::Sync(bool rebindAll) {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content) return;
    GameObject& content = *scroll->content;
    ApplyContentLayout(content);
    if (DropLostViews(content)) rebindAll = true;
    // The pool must be settled before FirstRow, which depends on its size. A new size also moves
    // rows to other views: row 7 sits in view 1 of 6 but view 0 of 7.
    if (GrowPool(content, WantedViewCount(scroll->ViewRect().height))) rebindAll = true;
    const int n = ViewCount();
    if (n == 0) return;
    const int first = FirstRow(content);
    for (int k = 0; k < n; ++k) {
        const int row = first + k;
        // With 6 views and first row 7, rows 7 to 12 use views 1 to 5 and 0. One row further, row
        // 13 takes view 1 from row 7 and the others stay bound.
        View& view = _views[static_cast<size_t>(row % n)];
        if (row >= _rowCount) Hide(view);
        else if (rebindAll || view.row != row) Bind(view, row);
    }
}

void RecyclingListView::Bind(View& view, int row) {
    view.row = row;
    // Row 2 with height 100 and top padding 10 is centred at -(10 + 250) = -260.
    view.object->rect.anchoredPosition.y = -(_paddingTopUnits + (static_cast<float>(row) + 0.5f) * _rowHeightUnits);
    // Activated before the notifications, so items and onBind work on an active view.
    view.object->SetActive(true);
    for (IRecyclingListItem* item : view.items) item->NotifyCurrentAssignment(row);
    if (onBind) onBind(*view.object, row);
}

void RecyclingListView::Hide(View& view) {
    // Clearing the row makes Sync bind the view again, and so reactivate it, even if the same row
    // returns.
    view.row = -1;
    view.object->SetActive(false);
}

}  // namespace tavrin
