#include "game/localization/LocalizedText.h"

#include <utility>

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
    // Before the first table loads there is nothing to show; writing now would record the index the first
    // language is about to get, and the label would keep "#key" after it loads (the first-run panel).
    if (LocalizationService::I->CurrentLanguage().empty()) return;
    _currentLangIndex = LocalizationService::selectedLanguageIndex;
    if (_text) _text->SetText(Compose());
}

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    Rewrite();
}

void LocalizedText::Rewrite() {
    _currentLangIndex = -1;
    if (IsActiveAndEnabled()) Refresh();
}

std::string LocalizedText::Compose() const { return LocalizationService::I->Get(key); }

std::string LocalizedTextWithArgs::Compose() const { return LocalizationService::I->Get(key, arguments); }

void LocalizedTextWithArgs::SetArguments(std::vector<std::string> newArguments) {
    arguments = std::move(newArguments);
    Rewrite();
}

}  // namespace tavrin
