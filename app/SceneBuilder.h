#pragma once

namespace tavrin {

class Scene;
class UiCanvas;
struct GameServices;

// Builds the one scene: service objects wired together, then the canvas with every screen.
class SceneBuilder {
public:
    SceneBuilder(Scene& scene, GameServices& services) : _scene(scene), _services(services) {}
    UiCanvas& Build();

private:
    void BuildServices();
    UiCanvas& BuildCanvas();

    Scene& _scene;
    GameServices& _services;
};

}  // namespace tavrin
