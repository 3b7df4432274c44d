#pragma once
#include <array>
#include <functional>

#include "engine/ui/PointerEvents.h"

namespace tavrin {

// What lies under the pointer: the top-most raycast target, and whether its canvas groups let it take input.
struct PointerHit {
    GameObject* object = nullptr;
    bool accepted = false;
};

// Turns raw pointer events plus hit results into handler calls: press, release, click, drag, scroll.
// Objects remembered between events are checked with isAlive before they are touched again.
class PointerRouter {
public:
    explicit PointerRouter(std::function<bool(const GameObject*)> isAlive) : _isAlive(std::move(isAlive)) {}

    float dragThresholdUnits = 20;

    void Down(int pointerId, Vec2 position, PointerHit hit);
    void Move(int pointerId, Vec2 position);
    void Up(int pointerId, Vec2 position, PointerHit hit);
    void Scroll(Vec2 position, float scrollY, PointerHit hit);
    // Forgets every pressed pointer without sending anything (the canvas went away).
    void CancelAll();
    bool IsPressed(int pointerId) const;

private:
    static constexpr size_t MaxPointers = 10;
    struct PointerState {
        bool active = false;
        int id = 0;
        Vec2 press, last;
        GameObject* pressObject = nullptr;
        GameObject* upObject = nullptr;
        GameObject* clickObject = nullptr;
        GameObject* dragObject = nullptr;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    PointerState* Find(int pointerId);
    PointerState* Claim(int pointerId);
    PointerEventData EventFor(const PointerState& s, Vec2 position) const;
    GameObject* Alive(GameObject* o) const { return o && _isAlive(o) ? o : nullptr; }
    void BeginDrag(PointerState& s, const PointerEventData& e);

    std::function<bool(const GameObject*)> _isAlive;
    std::array<PointerState, MaxPointers> _pointers{};
};

}  // namespace tavrin
