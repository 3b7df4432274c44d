/*
 * Routes queued input to the objects under the pointer and resolves the tree into a flat list for
 * that purpose. Layout walks depth first, and each node inherits alpha, clip and interaction flags
 * from its parent. Raycast reads the list from the back, so a child is hit before its parent and a
 * later sibling before an earlier one. The list holds raw object pointers, so it has to be rebuilt
 * after the tree changes and before it is read.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace tavrin {
namespace {
bool ContainsIn(const GameObject& root, const GameObject* target) {
    if (&root == target) return true;
    for (const auto& child : root.Children())
        if (ContainsIn(*child, target)) return true;
    return false;
}

bool Hits(const Placement& p, Vec2 canvasPoint) {
    Vec2 local;
    // When the point cannot be inverted, local is not read and the object is not hit.
    return p.toCanvas.TryInvertPoint(canvasPoint, local) && p.rect.Contains(local);
}
}  // namespace

// Membership is checked by address first: a remembered object may already be freed.
UiCanvas::UiCanvas() : _router([this](const GameObject* o) { return Contains(o) && !o->IsDestroyed(); }) {}

bool UiCanvas::Contains(const GameObject* object) const { return object && ContainsIn(Owner(), object); }

void UiCanvas::Update() {
    if (!_input) return;
    auto& events = _input->Events();
    // The size is read again on each pass, so events added to this list during routing are still
    // handled before Clear.
    for (size_t i = 0; i < events.size(); ++i) Route(events[i]);
    _input->Clear();
}

void UiCanvas::OnDisable() { _router.CancelAll(); }

void UiCanvas::Route(const InputEvent& e) {
    const Vec2 p = ScreenToCanvas(e.position);
    switch (e.type) {
        case InputEvent::Type::PointerDown: Press(e.pointerId, p); break;
        case InputEvent::Type::PointerMove: _router.Move(e.pointerId, p); break;
        // An earlier event of the same update may have changed the tree, so the layout is
        // refreshed before the raycast. Moves pass no hit and skip that cost.
        case InputEvent::Type::PointerUp: Layout(); _router.Up(e.pointerId, p, Raycast(p)); break;
        case InputEvent::Type::Scroll: Layout(); _router.Scroll(p, e.scrollY, Raycast(p)); break;
        case InputEvent::Type::Key:
        case InputEvent::Type::Text: onKeyboardInput.Invoke(e); break;
    }
}

void UiCanvas::Press(int pointerId, Vec2 p) {
    Layout();
    const PointerHit hit = Raycast(p);
    _router.Down(pointerId, p, hit);
    onPointerPressed.Invoke(hit.object);
}

void UiCanvas::Layout() {
    _nodes.clear();
    Node root;
    root.placement = CanvasRootPlacement();
    Visit(Owner(), root, true);
}

void UiCanvas::ApplyGroup(const CanvasGroup& group, Node& node) {
    // node still holds the inherited values here. Alpha 0.5 under an inherited 0.5 gives 0.25, or
    // 0.5 when parent groups are ignored.
    node.alpha = group.ignoreParentGroups ? group.alpha : node.alpha * group.alpha;
    node.interactable = group.interactable && (node.interactable || group.ignoreParentGroups);
    node.blocksRaycasts = group.blocksRaycasts && (node.blocksRaycasts || group.ignoreParentGroups);
}

void UiCanvas::ApplyMask(Node& node) {
    const Rect bounds = CanvasBounds(node.placement.toCanvas, node.placement.rect);
    // The clipped flag marks whether a clip exists yet; without it the first mask would be
    // intersected with a default rectangle. The mask applies to its own object too, and reaches
    // descendants through the copied node.
    node.clip = node.clipped ? Intersect(node.clip, bounds) : bounds;
    node.clipped = true;
}

bool UiCanvas::ReadComponents(GameObject& object, Node& node, bool isRoot) const {
    // Inactive or disabled components are passed over. The casts below rely on UiRole matching the
    // component's real type.
    for (const auto& c : object.Components()) {
        auto* ui = dynamic_cast<UiBehaviour*>(c.get());
        if (!ui || !ui->IsActiveAndEnabled()) continue;
        switch (ui->UiRole()) {
            case Role::Canvas:
                // An enabled canvas below the root ends the visit there, so neither its object nor
                // anything under it gets a node in this list.
                if (!isRoot) return false;
                break;
            case Role::Graphic:
                // The first enabled graphic on an object wins; later ones are ignored.
                if (!node.graphic) node.graphic = static_cast<Graphic*>(ui);
                break;
            case Role::Group: ApplyGroup(*static_cast<CanvasGroup*>(ui), node); break;
            case Role::Mask: ApplyMask(node); break;
        }
    }
    return true;
}

void UiCanvas::Visit(GameObject& object, const Node& parent, bool isRoot) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // Copying the parent hands its state down while keeping siblings apart: a mask or group on one
    // leaves the next untouched.
    Node node = parent;
    node.object = &object;
    node.graphic = nullptr;
    if (!isRoot) node.placement = PlaceChild(parent.placement, object);
    if (!ReadComponents(object, node, isRoot)) return;
    _nodes.push_back(node);
    for (size_t i = 0; i < object.Children().size(); ++i) Visit(*object.Children()[i], node, false);
}

PointerHit UiCanvas::Raycast(Vec2 p) {
    for (size_t i = _nodes.size(); i-- > 0;) {
        const Node& n = _nodes[i];
        if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts) continue;
        if (n.clipped && !n.clip.Contains(p)) continue;
        // An object that is not interactable still takes the hit and shields what lies beneath;
        // the flag tells the router about it. With blocksRaycasts off, the search goes on below
        // instead.
        if (Hits(n.placement, p)) return {n.object, n.interactable};
    }
    return {};
}

GameObject* UiCanvas::TargetAt(Vec2 screenPoint) {
    // Layout clears _nodes, so while _emitting is set the existing list is read as it stands.
    if (!_emitting) Layout();
    return Raycast(ScreenToCanvas(screenPoint)).object;
}

Vec2 UiCanvas::ScreenPointOf(const GameObject& object) {
    // Computed from the object itself rather than from _nodes, so no layout is needed first.
    const Placement p = WorldPlacement(object);
    const Vec2 centre{p.rect.x + p.rect.width * 0.5f, p.rect.y + p.rect.height * 0.5f};
    return CanvasToScreen(p.toCanvas.Apply(centre));
}

}  // namespace tavrin
