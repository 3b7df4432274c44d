#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiLayout.h"

namespace tavrin {

class CanvasGroup;
class Graphic;

// The root of a widget tree on the 1080 x 1920 reference canvas.
//
// Frame order: early in the frame (Update at order -900, before the game's components) it routes the
// pointer events queued since the last frame to the objects under them, laying the tree out first so
// hits match what was last shown. After Scene::Frame, the app calls BuildDrawList, so the list reflects
// every update, routine, tween and late update of the frame. Children draw after their parent in sibling
// order; inactive objects are neither drawn nor hit. A canvas below this one draws its own subtree.
class UiCanvas : public UiBehaviour {
public:
    UiCanvas();
    Role UiRole() const override { return Role::Canvas; }

    int ExecutionOrder() const override { return -900; }

    // The queue is consumed (routed, then cleared) every frame. Null stops input.
    void SetInput(InputQueue* input) { _input = input; }
    // Key and text events, in arrival order; pointer events go to handlers instead.
    Event<const InputEvent&> onKeyboardInput;
    // After each press is routed, with the top-most target under it (null over nothing): focus owners such
    // as text fields let go when the press lands elsewhere.
    Event<GameObject*> onPointerPressed;

    void BuildDrawList();
    const DrawList& GetDrawList() const { return _drawList; }

    // Top-most raycast target under a screen point (input coordinates: top-left origin, y down), whether or
    // not its groups accept input; null over nothing.
    GameObject* TargetAt(Vec2 screenPoint);
    // Centre of an object in input coordinates, for scripts that tap objects by path.
    static Vec2 ScreenPointOf(const GameObject& object);
    // Whether an object is alive in this canvas's tree (it may be inactive).
    bool Contains(const GameObject* object) const;

    float DragThresholdUnits() const { return _router.dragThresholdUnits; }
    void SetDragThresholdUnits(float units) { _router.dragThresholdUnits = units; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Node {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        Placement placement;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;  // canvas units, y up
    };

    void Layout();
    void Visit(GameObject& object, const Node& parent, bool isRoot);
    // False when the object starts a canvas of its own.
    bool ReadComponents(GameObject& object, Node& node, bool isRoot) const;
    static void ApplyGroup(const CanvasGroup& group, Node& node);
    static void ApplyMask(Node& node);
    PointerHit Raycast(Vec2 canvasPoint);
    void Route(const InputEvent& e);
    void Press(int pointerId, Vec2 canvasPoint);
    void Emit(const Node& node);

    std::vector<Node> _nodes;
    DrawList _drawList;
    InputQueue* _input = nullptr;
    PointerRouter _router;
    bool _emitting = false;  // dirty callbacks run while the nodes are walked; they must not re-layout
};

}  // namespace tavrin
