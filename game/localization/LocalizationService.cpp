/*
 * Loads a language's CSV table, looks texts up in it and fills their placeholders. Init claims the
 * shared instance, chooses a code when the record has none and goes through SetLanguage, which
 * replaces code, index and table before it notifies listeners, so their lookups already see the
 * new language.
 */
#include "game/localization/LocalizationService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/MiniCsv.h"
#include "game/services/AnalyticsService.h"

namespace tavrin {

void LocalizationService::Init(SaveData& data) {
    if (I && I != this) {
        GetScene().Destroy(Owner());
        return;
    }
    I = this;
    _data = &data;
    if (data.languageCode.empty()) {
        data.languageCode = GetSystemLanguageCode();
        if (_panelLanguageSelectorUI) _panelLanguageSelectorUI->SetActive(true);
    }
    SetLanguage(std::string(data.languageCode));  // a copy: SetLanguage writes languageCode
}

void LocalizationService::SetLanguage(std::string_view langCode) {
    // The view may point into text that is overwritten below, such as CurrentLanguage().
    std::string code(langCode);
    const std::optional<std::string> csv = Resources::LoadText(std::string(ResourceFolder) + code);
    if (!csv) {
        Log::Warning("Localization file not found: " + code);
        return;
    }
    _currentLang = code;
    if (_data) _data->languageCode = code;
    // Searches for _currentLang, so it has to follow that assignment; labels compare the index
    // when the event arrives.
    selectedLanguageIndex = GetLanguageIndex();
    ReplaceTable(*csv);
    MarkSaveDirty();
    AnalyticsService::SetUserLanguage(code);
    OnLanguageChanged.Invoke();
}

void LocalizationService::ReplaceTable(std::string_view csv) {
    auto parsed = MiniCsv::Deserialize(csv);
    Table fresh;
    // merge would skip keys already present, but fresh starts empty, so every entry moves over.
    fresh.merge(parsed);  // moves the nodes, no copies of the texts
    _table.swap(fresh);
}

std::string LocalizationService::Get(std::string_view key) const {
    if (auto it = _table.find(key); it != _table.end()) return it->second;
    std::string missing = "#";
    missing += key;
    return missing;
}

std::string LocalizationService::Get(std::string_view key, std::span<const std::string> args) const {
    auto it = _table.find(key);
    // Skips formatting, so braces in a missing key come out as written.
    if (it == _table.end()) return Get(key);
    return FormatComposite(it->second, args);
}

std::string LocalizationService::Get(std::string_view key, std::initializer_list<std::string> args) const {
    return Get(key, std::span<const std::string>(args.begin(), args.size()));
}

std::string LocalizationService::GetSystemLanguageCode() const {
    // Any code other than exactly "ro", or no language source at all, gives "en".
    return _systemLanguage && _systemLanguage->LanguageCode() == "ro" ? "ro" : "en";
}

int32_t LocalizationService::GetLanguageIndex() const {
    if (!_data) return -1;
    const auto& languages = _data->languagesProgress;
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].languageCode == _currentLang) return static_cast<int32_t>(i);
    return -1;
}

void LocalizationService::MarkSaveDirty() {
    if (SaveManager::I) SaveManager::I->MarkDirty();
}

void LocalizationService::OnDestroy() {
    // A duplicate that Init destroyed must leave the shared instance and index alone.
    if (I != this) return;
    I = nullptr;
    selectedLanguageIndex = 0;  // a new scene starts as a new process would
}

}  // namespace tavrin
