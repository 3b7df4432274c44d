#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextEditBuffer.h"

namespace tavrin {

class GameObject;
class Image;
class Text;
class UiCanvas;
struct Time;

// A single-line text entry. A click focuses it and puts the caret at the nearest gap; while focused it takes
// the canvas's Text events and the Backspace, Delete, Left, Right, Home and End keys; Enter, Escape, a press
// anywhere outside it, disabling it or focusing another field end the edit (onEndEdit). The field owns its
// label's text (shown without rich text) and shows the placeholder object while the text is empty. The
// caret is a child object of the label, blinking on real time.
//
// Keyboard events reach every listener of the canvas, so other keyboard handling asks AnyFocused() and
// ignores keys while it is true; it stays true for the rest of the frame in which a key ended an edit, so
// the Enter that closes a field does not also reach the game.
class InputField : public Component, public IPointerClickHandler {
public:
    Text* textComponent = nullptr;
    GameObject* placeholder = nullptr;
    bool interactable = true;
    Color caretColor{0.15f, 0.15f, 0.15f, 1};
    float caretWidthUnits = 4;
    float caretBlinkSeconds = 0.5f;  // shown for this long, then hidden as long
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    static bool AnyFocused();
    static InputField* Focused() { return _focused; }

    const std::string& GetText() const { return _buffer.Text(); }
    // Filtered and cut to the limit; raises onValueChanged when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return _buffer.CharacterLimit(); }
    void SetCharacterLimit(int limit);  // 0: none
    int CaretPosition() const { return _buffer.Caret(); }
    void SetCaretPosition(int index);

    bool IsFocused() const { return _focused == this; }
    bool IsInteractable() const;
    void Focus();
    // Raises onEndEdit when the field was focused.
    void EndEdit();

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    UiCanvas* FindCanvas() const;
    void OnKeyboard(const InputEvent& e);
    void OnKey(KeyCode key);
    void OnPress(GameObject* target);
    void Edited(bool changed);
    void ShowText();
    void UpdateCaret();
    Image& EnsureCaret();
    void EndEditByKey();

    static inline InputField* _focused = nullptr;
    // The frame a key ended an edit in, to keep AnyFocused true until it is over.
    static inline const Time* _keyEndTime = nullptr;
    static inline uint64_t _keyEndFrame = 0;

    TextEditBuffer _buffer;
    ScopedConnection<const InputEvent&> _keyboard;
    ScopedConnection<GameObject*> _presses;
    GameObject* _caret = nullptr;
    Image* _caretImage = nullptr;
    double _blinkStartSeconds = 0;
};

}  // namespace tavrin
