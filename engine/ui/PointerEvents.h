#pragma once
#include "engine/core/Math.h"

namespace tavrin {

class GameObject;

// Positions are canvas units, origin bottom-left, y up (the space rectangles are laid out in).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;         // since the previous event of this pointer
    float scrollY = 0;  // scroll events
    GameObject* pressed = nullptr;  // the object that took the press; valid during the call
};

// A component on the hit object or one of its ancestors receives these; the nearest object that has a
// handler of the kind gets it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

// Always reaches the object that took the press, even when the pointer is released elsewhere.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Only when released over the same object that was pressed.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Sent on press to the object that would take a drag (scroll views stop their inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& e) = 0;
};

// A drag starts once the pointer moved past the threshold while pressed. When the dragged object is not
// the pressed one, the pressed one gets its pointer up at that moment and no click.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace tavrin
