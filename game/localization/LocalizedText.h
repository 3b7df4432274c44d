#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Text;

// A label that shows the text of its key in the current language. It rewrites itself only when the
// language index moved since its last write, so enabling it again in the same language costs nothing.
class LocalizedText : public Component {
public:
    std::string key;

    // For labels made after the scene started: writes the new key's text at once when enabled.
    void SetKey(std::string newKey);
    void Refresh();

protected:
    void Awake() override;
    void Rewrite();
    void OnEnable() override;
    void OnDisable() override;
    virtual std::string Compose() const;

private:
    Text* _text = nullptr;
    int32_t _currentLangIndex = -1;
    ScopedConnection<> _languageChanged;
};

// The same with fixed arguments for the key's "{0}", "{1}", ... placeholders.
class LocalizedTextWithArgs final : public LocalizedText {
public:
    std::vector<std::string> arguments;

    void SetArguments(std::vector<std::string> newArguments);

protected:
    std::string Compose() const override;
};

}  // namespace tavrin
