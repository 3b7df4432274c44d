/*
 * Blinks a bar and keeps it behind the last laid-out character of a label. Update flips it on a
 * timer; a change of the followed label moves it and restarts that timer. The subscription is held
 * from OnEnable to OnDisable.
 */
#include "game/play/Caret.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace tavrin {
namespace {
// Sums of 1/60 s steps land a hair short of a boundary they have reached.
constexpr double TimeEpsilon = 1e-6;
}  // namespace

void Caret::OnEnable() {
    _paused = false;
    _textChanged = ScopedConnection<Text*>(Text::OnAnyTextChanged, [this](Text* label) { OnTextChanged(label); });
}

void Caret::OnDisable() { _textChanged.Reset(); }

void Caret::Update() {
    if (_paused) return;
    t += static_cast<float>(GetTime().deltaTime);
    if (t + TimeEpsilon < blinkInterval) return;
    // Dropping the overshoot means one long frame flips the bar once, not several times to catch
    // up.
    t = 0;
    Show(!visible);
}

void Caret::SetTargetText(Text* label) {
    targetText = label;
    // Parented before placing, since the x written next is local to the label.
    if (label) Owner().SetParent(&label->Owner());
    UpdateCaretPosition();
}

void Caret::Pause() {
    _paused = true;
    if (caretRenderer) caretRenderer->SetRendererAlpha(0);
}

void Caret::OnTextChanged(Text* label) {
    if (label && label == targetText) UpdateCaretPosition();
}

void Caret::UpdateCaretPosition() {
    if (!targetText) return;
    const TextInfo& info = targetText->GetTextInfo();
    if (info.characterCount < 1) return;
    const float x = info.characterInfo[static_cast<size_t>(info.characterCount) - 1].topRight.x;
    Owner().transform.localPosition = {x, 0, 0};
    // A fresh interval keeps the bar solid right after a letter is typed.
    t = 0;
    Show(true);
}

void Caret::Show(bool show) {
    visible = show;
    if (caretRenderer) caretRenderer->SetRendererAlpha(show ? 1.0f : 0.0f);
}

}  // namespace tavrin
