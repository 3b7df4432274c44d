#pragma once
#include "engine/core/Component.h"

namespace tavrin {

// Added once to an object that tweens write to. When the object is destroyed its tweens stop before
// its memory goes, so no setter ever writes into a freed object.
class TweenLink final : public Component {
public:
    explicit TweenLink(GameObject& object) : _object(&object) {}
    ~TweenLink() override;

protected:
    void OnDestroy() override;

private:
    void Drop();
    const GameObject* _object;
};

}  // namespace tavrin
