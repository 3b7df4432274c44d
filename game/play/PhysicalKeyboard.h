#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class UiCanvas;
struct InputEvent;

// Typing on a hardware keyboard: letters, Backspace and Enter reach play through the same static event
// as the on-screen keys. Put it on the play screen so it listens only while that screen is shown.
class PhysicalKeyboard final : public Component {
public:
    // app/ says when play may take keys (no popup covering it); unset means always.
    std::function<bool()> acceptsInput;

    void SetCanvas(UiCanvas* canvas);

    // The key a typed character stands for: A-Z and the Romanian capitals, lower case raised, the cedilla
    // S and T as their comma-below capitals; 0 for anything play ignores, digits included, since '0', '1'
    // and '2' are the keyboard's commands.
    static char16_t KeyForCharacter(char32_t character);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInput(const InputEvent& e);
    void OnText(const InputEvent& e);
    bool Accepting() const;
    static void Press(char16_t key);

    UiCanvas* _canvas = nullptr;
    ScopedConnection<const InputEvent&> _input;
};

}  // namespace tavrin
