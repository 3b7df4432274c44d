#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/RecyclingListView.h"

namespace tavrin {

class Button;
class Graphic;
class Image;
class LevelManager;
class Text;

// One row of the level select list; the list rebinds it to another level as it scrolls.
class RecyclingListViewItem final : public Component, public IRecyclingListItem {
public:
    static constexpr Color lockedColor = Color::FromBytes(254, 245, 231, 153);
    static constexpr Color unlockedColor = Color::FromBytes(80, 177, 255, 255);
    static constexpr Color currentColor = Color::FromBytes(50, 150, 255, 255);

    Button* button = nullptr;
    Text* levelText = nullptr;
    Image* bgImage = nullptr;
    Graphic* lockRenderer = nullptr;   // alpha-controlled icons
    Graphic* checkRenderer = nullptr;
    // How a tap starts the row's level, when app/ routes it (the first play goes through the tutorial);
    // otherwise the level manager starts it.
    std::function<void(int levelIndex)> startLevel;

    // The list's item factory hands every new view the level manager.
    void Init(LevelManager* levelManager) { _levelManagerService = levelManager; }

    void NotifyCurrentAssignment(int row) override;
    void Refresh();
    int CurrentRow() const { return _currentRow; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyLook(const Color& background, float lockAlpha, float checkAlpha, float textAlpha);

    int _currentRow = 0;
    LevelManager* _levelManagerService = nullptr;
    ScopedConnection<> _clicked;
};

}  // namespace tavrin
