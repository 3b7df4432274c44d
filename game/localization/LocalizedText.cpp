#include "game/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationService.h"

namespace tavrin {

void LocalizedText::Awake() { _text = Owner().GetComponent<Text>(); }

void LocalizedText::OnEnable() {
    if (LocalizationService* service = LocalizationService::I)
        _languageChanged = ScopedConnection<>(service->OnLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() { _languageChanged.Reset(); }

void LocalizedText::Refresh() {
    if (!LocalizationService::I || _currentLangIndex == LocalizationService::selectedLanguageIndex) return;
    _currentLangIndex = LocalizationService::selectedLanguageIndex;
    if (_text) _text->SetText(Compose());
}

std::string LocalizedText::Compose() const { return LocalizationService::I->Get(key); }

std::string LocalizedTextWithArgs::Compose() const { return LocalizationService::I->Get(key, arguments); }

}  // namespace tavrin
