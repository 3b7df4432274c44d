#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace tavrin {

class Button;
class GameObject;
class TooltipPopup;

// Keeps a button shut until its feature unlocks. A click while shut still arrives here (the button
// itself ignores it) and names the level that opens it.
class LockableButton final : public Component, public IPointerClickHandler {
public:
    std::string featureId;
    Button* button = nullptr;
    GameObject* lockOverlay = nullptr;  // optional
    TooltipPopup* lockedTooltip = nullptr;
    Vec2 targetPosition;  // anchored position of the tooltip

    void Refresh();
    bool IsLocked() const;

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScopedConnection<> _unlocksChanged;
};

}  // namespace tavrin
