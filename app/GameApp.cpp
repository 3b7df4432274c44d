#include "app/GameApp.h"

#include <cstdio>

#include "app/GameServices.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/UtcClock.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsService.h"

namespace tavrin {

GameApp::GameApp(CommandLineOptions options) : _options(std::move(options)), _services(new GameServices) {}

GameApp::~GameApp() {
    _scene.reset();  // components release their statics before the clock goes
}

void GameApp::Configure() {
    if (!_options.assetsDir.empty()) Resources::SetRoot(_options.assetsDir);
    SaveManager::SetDataFolder(ResolveDataFolder(_options.dataDir));
    if (_options.now) UtcClock::Set(*_options.now);
    if (_options.headless) {
        auto manual = std::make_unique<ManualClock>();
        _manualClock = manual.get();
        _clock = std::move(manual);
    } else {
        _clock = std::make_unique<SystemClock>();
    }
    _scene = std::make_unique<Scene>(*_clock);
}

void GameApp::BuildScene() {
    GameObject& services = _scene->CreateObject("Services");
    _services->settings = &services.CreateChild("SettingsService").AddComponent<SettingsService>();
    GameObject& boot = services.CreateChild("GameBootstrap");
    _services->bootstrap = &boot.AddComponent<GameBootstrap>();
    _services->bootstrap->SetSettingsService(_services->settings);
}

void GameApp::StepFrame() {
    if (_manualClock) _manualClock->Step();
    _scene->Frame();
}

void GameApp::Quit() {
    if (_quitSent) return;
    _quitSent = true;
    _scene->SendApplicationQuit();
}

int GameApp::RunHeadless() {
    const long frames = _options.frames.value_or(1);
    for (long i = 0; i < frames; ++i) StepFrame();
    Quit();
    return 0;
}

int GameApp::Run() {
    Configure();
    BuildScene();
    _scene->Start();
    return RunHeadless();
}

}  // namespace tavrin
