#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Graphic;
class Text;

// The blinking bar after the last letter of the current row. It lives as a child of the label it follows,
// anchored at the label's pivot, so the laid-out characters' x is directly its local x.
class Caret final : public Component {
public:
    Graphic* caretRenderer = nullptr;
    float blinkInterval = 0.4f;
    Text* targetText = nullptr;
    bool visible = true;
    float t = 0;

    void SetTargetText(Text* label);
    // Hides the caret and stops the blinking until it is enabled again.
    void Pause();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTextChanged(Text* label);
    void UpdateCaretPosition();
    void Show(bool show);

    ScopedConnection<Text*> _textChanged;
    bool _paused = false;
};

}  // namespace tavrin
