/*
 * Keeps one slot per pressed pointer and turns raw events into handler calls. Down resolves the
 * targets from the hit object and stores them, Move and Up work from those stored targets, and Up
 * frees the slot. Handlers may change the scene, so stored objects go through Alive again before
 * later events use them. Scroll needs no slot.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/GameObject.h"

namespace tavrin {
namespace {
// A disabled handler does not count, so FindHandler walks past it to an ancestor with a live one.
template <class Handler>
bool HasHandler(const GameObject& o) {
    for (const auto& c : o.Components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The hit object or its nearest ancestor with a live handler of this kind.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Every live handler of this kind on the object. Handlers may add components, so walk by index.
template <class Handler, class Call>
void Send(GameObject* o, Call call) {
    if (!o) return;
    // The size is read again on each pass and the component pointer is fetched afresh, since a
    // handler that adds a component may move the array.
    for (size_t i = 0; i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        if (auto* h = dynamic_cast<Handler*>(c); h && c->IsActiveAndEnabled()) call(*h);
    }
}

float DistanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

PointerRouter::PointerState* PointerRouter::Find(int pointerId) {
    for (auto& s : _pointers)
        if (s.active && s.id == pointerId) return &s;
    return nullptr;
}

// Returns null when all ten slots belong to other pointers; Down then drops the press.
PointerRouter::PointerState* PointerRouter::Claim(int pointerId) {
    if (PointerState* s = Find(pointerId)) return s;  // a second press without release replaces the first
    for (auto& s : _pointers)
        if (!s.active) return &s;
    return nullptr;
}

bool PointerRouter::IsPressed(int pointerId) const {
    for (const auto& s : _pointers)
        if (s.active && s.id == pointerId) return true;
    return false;
}

PointerEventData PointerRouter::EventFor(const PointerState& s, Vec2 position) const {
    PointerEventData e;
    e.pointerId = s.id;
    e.position = position;
    e.pressPosition = s.press;
    // Measured from the previous event, so Move must build its event before it overwrites last.
    e.delta = position - s.last;
    e.pressed = Alive(s.pressObject);
    return e;
}

void PointerRouter::Down(int pointerId, Vec2 position, PointerHit hit) {
    PointerState* s = Claim(pointerId);
    if (!s) return;
    *s = {};
    s->active = true;
    s->id = pointerId;
    s->press = s->last = position;
    // The slot stays active without targets, so IsPressed is true for a refused press while Move
    // and Up send nothing.
    if (!hit.object || !hit.accepted) return;  // refused: this press reaches nobody
    GameObject* down = FindHandler<IPointerDownHandler>(hit.object);
    s->clickObject = FindHandler<IPointerClickHandler>(hit.object);
    // With no down handler the click target stands in, so BeginDrag can still tell a pressed
    // button from the scroll view around it.
    s->pressObject = down ? down : s->clickObject;
    s->upObject = FindHandler<IPointerUpHandler>(hit.object);
    s->dragObject = FindHandler<IDragHandler>(hit.object);
    s->eligibleForClick = true;
    const PointerEventData e = EventFor(*s, position);
    Send<IInitializePotentialDragHandler>(s->dragObject, [&](auto& h) { h.OnInitializePotentialDrag(e); });
    Send<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(e); });
}

void PointerRouter::BeginDrag(PointerState& s, const PointerEventData& e) {
    s.dragging = true;
    // When one object takes both press and drag, it stays eligible for a click, which Up sends if
    // the release is over it.
    if (s.dragObject != s.pressObject) {
        // Dragging something else (a scroll view around a button) ends the press without a click.
        Send<IPointerUpHandler>(Alive(s.upObject), [&](auto& h) { h.OnPointerUp(e); });
        s.upObject = nullptr;
        s.eligibleForClick = false;
    }
    Send<IBeginDragHandler>(s.dragObject, [&](auto& h) { h.OnBeginDrag(e); });
}

void PointerRouter::Move(int pointerId, Vec2 position) {
    PointerState* s = Find(pointerId);
    if (!s) return;
    s->dragObject = Alive(s->dragObject);
    const PointerEventData e = EventFor(*s, position);
    s->last = position;
    if (!s->dragObject) return;
    // Distance is taken from the press point, so slow small moves add up. With a threshold of 20,
    // an offset of (12, 16) gives 144 + 256 = 400 and starts the drag.
    if (!s->dragging && DistanceSquared(position, s->press) >= dragThresholdUnits * dragThresholdUnits)
        BeginDrag(*s, e);
    // Looked up again because a begin-drag handler may have destroyed the object. The move that
    // starts a drag also delivers its first OnDrag.
    if (s->dragging) Send<IDragHandler>(Alive(s->dragObject), [&](auto& h) { h.OnDrag(e); });
}

void PointerRouter::Up(int pointerId, Vec2 position, PointerHit hit) {
    PointerState* s = Find(pointerId);
    if (!s) return;
    const PointerEventData e = EventFor(*s, position);
    // The rest of the method reads this copy, because the slot is cleared before any handler runs
    // and a new press may claim it.
    const PointerState state = *s;
    *s = {};  // handlers may press again
    Send<IPointerUpHandler>(Alive(state.upObject), [&](auto& h) { h.OnPointerUp(e); });
    GameObject* click = Alive(state.clickObject);
    // Compares the resolved handlers, not the raw hits: pressing a button's label and releasing on
    // its icon still clicks, as both lead to the button.
    if (state.eligibleForClick && click && hit.object && hit.accepted && FindHandler<IPointerClickHandler>(hit.object) == click)
        Send<IPointerClickHandler>(click, [&](auto& h) { h.OnPointerClick(e); });
    if (state.dragging) Send<IEndDragHandler>(Alive(state.dragObject), [&](auto& h) { h.OnEndDrag(e); });
}

void PointerRouter::Scroll(Vec2 position, float scrollY, PointerHit hit) {
    if (!hit.object || !hit.accepted) return;
    PointerEventData e;
    e.position = e.pressPosition = position;
    e.scrollY = scrollY;
    Send<IScrollHandler>(FindHandler<IScrollHandler>(hit.object), [&](auto& h) { h.OnScroll(e); });
}

// Later Move or Up calls for these ids find no slot and do nothing.
void PointerRouter::CancelAll() {
    for (auto& s : _pointers) s = {};
}

}  // namespace tavrin
