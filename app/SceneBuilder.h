#pragma once
#include "app/screens/Screens.h"

namespace tavrin {

class Scene;
class UiCanvas;
class GameObject;
struct GameServices;

// Builds the one scene: service objects wired together, then the canvas with every screen. It lives as
// long as the scene, because the screens' handlers use what it built.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, GameServices& services) : _scene(scene), _services(services) {}
    UiCanvas& Build();
    const GameScreens& Screens() const { return _screens; }

private:
    void BuildServices();
    void BuildDailyServices(GameObject& services);
    void BuildSound(GameObject& services);
    UiCanvas& BuildCanvas();
    void WireScreens(UiCanvas& canvas);
    void WireHome();
    void WireLevelSelect();
    void WirePlay(UiCanvas& canvas);
    void WireLanguagePanel();
    void WireBackKey(UiCanvas& canvas);
    void ShowLevelSelect();
    bool PopupOpen() const;

    Scene& _scene;
    GameServices& _services;
    GameScreens _screens;
};

}  // namespace tavrin
