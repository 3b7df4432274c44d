/*
 * Scrolls a content object by changing its anchoredPosition, through drags, wheel steps, setters
 * and per-frame coasting. Positions are judged by comparing the content's bounds with the view's
 * in the viewport's space, and Offset gives the correction back to an end. While a drag runs,
 * OnDrag places the content and LateUpdate only measures its speed; after release, LateUpdate
 * carries that speed on through Coast. Listeners hear of movement from LateUpdate alone, which
 * compares the current state with the one it stored before.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollPhysics.h"
#include "engine/ui/UiLayout.h"

namespace tavrin {
namespace {
constexpr float InBoundsEpsilon = 0.001f;
constexpr float RestingSpeed = 1;  // units per second below which coasting stops
constexpr float SnapUnits = 0.5f;  // a spring this close to its end finishes there

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
float Max(const Rect& r, int axis) { return Min(r, axis) + Size(r, axis); }

// Content shorter than the view grows around its pivot, so it rests at the pivot's side.
Rect PadToView(Rect content, const Rect& view, Vec2 pivot) {
    if (content.width < view.width) {
        content.x -= (view.width - content.width) * pivot.x;
        content.width = view.width;
    }
    // With pivot y 1, content 100 high in a view of 400 has its lower edge moved down by 300 and
    // keeps its top. Offset relies on this padding: content at least as large as the view cannot
    // leave a gap at both ends.
    if (content.height < view.height) {
        content.y -= (view.height - content.height) * pivot.y;
        content.height = view.height;
    }
    return content;
}
}  // namespace

GameObject* ScrollRect::Viewport() const {
    if (viewport) return viewport;
    return content && content->Parent() ? content->Parent() : &Owner();
}

Rect ScrollRect::ViewRect() const { return WorldPlacement(*Viewport()).rect; }

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds b;
    b.view = ViewRect();
    if (!content) return {b.view, b.view};
    const Placement inView = PlaceChild({b.view, {}}, *content);
    b.content = PadToView(CanvasBounds(inView.toCanvas, inView.rect), b.view, content->rect.pivot);
    return b;
}

Rect ScrollRect::ContentBounds() const { return CurrentBounds().content; }

Vec2 ScrollRect::Offset(const Bounds& b, Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = Min(b.content, axis) + AxisOf(delta, axis);
        const float max = Max(b.content, axis) + AxisOf(delta, axis);
        // A gap at the high end gives a positive offset, otherwise a gap at the low end gives a
        // negative one. With the view at 0 to 400 and the content at -620 to 380, the offset is
        // 20. The epsilon keeps rounding errors from counting as a gap.
        if (Max(b.view, axis) - max > InBoundsEpsilon) Axis(offset, axis) = Max(b.view, axis) - max;
        else if (Min(b.view, axis) - min < -InBoundsEpsilon) Axis(offset, axis) = Min(b.view, axis) - min;
    }
    return offset;
}

Vec2 ScrollRect::ContentPosition() const { return content ? content->rect.anchoredPosition : Vec2{}; }

void ScrollRect::SetContentPosition(Vec2 position) {
    if (!content) return;
    Vec2& current = content->rect.anchoredPosition;
    if (horizontal) current.x = position.x;
    if (vertical) current.y = position.y;
}

bool ScrollRect::LocalPoint(Vec2 canvasPoint, Vec2& local) const {
    return WorldPlacement(*Viewport()).toCanvas.TryInvertPoint(canvasPoint, local);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Bounds b = CurrentBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Size(b.content, axis) - Size(b.view, axis);
        const float scrolled = Min(b.view, axis) - Min(b.content, axis);
        // Short content cannot move: it reports the side it rests on.
        const float pinned = content ? AxisOf(content->rect.pivot, axis) : 1.0f;
        // 1000 units of content in a view of 400 hide 600; with 150 of them below the view the
        // result is 0.25. Testing hidden first also avoids a division by zero.
        Axis(result, axis) = hidden > InBoundsEpsilon ? scrolled / hidden : pinned;
    }
    return result;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!content || std::isnan(value)) return;
    const Bounds b = CurrentBounds();
    const float hidden = Size(b.content, axis) - Size(b.view, axis);
    // Neither the axis switches nor a 0 to 1 range apply here, so code can move a locked axis or
    // go past an end. With the view starting at 0 and 600 units hidden, value 1 wants the lower
    // edge at -600, which lines up the tops.
    const float wantedMin = Min(b.view, axis) - value * hidden;
    Vec2& position = content->rect.anchoredPosition;
    Axis(position, axis) += wantedMin - Min(b.content, axis);
    Axis(velocity, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }

void ScrollRect::LateUpdate() {
    if (!content) return;
    const Bounds b = CurrentBounds();
    const auto dt = static_cast<float>(GetTime().unscaledDeltaTime);
    if (dt > 0) {
        const Vec2 offset = Offset(b, {});
        if (!_dragging && (offset != Vec2{} || velocity != Vec2{})) Coast(b, offset, dt);
        // Must come before NotifyIfMoved, which overwrites the position the drag speed is measured
        // from.
        if (_dragging && inertia) TrackDragVelocity(dt);
    }
    NotifyIfMoved(CurrentBounds());
}

void ScrollRect::Coast(const Bounds& b, Vec2 offset, float dt) {
    const Vec2 start = ContentPosition();
    Vec2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Axis(velocity, axis);
        if (!(axis == 0 ? horizontal : vertical)) {
            speed = 0;
        } else if (movementType == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
            const float from = AxisOf(start, axis);
            const float to = from + Axis(offset, axis);
            float next = SpringTowards(from, to, speed, elasticitySeconds, dt);
            if (std::fabs(to - next) < SnapUnits) next = to, speed = 0;  // skip the spring's long slow tail
            Axis(position, axis) = next;
        } else if (inertia) {
            // The power of dt makes the slowdown independent of frame length: at a rate of 0.135,
            // half a second keeps about 37% of the speed and two such steps keep 13.5%.
            speed *= std::pow(decelerationRate, dt);
            if (std::fabs(speed) < RestingSpeed) speed = 0;
            Axis(position, axis) += speed * dt;
        } else {
            speed = 0;
        }
    }
    // b was measured before the move, so Offset also needs the distance moved. Even with no speed
    // this pulls in content that a resize left outside.
    if (movementType == ScrollMovement::Clamped) {
        const Vec2 back = Offset(b, position - start);
        position = position + back;
        if (back.x != 0) velocity.x = 0;  // ran into an end
        if (back.y != 0) velocity.y = 0;
    }
    SetContentPosition(position);
}

// Smoothed so one uneven frame does not fling the list.
void ScrollRect::TrackDragVelocity(float dt) {
    const Vec2 frameVelocity = (ContentPosition() - _previousPosition) * (1.0f / dt);
    // A frame of 0.02 seconds moves the speed a fifth of the way, and one of 0.1 or longer
    // replaces it. Holding still before release therefore lets the speed die down.
    velocity = Lerp(velocity, frameVelocity, std::min(1.0f, dt * 10));
}

void ScrollRect::NotifyIfMoved(const Bounds& b) {
    const Vec2 position = ContentPosition();
    const bool moved = !_hasPrevious || position != _previousPosition || b.view != _previousBounds.view ||
                       b.content != _previousBounds.content;
    // Stored before the event is raised, so a listener that scrolls again is noticed in the next
    // LateUpdate. The first call only records, having nothing to compare with.
    _previousPosition = position;
    _previousBounds = b;
    const bool first = !_hasPrevious;
    _hasPrevious = true;
    if (moved && !first) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    _dragging = false;
    velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    // _dragging is tested before LocalPoint writes _dragStartPointer, so a second pointer cannot
    // disturb the running drag.
    if (_dragging || !content || !LocalPoint(e.position, _dragStartPointer)) return;
    _dragging = true;
    _dragPointer = e.pointerId;
    _dragStartContent = ContentPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Vec2 pointer;
    if (!_dragging || e.pointerId != _dragPointer || !LocalPoint(e.position, pointer)) return;
    const Bounds b = CurrentBounds();
    // Measured from the start of the drag, not from the last event, so the rubber band's reduction
    // does not build up.
    Vec2 position = _dragStartContent + (pointer - _dragStartPointer);
    const Vec2 offset = Offset(b, position - ContentPosition());
    position = position + offset;
    if (movementType == ScrollMovement::Elastic) {
        // offset has put the content at its end; now part of the pull is given back. If the end is
        // at y 0 and the pointer asks for -100 in a view of 400, offset is 100 and the content
        // shows at about -48.
        for (int axis = 0; axis < 2; ++axis)
            if (AxisOf(offset, axis) != 0) Axis(position, axis) -= RubberBand(AxisOf(offset, axis), Size(b.view, axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    // The speed is kept, so the next LateUpdate can coast on or spring back with it.
    if (e.pointerId == _dragPointer) _dragging = false;
}

// Positive steps (wheel away from the user) move towards the top, or the left of a horizontal list.
void ScrollRect::OnScroll(const PointerEventData& e) {
    if (!content || e.scrollY == 0) return;
    Vec2 position = ContentPosition();
    if (vertical) position.y -= e.scrollY * scrollSensitivityUnits;
    else if (horizontal) position.x += e.scrollY * scrollSensitivityUnits;
    // The full offset applies to Elastic too, so a wheel step does not stretch an end.
    if (movementType != ScrollMovement::Unrestricted)
        position = position + Offset(CurrentBounds(), position - ContentPosition());
    StopMovement();
    SetContentPosition(position);
}

}  // namespace tavrin
