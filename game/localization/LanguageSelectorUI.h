#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Button;
class LangButtonUI;
class LocalizationService;

// The language screen: marks the applied language, lets the player select another and applies it.
class LanguageSelectorUI final : public Component {
public:
    // Raised after every press of the apply control, whether or not the language changed, so that the
    // panel can close without unhooking the apply handler while the click is still being delivered.
    Event<> OnApplied;

    // app/ sets these before the scene starts.
    void SetLocalizationService(LocalizationService* service) { _localizationService = service; }
    void SetLanguageButtons(std::vector<LangButtonUI*> buttons) { _langButtons = std::move(buttons); }
    void SetApplyButton(Button* button) { _applyButton = button; }

    void SelectButton(LangButtonUI& button);
    // Switches to the selected language when it differs from the current one.
    void Apply();
    LangButtonUI* SelectedButton() const { return _lastSelectedButton; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void MarkButtons();

    LocalizationService* _localizationService = nullptr;
    std::vector<LangButtonUI*> _langButtons;
    Button* _applyButton = nullptr;
    LangButtonUI* _lastSelectedButton = nullptr;
    ScopedConnection<> _applyClicked;
};

}  // namespace tavrin
