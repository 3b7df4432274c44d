#pragma once
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/script/ScenarioHost.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Input.h"

namespace tavrin {

struct GameServices;
class SdlFrontEnd;
class SdlAudioBackend;
class HapticsBridge;
class AnalyticsSdk;
class Browser;
class ReviewPrompt;
class SimulatedAdNetwork;
class DesktopConsentSdk;
class UiCanvas;
class SceneBuilder;

// The composition root: owns the engine context (current while the app lives), hands the platform bridges
// to it, builds the one scene with every service and screen, and runs it headless, in a window, or under a
// scenario script.
class GameApp final : public ScenarioHost {
public:
    explicit GameApp(CommandLineOptions options);
    ~GameApp() override;

    int Run();
    // Sets everything up and starts the scene, without running any frame.
    void Boot();

    Scene& GetScene() override { return *_scene; }
    InputQueue& Input() override { return _input; }
    // Steps one frame (the manual clock moves 1/60 s first) and draws it when a window is open.
    void StepFrame() override;
    void Quit() override;
    bool Screenshot(const std::filesystem::path& file) override;

    GameServices& Services() { return *_services; }
    // The canvas's draw list for the frame just run.
    const DrawList& BuildDrawList();

private:
    void Configure();
    void UseScriptFixtures();
    void ProvideBrowserAndReviewPrompt();
    void ProvideAds();
    void OpenFrontEnd();
    void BuildScene();
    int RunFrames(long frames);
    int RunScript();
    void RunWindow();
    int Finish(int status);  // the last screenshot and the quit notification
    bool Poll();  // false once the window asks to close
    void Render();

    CommandLineOptions _options;
    EngineContext _context;  // first in, last out: everything below may use it until it is gone
    EngineContext* _previousContext = nullptr;
    std::unique_ptr<Clock> _clock;
    ManualClock* _manualClock = nullptr;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<GameServices> _services;
    std::unique_ptr<SceneBuilder> _builder;  // screen handlers refer to what it built
    std::unique_ptr<SdlFrontEnd> _frontEnd;
    std::unique_ptr<SdlAudioBackend> _audio;
    std::unique_ptr<HapticsBridge> _hapticsBridge;
    std::unique_ptr<AnalyticsSdk> _analytics;
    std::unique_ptr<Browser> _browser;
    std::unique_ptr<ReviewPrompt> _reviewPrompt;
    std::unique_ptr<SimulatedAdNetwork> _adNetwork;
    std::unique_ptr<DesktopConsentSdk> _consent;
    InputQueue _input;
    UiCanvas* _canvas = nullptr;
    bool _quitSent = false;
    int _exitStatus = 0;
};

}  // namespace tavrin
