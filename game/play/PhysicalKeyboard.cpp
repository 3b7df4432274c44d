#include "game/play/PhysicalKeyboard.h"

#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/Utf8.h"
#include "game/play/KeyButton.h"
#include "game/play/RowBuffer.h"

namespace tavrin {
namespace {

// Romanian letters with marks, and the capital that play types. Older layouts still type S and T with a
// cedilla (U+015E/F, U+0162/3); the words are written with the comma below, so those stand for it here.
constexpr char32_t RomanianLetters[][2] = {
    {0x0103, 0x0102}, {0x00E2, 0x00C2}, {0x00EE, 0x00CE}, {0x0219, 0x0218}, {0x021B, 0x021A},
    {0x015E, 0x0218}, {0x015F, 0x0218}, {0x0162, 0x021A}, {0x0163, 0x021A},
};

}  // namespace

void PhysicalKeyboard::SetCanvas(UiCanvas* canvas) {
    _canvas = canvas;
    if (IsActiveAndEnabled()) OnEnable();
}

void PhysicalKeyboard::OnEnable() {
    _input.Reset();
    if (_canvas)
        _input = ScopedConnection<const InputEvent&>(_canvas->onKeyboardInput,
                                                     [this](const InputEvent& e) { OnInput(e); });
}

void PhysicalKeyboard::OnDisable() { _input.Reset(); }

char16_t PhysicalKeyboard::KeyForCharacter(char32_t character) {
    if (character >= U'A' && character <= U'Z') return static_cast<char16_t>(character);
    if (character >= U'a' && character <= U'z') return static_cast<char16_t>(character - U'a' + U'A');
    for (const auto& pair : RomanianLetters)
        if (character == pair[0] || character == pair[1]) return static_cast<char16_t>(pair[1]);
    return 0;
}

void PhysicalKeyboard::OnInput(const InputEvent& e) {
    if (!Accepting()) return;
    if (e.type == InputEvent::Type::Text) return OnText(e);
    if (e.type != InputEvent::Type::Key) return;
    if (e.key == KeyCode::Backspace) Press(RowBuffer::KeyDelete);
    if (e.key == KeyCode::Enter) Press(RowBuffer::KeySubmit);
}

void PhysicalKeyboard::OnText(const InputEvent& e) {
    for (size_t pos = 0; pos < e.text.size();)
        if (char16_t key = KeyForCharacter(DecodeUtf8(e.text, pos))) Press(key);
}

// A focused text field owns the keys; the letters typed into it are not play's.
bool PhysicalKeyboard::Accepting() const {
    return !InputField::AnyFocused() && (!acceptsInput || acceptsInput());
}

void PhysicalKeyboard::Press(char16_t key) {
    if (KeyButton::onKeyPressed.HasListeners()) KeyButton::onKeyPressed.Invoke(key);
}

}  // namespace tavrin
