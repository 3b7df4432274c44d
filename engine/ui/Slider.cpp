/*
 * Keeps a clamped number, turns it into anchors for a fill and a handle, and turns pointer
 * positions back into the number. A pointer position becomes a share from 0 to 1 and travels
 * through SetNormalizedValue and SetValue into Set, the one place that stores the value and
 * notifies. When interaction is not allowed, a drag goes to a handler higher up instead.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"

namespace tavrin {
namespace {
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The first live handler of this kind above the object; the drag goes on as if it had started there.
template <class Handler, class Call>
void PassUp(const GameObject& from, Call call) {
    // Starts at the parent so the slider cannot find itself, and ends after one handler.
    for (GameObject* o = from.Parent(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* h = dynamic_cast<Handler*>(c.get());
            if (!h || !c->IsActiveAndEnabled()) continue;
            call(*h);
            return;
        }
    }
}
}  // namespace

void Slider::SetMinValue(float value) {
    if (std::isnan(value) || value == _min) return;
    _min = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value) || value == _max) return;
    _max = value;
    Set(_value, true);
    // Set returns early when the value still fits, yet its share of the range has changed: value 5
    // drops from 0.5 to 0.25 when the maximum goes from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == _wholeNumbers) return;
    _wholeNumbers = whole;
    Set(_value, true);
}

// Limits given the wrong way round still bound the value.
float Slider::Clamp(float value) const {
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    value = std::clamp(value, lo, hi);
    if (!_wholeNumbers) return value;
    const float wholeLo = std::ceil(lo), wholeHi = std::floor(hi);
    // Limits 0.5 and 3.7 leave the whole numbers 1 to 3, so a value of 3.7 rounds to 4 and is
    // brought back to 3.
    return wholeLo <= wholeHi ? std::clamp(std::round(value), wholeLo, wholeHi) : lo;  // no whole number inside
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float clamped = Clamp(value);
    if (clamped == _value) return;
    // Stored and shown before the event, so listeners see the new state; one that sets the same
    // value again ends at the test above.
    _value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    if (_max == _min) return 0;
    // This also holds for swapped limits: minimum 10, maximum 0 and value 8 give -2 / -10 = 0.2.
    return Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) return;
    SetValue(Lerp(_min, _max, Clamp01(value)));
}

bool Slider::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::AxisIndex() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = AxisIndex();
    if (fillRect) {
        // A reversed fill grows from the far end: a share of 0.25 spans 0.75 to 1, and the handle
        // sits at 0.75.
        Axis(fillRect->rect.anchorMin, axis) = Reversed() ? 1 - n : 0;
        Axis(fillRect->rect.anchorMax, axis) = Reversed() ? 1 : n;
    }
    if (handleRect) {
        const float at = Reversed() ? 1 - n : n;
        Axis(handleRect->rect.anchorMin, axis) = at;
        Axis(handleRect->rect.anchorMax, axis) = at;
    }
}

GameObject& Slider::PointerArea() const {
    if (handleRect && handleRect->Parent()) return *handleRect->Parent();
    if (fillRect && fillRect->Parent()) return *fillRect->Parent();
    return Owner();
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
    const Placement area = WorldPlacement(PointerArea());
    Vec2 local;
    if (!area.toCanvas.TryInvertPoint(canvasPoint, local)) return;
    const int axis = AxisIndex();
    const float start = axis == 0 ? area.rect.x : area.rect.y;
    const float length = axis == 0 ? area.rect.width : area.rect.height;
    // Written this way round to turn away NaN along with zero and negative lengths before the
    // division.
    if (!(length > 0)) return;
    // With start 100, length 200 and a local position of 150, t is 0.25, which a reversed slider
    // takes as 0.75.
    const float t = Clamp01((Axis(local, axis) - start) / length);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(const PointerEventData& e) {
    if (IsInteractable()) return;
    PassUp<IInitializePotentialDragHandler>(Owner(), [&](auto& h) { h.OnInitializePotentialDrag(e); });
}

// Decided once per drag, so the handler above always hears the end of a drag it began.
void Slider::OnBeginDrag(const PointerEventData& e) {
    _passingDrag = !IsInteractable();
    if (_passingDrag) PassUp<IBeginDragHandler>(Owner(), [&](auto& h) { h.OnBeginDrag(e); });
}

void Slider::OnDrag(const PointerEventData& e) {
    // A slider that stops being interactable in mid-drag ignores the moves and does not hand them
    // up, since the handler above was not given the start.
    if (_passingDrag) PassUp<IDragHandler>(Owner(), [&](auto& h) { h.OnDrag(e); });
    else if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEndDrag(const PointerEventData& e) {
    if (_passingDrag) PassUp<IEndDragHandler>(Owner(), [&](auto& h) { h.OnEndDrag(e); });
    _passingDrag = false;
}

}  // namespace tavrin
