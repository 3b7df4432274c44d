/*
 * Passes clicks on the owner's Button to the parent selector and shows the marks that selector
 * asks for. Awake must find the button before OnEnable can connect to it, and OnDisable drops the
 * connection again.
 */
#include "game/localization/LangButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/localization/LanguageSelectorUI.h"

namespace tavrin {

void LangButtonUI::Awake() { _button = Owner().GetComponent<Button>(); }

void LangButtonUI::OnEnable() {
    if (_button) _clicked = ScopedConnection<>(_button->onClick, [this] { OnClick(); });
}

void LangButtonUI::OnDisable() { _clicked.Reset(); }

void LangButtonUI::OnClick() {
    if (_parentSelector) _parentSelector->SelectButton(*this);
}

void LangButtonUI::ShowCheckmark(bool shown) {
    if (checkmark) checkmark->SetActive(shown);
}

void LangButtonUI::ShowHighlight(bool shown) {
    if (highlight) highlight->SetActive(shown);
}

}  // namespace tavrin
