#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCaret.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayout.h"

namespace tavrin {
namespace {
bool IsWithin(const GameObject* target, const GameObject& root) {
    for (const GameObject* o = target; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}
}  // namespace

bool InputField::AnyFocused() {
    return _focused || (_keyEndTime && _keyEndTime->frameCount == _keyEndFrame);
}

bool InputField::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

void InputField::SetText(std::string_view text) {
    if (!_buffer.Assign(text)) return;
    ShowText();
    onValueChanged.Invoke(_buffer.Text());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (_buffer.Assign(text)) ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    const std::string before = _buffer.Text();
    _buffer.SetCharacterLimit(limit);
    if (_buffer.Text() == before) return;
    ShowText();
    onValueChanged.Invoke(_buffer.Text());
}

void InputField::SetCaretPosition(int index) {
    _buffer.SetCaret(index);
    _blinkStartSeconds = GetTime().realtimeSinceStartup;
}

UiCanvas* InputField::FindCanvas() const {
    for (GameObject* o = &Owner(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<UiCanvas>()) return canvas;
    return nullptr;
}

void InputField::OnEnable() {
    if (UiCanvas* canvas = FindCanvas()) {
        _keyboard = {canvas->onKeyboardInput, [this](const InputEvent& e) { OnKeyboard(e); }};
        _presses = {canvas->onPointerPressed, [this](GameObject* target) { OnPress(target); }};
    }
    ShowText();
}

void InputField::OnDisable() {
    EndEdit();
    _keyboard.Reset();
    _presses.Reset();
    if (_caret) _caret->SetActive(false);
}

void InputField::OnDestroy() {
    if (_focused == this) _focused = nullptr;
    if (_keyEndTime == &GetTime()) _keyEndTime = nullptr;  // the scene may go with us
}

void InputField::Focus() {
    if (IsFocused() || !IsInteractable()) return;
    if (_focused) _focused->EndEdit();
    _focused = this;
    _blinkStartSeconds = GetTime().realtimeSinceStartup;
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    _focused = nullptr;
    if (_caret) _caret->SetActive(false);
    onEndEdit.Invoke(_buffer.Text());
}

void InputField::EndEditByKey() {
    _keyEndTime = &GetTime();
    _keyEndFrame = _keyEndTime->frameCount;
    EndEdit();
}

void InputField::OnPointerClick(const PointerEventData& e) {
    if (!IsInteractable()) return;
    Focus();
    if (!textComponent || !IsFocused()) return;
    const GameObject& label = textComponent->Owner();
    const Placement placement = WorldPlacement(label);
    Vec2 local;
    if (PivotLocalToCanvas(placement, label.rect.pivot).TryInvertPoint(e.position, local))
        SetCaretPosition(CaretIndexAt(*textComponent, local.x));
}

void InputField::OnPress(GameObject* target) {
    if (IsFocused() && !IsWithin(target, Owner())) EndEdit();
}

void InputField::OnKeyboard(const InputEvent& e) {
    if (!IsFocused()) return;
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    _blinkStartSeconds = GetTime().realtimeSinceStartup;
    if (e.type == InputEvent::Type::Text) Edited(_buffer.Insert(e.text));
    else if (e.type == InputEvent::Type::Key) OnKey(e.key);
}

void InputField::OnKey(KeyCode key) {
    switch (key) {
        case KeyCode::Backspace: Edited(_buffer.Backspace()); break;
        case KeyCode::Delete: Edited(_buffer.Delete()); break;
        case KeyCode::Left: _buffer.MoveLeft(); break;
        case KeyCode::Right: _buffer.MoveRight(); break;
        case KeyCode::Home: _buffer.Home(); break;
        case KeyCode::End: _buffer.End(); break;
        case KeyCode::Enter:
        case KeyCode::Escape: EndEditByKey(); break;
        default: break;
    }
}

void InputField::Edited(bool changed) {
    if (!changed) return;
    ShowText();
    onValueChanged.Invoke(_buffer.Text());
}

void InputField::ShowText() {
    if (textComponent) {
        textComponent->SetRichText(false);  // typed '<' stays a character
        textComponent->SetText(_buffer.Text());
    }
    if (placeholder) placeholder->SetActive(_buffer.Length() == 0);
}

void InputField::LateUpdate() {
    if (IsFocused() && textComponent) UpdateCaret();
    else if (_caret) _caret->SetActive(false);
}

Image& InputField::EnsureCaret() {
    GameObject& label = textComponent->Owner();
    if (!_caret) {
        _caret = &label.CreateChild("Caret");
        _caretImage = &_caret->AddComponent<Image>();
        _caretImage->raycastTarget = false;
    } else if (_caret->Parent() != &label) {
        _caret->SetParent(&label);
    }
    return *_caretImage;
}

void InputField::UpdateCaret() {
    Image& image = EnsureCaret();
    const Rect r = CaretRectAt(*textComponent, _buffer.Caret(), caretWidthUnits);
    RectTransform& rect = _caret->rect;
    rect.anchorMin = rect.anchorMax = textComponent->Owner().rect.pivot;  // pivot-local coordinates
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    rect.sizeDelta = {r.width, r.height};
    image.SetColor(caretColor);
    const double since = GetTime().realtimeSinceStartup - _blinkStartSeconds;
    const double period = caretBlinkSeconds > 0 ? caretBlinkSeconds : 0.5;
    image.SetRendererAlpha(std::fmod(since, 2 * period) < period ? 1.0f : 0.0f);
    _caret->SetActive(true);
}

}  // namespace tavrin
