#pragma once
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"

namespace tavrin {

struct GameServices;

// The composition root: sets up resources, builds the one scene with every service and screen, and runs
// it headless, in a window, or under a scenario script.
class GameApp {
public:
    explicit GameApp(CommandLineOptions options);
    ~GameApp();

    int Run();

    Scene& GetScene() { return *_scene; }
    GameServices& Services() { return *_services; }
    // Steps one frame (the manual clock moves 1/60 s first when headless).
    void StepFrame();
    void Quit();

private:
    void Configure();
    void BuildScene();
    int RunHeadless();

    CommandLineOptions _options;
    std::unique_ptr<Clock> _clock;
    ManualClock* _manualClock = nullptr;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<GameServices> _services;
    bool _quitSent = false;
};

}  // namespace tavrin
