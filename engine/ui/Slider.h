#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace tavrin {

class GameObject;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum shown by a fill rectangle and a handle, set by code (SetValue is
// the setter tweens drive) or by pressing and dragging along it.
//
// The fill's anchors span from the start to the value; the handle's anchors sit at the value, inside the
// handle's parent (the handle area). The pointer maps onto the handle area, else the fill's parent, else the
// slider's own rectangle. A slider that is not interactable passes drags on to the nearest handler above
// it, so a progress bar inside a scroll view does not stop the view from scrolling.
class Slider : public Component,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
public:
    GameObject* fillRect = nullptr;
    GameObject* handleRect = nullptr;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    Event<float> onValueChanged;

    float MinValue() const { return _min; }
    void SetMinValue(float value);
    float MaxValue() const { return _max; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    // Clamped between the limits (and rounded for whole numbers); raises onValueChanged when it changes.
    // NaN is ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum; 0 when both limits are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    bool IsInteractable() const;
    // Places the fill and the handle; done on every change, public for a slider edited from outside.
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& e) override;
    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void SetFromPointer(Vec2 canvasPoint);
    GameObject& PointerArea() const;
    bool Reversed() const;
    int AxisIndex() const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _passingDrag = false;
};

}  // namespace tavrin
