#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace tavrin {

class GameObject;

enum class ScrollMovement {
    Unrestricted,  // the content may leave the view
    Elastic,       // it may be pulled past an end and springs back
    Clamped,       // it stops at the ends
};

// A view that the pointer, the wheel and code scroll over a larger content rectangle.
//
// The content is a child of the viewport (give the viewport a RectMask to clip it, and a raycast-target
// graphic so drags that start on empty space reach the scroll view). Its position is its anchoredPosition:
// with the content anchored at the top, y grows as the list scrolls down. Content shorter than the view
// stays pinned at its pivot's side. A drag that starts on a button inside scrolls once it passes the
// canvas's drag threshold, and the button then does not click. Motion runs in LateUpdate on unscaled time,
// after tweens, so a tween of the content position and the scroll view do not fight while it is still.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // null: the content's parent
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticitySeconds = 0.1f;     // how long a pulled end takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;    // share of the speed kept after one second of coasting
    float scrollSensitivityUnits = 80;  // content motion per wheel step
    Vec2 velocity;                      // of the content, units per second
    Event<Vec2> onValueChanged;         // with the normalised position, after the content moved

    // 0 at the bottom (left), 1 at the top (right) of the content.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

    // Ends the coasting; a drag in progress goes on.
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return _dragging; }

    GameObject* Viewport() const;
    // Both in the viewport's rect space; the content bounds are padded up to the view's size.
    Rect ViewRect() const;
    Rect ContentBounds() const;

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    Bounds CurrentBounds() const;
    // How far the content, moved by delta, must go back to sit inside the view; zero when unrestricted.
    Vec2 Offset(const Bounds& b, Vec2 delta) const;
    bool LocalPoint(Vec2 canvasPoint, Vec2& local) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    void Coast(const Bounds& b, Vec2 offset, float dt);
    void TrackDragVelocity(float dt);
    void NotifyIfMoved(const Bounds& b);
    void SetNormalizedAxis(int axis, float value);

    bool _dragging = false;
    int _dragPointer = 0;
    Vec2 _dragStartPointer;
    Vec2 _dragStartContent;
    Vec2 _previousPosition;
    Bounds _previousBounds;
    bool _hasPrevious = false;
};

}  // namespace tavrin
