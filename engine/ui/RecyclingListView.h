#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace tavrin {

class GameObject;
class ScrollRect;

// A component of an item view that wants to know which row it shows.
class IRecyclingListItem {
public:
    virtual ~IRecyclingListItem() = default;
    // Each time the view is bound to a row, and again for the same row on Refresh.
    virtual void NotifyCurrentAssignment(int row) = 0;
};

// A vertical list of fixed-height rows over a ScrollRect that keeps only enough item views to cover the
// viewport plus one, and binds them to rows as the content scrolls. Views come from a factory (there is no
// object cloning): it builds one view under the given parent and returns it. Every IRecyclingListItem on a
// view or below it, and then onBind, hear of each binding.
//
// The list owns the content's height and top anchoring and each view's vertical placement (centred in its
// row); horizontal placement and size are the factory's. It rebinds in LateUpdate after the scroll view has
// moved, so a frame shows and hit-tests the rows it has scrolled to. Steady scrolling allocates nothing.
class RecyclingListView : public Component {
public:
    using ItemFactory = std::function<GameObject&(GameObject& parent)>;
    using BindCallback = std::function<void(GameObject& view, int row)>;

    ScrollRect* scrollRect = nullptr;  // null: the one on this object
    ItemFactory itemFactory;
    BindCallback onBind;

    int ExecutionOrder() const override { return 100; }

    int RowCount() const { return _rowCount; }
    // Resizes the content and rebinds every view (the rows' data may have changed with the count).
    void SetRowCount(int count);
    float RowHeightUnits() const { return _rowHeightUnits; }
    void SetRowHeightUnits(float units);
    void SetPaddingUnits(float topUnits, float bottomUnits);

    // Puts the row at the top of the view, or as near as the content's end allows, and stops coasting.
    void ScrollToRow(int row);
    // Binds every visible view again.
    void Refresh();

    int ViewCount() const { return static_cast<int>(_views.size()); }
    // The view bound to a row, or null when the row has no view now.
    GameObject* ViewForRow(int row) const;
    float ContentHeightUnits() const;

protected:
    void LateUpdate() override;

private:
    struct View {
        GameObject* object = nullptr;
        std::vector<IRecyclingListItem*> items;
        int row = -1;
    };

    ScrollRect* Scroll() const;
    void Sync(bool rebindAll);
    void ApplyContentLayout(GameObject& content) const;
    int WantedViewCount(float viewHeightUnits) const;
    bool DropLostViews(const GameObject& content);
    bool GrowPool(GameObject& content, int count);
    int FirstRow(const GameObject& content) const;
    void Bind(View& view, int row);
    void Hide(View& view);

    int _rowCount = 0;
    float _rowHeightUnits = 100;
    float _paddingTopUnits = 0;
    float _paddingBottomUnits = 0;
    std::vector<View> _views;
};

}  // namespace tavrin
