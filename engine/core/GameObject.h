/*
 * Defines the scene's tree node, which owns its children and components and carries their
 * placement. Components are added and looked up by type through templates, while the scene creates
 * objects and drives activation. Destroyed entries can remain in the lists for a while, so lookups
 * test the destroyed flag and callers walking the lists themselves need to do the same.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tavrin {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name, GameObject* parent);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return _scene; }
    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    // "Root/Child/Grandchild"
    std::string Path() const;

    Transform transform;
    RectTransform rect;

    bool ActiveSelf() const { return _activeSelf; }
    // Also false when an ancestor is switched off or destroyed, even if ActiveSelf is true.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    GameObject& CreateChild(std::string name);
    // Moves this object under another parent (or to the root when null), keeping its local values.
    void SetParent(GameObject* parent);
    int SiblingIndex() const;
    void SetAsLastSibling();
    GameObject* FindChild(std::string_view name) const;

    // In a started scene with this object active, activation happens inside this call, before the
    // caller can set anything on the returned reference. The reference survives growth of the
    // list, since the component lives on the heap.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // Returns the first live match in the order added; the dynamic cast lets T be a base class or
    // interface too.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }

    // Searches depth first, starting with this object, and does not look at whether objects are
    // active.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool becameActive);
    void MarkDestroyed();

    // A reference, so an object stays with one scene for life.
    Scene& _scene;
    std::string _name;
    GameObject* _parent;
    // The object's own switch, kept while a parent is inactive so that it applies again when the
    // parent returns.
    bool _activeSelf = true;
    bool _destroyed = false;
    // Declared before the components, so when the object is freed its components go first and its
    // children after them.
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace tavrin
