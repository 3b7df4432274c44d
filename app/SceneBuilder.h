#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "app/screens/ScreenTable.h"
#include "app/screens/Screens.h"

namespace tavrin {

class Scene;
class UiCanvas;
class GameObject;
struct GameServices;

// Builds the one scene: service objects wired together, then the canvas with every entry of the screen
// table, the back key and the keyboard block that the table feeds. It lives as long as the scene, because
// the screens' handlers use what it built.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, GameServices& services, std::span<const ScreenEntry> table = ScreenTable())
        : _scene(scene), _services(services), _table(table) {}
    UiCanvas& Build();
    const GameScreens& Screens() const { return _screens; }
    // A built entry by its name, nullptr when there is none.
    const BuiltScreen* Find(std::string_view name) const;
    // Whether an entry of kind Popup is open.
    bool AnyPopupOpen() const;

private:
    struct Placed {
        const ScreenEntry* entry;
        BuiltScreen built;
    };

    void BuildServices();
    void BuildDailyServices(GameObject& services);
    void ConnectDailyHooks();
    void BuildSound(GameObject& services);
    void BuildAds(GameObject& services);
    void BuildEntries(UiCanvas& canvas);
    ScreenContext Context(const ScreenEntry& entry, UiCanvas& canvas);
    void AddSwitcher(BuiltScreen& built);
    void WireBackKey(UiCanvas& canvas);

    Scene& _scene;
    GameServices& _services;
    std::span<const ScreenEntry> _table;
    GameScreens _screens;
    std::vector<Placed> _placed;  // in table order
    std::vector<ScreenContext> _contexts;
};

}  // namespace tavrin
