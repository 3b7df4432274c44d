#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/locale/SystemLanguage.h"

namespace tavrin {

class GameObject;
struct SaveData;

// Holds the string table of the current language ("Localization/<code>"), stores the chosen code in the
// save record and tells listeners when the language changed. The first run picks the language from the
// device and opens the language panel so the player can confirm it.
class LocalizationService final : public Component {
public:
    static constexpr std::string_view ResourceFolder = "Localization/";

    static inline LocalizationService* I = nullptr;
    // Position of the current code in the save's languagesProgress, -1 when absent; labels compare it with
    // the index they were last written in.
    static inline int32_t selectedLanguageIndex = 0;

    Event<> OnLanguageChanged;

    // app/ sets these before the scene starts.
    void SetLanguagePanel(GameObject* panel) { _panelLanguageSelectorUI = panel; }
    void SetSystemLanguage(SystemLanguage* language) { _systemLanguage = language; }

    // Called once by the start-up; a second instance destroys its own object and the first stays.
    void Init(SaveData& data);

    const std::string& CurrentLanguage() const { return _currentLang; }
    // Reloads and notifies even for the current code; a code without a table is logged and changes nothing.
    void SetLanguage(std::string_view langCode);

    // The key's text, else "#" followed by the key.
    std::string Get(std::string_view key) const;
    // "{0}", "{1}", ... of the text filled with the arguments; a missing key gives "#key" unchanged.
    std::string Get(std::string_view key, std::span<const std::string> args) const;
    std::string Get(std::string_view key, std::initializer_list<std::string> args) const;

protected:
    void OnDestroy() override;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    std::string GetSystemLanguageCode() const;
    int32_t GetLanguageIndex() const;
    void ReplaceTable(std::string_view csv);
    static void MarkSaveDirty();

    GameObject* _panelLanguageSelectorUI = nullptr;
    Table _table;
    std::string _currentLang;
    SaveData* _data = nullptr;
    EnvironmentSystemLanguage _environmentLanguage;
    SystemLanguage* _systemLanguage = &_environmentLanguage;
};

}  // namespace tavrin
