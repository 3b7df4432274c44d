#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Button;
class GameObject;
class LanguageSelectorUI;

// One language on the language screen. A click on the Button of the same object selects it in its
// selector; the checkmark marks the applied language, the highlight the selected one.
class LangButtonUI final : public Component {
public:
    std::string languageCode;
    GameObject* checkmark = nullptr;
    GameObject* highlight = nullptr;

    void SetParentSelector(LanguageSelectorUI* selector) { _parentSelector = selector; }
    void OnClick();
    void ShowCheckmark(bool shown);
    void ShowHighlight(bool shown);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LanguageSelectorUI* _parentSelector = nullptr;
    Button* _button = nullptr;
    ScopedConnection<> _clicked;
};

}  // namespace tavrin
