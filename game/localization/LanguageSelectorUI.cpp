/*
 * Tracks the selected language button and hands its code to the localization service on Apply.
 * MarkButtons resets the selection to the service's current language, while SelectButton moves
 * only the highlight and leaves the checkmark where it is.
 */
#include "game/localization/LanguageSelectorUI.h"

#include "engine/ui/Button.h"
#include "game/localization/LangButtonUI.h"
#include "game/localization/LocalizationService.h"

namespace tavrin {

void LanguageSelectorUI::OnEnable() {
    MarkButtons();
    if (_applyButton) _applyClicked = ScopedConnection<>(_applyButton->onClick, [this] { Apply(); });
}

// The first-run panel is enabled before the first language is loaded; by Start it is.
void LanguageSelectorUI::Start() { MarkButtons(); }

void LanguageSelectorUI::OnDisable() { _applyClicked.Reset(); }

void LanguageSelectorUI::MarkButtons() {
    // Stays null when no button matches the current language, and Apply then switches nothing.
    _lastSelectedButton = nullptr;
    const bool known = _localizationService != nullptr;
    for (LangButtonUI* button : _langButtons) {
        if (!button) continue;
        const bool applied = known && button->languageCode == _localizationService->CurrentLanguage();
        button->ShowCheckmark(applied);
        button->ShowHighlight(applied);
        if (applied) _lastSelectedButton = button;
    }
}

void LanguageSelectorUI::SelectButton(LangButtonUI& button) {
    // Off before on, so clicking the selected button again leaves it highlighted.
    if (_lastSelectedButton) _lastSelectedButton->ShowHighlight(false);
    button.ShowHighlight(true);
    _lastSelectedButton = &button;
}

void LanguageSelectorUI::Apply() {
    const bool changes = _localizationService && _lastSelectedButton &&
                         _lastSelectedButton->languageCode != _localizationService->CurrentLanguage();
    if (changes) {
        _localizationService->SetLanguage(_lastSelectedButton->languageCode);
        // If the table could not be loaded, this moves the highlight back to the language still in
        // use.
        MarkButtons();
    }
    OnApplied.Invoke();
}

}  // namespace tavrin
