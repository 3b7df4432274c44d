#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class LevelManager;
class Text;

// The home screen's level number; redrawn when shown and on each language change while shown.
class LevelWidgetUI final : public Component {
public:
    void SetLevelManager(LevelManager* levelManager) { _levelManagerService = levelManager; }
    void SetLevelNumberText(Text* text) { _txtLevelNumber = text; }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LevelManager* _levelManagerService = nullptr;
    Text* _txtLevelNumber = nullptr;
    ScopedConnection<> _languageChanged;
};

}  // namespace tavrin
