/*
 * Maintains the object tree and turns changes in it into component activation. An object is
 * effectively active when it and its whole parent chain are switched on and not destroyed;
 * switching or moving it compares that state and walks the subtree through the scene if needed.
 * Before the scene has started, changes are just recorded. Destruction here marks objects and
 * notifies the scene, but frees nothing.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace tavrin {

// Records the parent without entering this object in its child list; the creator has to do that.
GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : _scene(scene), _name(std::move(name)), _parent(parent) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    if (!_parent) return _name;
    return _parent->Path() + "/" + _name;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf || o->_destroyed) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    // Under an inactive parent the effective state can't change, so only the switch is stored.
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    if (parentActive && _scene.Started()) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool becameActive) {
    // Components may add children or components while we walk, so walk by index.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (becameActive) _scene.Activate(c);
        else _scene.Deactivate(c);
        // A callback may have destroyed this object, in which case the rest of the subtree must
        // not be walked.
        if (_destroyed) return;
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        GameObject& child = *_children[i];
        // A child switched off by itself was inactive before and stays so, hence no call for its
        // subtree.
        if (child._activeSelf && !child._destroyed) child.PropagateActivation(becameActive);
    }
}

GameObject& GameObject::CreateChild(std::string name) { return _scene.CreateObject(std::move(name), this); }

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    auto& from = _parent ? _parent->_children : _scene._roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object in the
    // middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    const bool wasActive = ActiveInHierarchy();
    _parent = parent;
    (parent ? parent->_children : _scene._roots).push_back(std::move(self));
    const bool nowActive = ActiveInHierarchy();
    // Moving between two active parents, or two inactive ones, triggers no callbacks.
    if (wasActive != nowActive && _scene.Started()) {
        _activeSelf = true;
        PropagateActivation(nowActive);
    }
}

int GameObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene._roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& list = _parent ? _parent->_children : _scene._roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Shifts the later siblings down by one and keeps their order: moving B in A B C D gives A C D
    // B.
    std::rotate(it, it + 1, list.end());
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name && !child->_destroyed) return child.get();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    // Comes last, so the component has its owner and is in the list when its callbacks run.
    if (_scene.Started() && ActiveInHierarchy()) _scene.Activate(c);
}

void GameObject::MarkDestroyed() {
    if (_destroyed) return;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->MarkDestroyed();
    for (size_t i = 0; i < _components.size(); ++i) _scene.DestroyComponent(*_components[i]);
    // Set after the children and components are dealt with, so this object does not yet count as
    // destroyed while the scene handles its components.
    _destroyed = true;
}

}  // namespace tavrin
