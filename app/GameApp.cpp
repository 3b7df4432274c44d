#include "app/GameApp.h"

#include <cstdio>

#include "app/FrameLoop.h"
#include "app/GameServices.h"
#include "app/SceneBuilder.h"
#include "app/script/AdCommands.h"
#include "app/script/ScenarioRunner.h"
#include "backend/sdl/SdlAudioBackend.h"
#include "backend/sdl/SdlFrontEnd.h"
#include "backend/sdl/SdlImageDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/ui/UiCanvas.h"
#include "game/core/SaveManager.h"
#include "platform/ads/DesktopConsentSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/DesktopAnalyticsSdk.h"
#include "platform/browser/Browser.h"
#include "platform/haptics/DesktopHapticsBridge.h"
#include "platform/review/ReviewPrompt.h"

namespace tavrin {
namespace {
constexpr Color ClearColor = Color::FromHex(0x1B1038);
}

GameApp::GameApp(CommandLineOptions options)
    : _options(std::move(options)), _previousContext(EngineContext::MakeCurrent(&_context)),
      _services(new GameServices) {}

GameApp::~GameApp() {
    _context.Provide<AnalyticsSdk>(nullptr);
    _context.Provide<AdsSdk>(nullptr);
    _context.Provide<ConsentSdk>(nullptr);
    if (_adNetwork) _adNetwork->Shutdown();  // no answer reaches the scene's executor once it is gone
    _analytics.reset();  // joins a dependency check in flight while the scene's executor still exists
    _scene.reset();  // components release their statics first
    _adNetwork.reset();
    _tweens.reset();
    _audio.reset();
    EngineContext::MakeCurrent(_previousContext);
}

void GameApp::Configure() {
    if (!_options.assetsDir.empty()) _context.resourceRoot = _options.assetsDir;
    // The build copies the fonts into its asset folder; the source folder has none, so point at the same files.
    _context.resourceFallbacks = {{"Fonts/Main.ttf", TAVRIN_SYSTEM_FONT_MAIN}, {"Fonts/Title.ttf", TAVRIN_SYSTEM_FONT_TITLE}};
    UseScriptFixtures();
    _context.dataFolder = ResolveDataFolder(_options.dataDir);
    if (_options.now) UtcClock::Set(*_options.now);
    InstallSdlImageDecoder();
    _hapticsBridge = std::make_unique<DesktopHapticsBridge>();
    _context.Provide<HapticsBridge>(_hapticsBridge.get());
    _analytics = std::make_unique<DesktopAnalyticsSdk>(SaveManager::DataFolder());
    _context.Provide<AnalyticsSdk>(_analytics.get());
    ProvideBrowserAndReviewPrompt();
    // Scripts and headless runs step a manual clock so that every timing rule lands on a known frame.
    if (_options.headless || !_options.script.empty()) {
        auto manual = std::make_unique<ManualClock>();
        _manualClock = manual.get();
        _clock = std::move(manual);
    } else {
        _clock = std::make_unique<SystemClock>();
    }
    _scene = std::make_unique<Scene>(*_clock);
    _tweens = std::make_unique<TweenManager>(_scene->GetTime());
    _scene->AddSystem(*_tweens);
    ProvideAds();
}

// The simulated network counts game time on the manual clock and real time in a window. A run nobody can
// answer (headless, or a script without a consent command) accepts consent before the first frame.
void GameApp::ProvideAds() {
    _adNetwork = std::make_unique<SimulatedAdNetwork>(SimulatedAdSettings::Load(), _manualClock != nullptr);
    _scene->AddSystem(*_adNetwork);
    _context.Provide<AdsSdk>(_adNetwork.get());
    _context.Provide<SimulatedAdNetwork>(_adNetwork.get());
    _consent = std::make_unique<DesktopConsentSdk>(SaveManager::DataFolder());
    _context.Provide<ConsentSdk>(_consent.get());
    _context.Provide<DesktopConsentSdk>(_consent.get());
    if (!_options.script.empty()) _consent->SetAcceptWithoutForm(!ScriptAnswersConsent(_options.script));
    else if (_options.headless) _consent->SetAcceptWithoutForm(true);
}

// A script may run on fixture content of its own ("# assets: fixtures/chains", relative to the script), laid
// over the normal assets so that fonts and sounds still come from the bundle.
void GameApp::UseScriptFixtures() {
    if (_options.script.empty()) return;
    auto text = ReadFileBytes(_options.script);
    if (!text) return;
    const std::string folder = ScriptHeaderValue(*text, "assets");
    if (folder.empty()) return;
    _context.resourceOverlay = std::filesystem::path(_options.script).parent_path() / folder;
}

// Headless runs and scripts open no browser: the recording one logs each address asked for.
void GameApp::ProvideBrowserAndReviewPrompt() {
    if (_options.headless || !_options.script.empty()) _browser = std::make_unique<RecordingBrowser>();
    else _browser = std::make_unique<DesktopBrowser>();
    _context.Provide<Browser>(_browser.get());
    _reviewPrompt = std::make_unique<DesktopReviewPrompt>();
    _context.Provide<ReviewPrompt>(_reviewPrompt.get());
}

void GameApp::OpenFrontEnd() {
    if (_options.headless) return;
    _audio = std::make_unique<SdlAudioBackend>();
    _context.audio = _audio.get();
    _frontEnd = std::make_unique<SdlFrontEnd>();
    if (!_frontEnd->Open(SdlFrontEnd::Mode::Window)) _frontEnd.reset();
}

void GameApp::BuildScene() {
    _builder = std::make_unique<SceneBuilder>(*_scene, *_services);
    _canvas = &_builder->Build();
    _canvas->SetInput(&_input);
}

void GameApp::StepFrame() {
    if (_manualClock) _manualClock->Step();
    _scene->Frame();
    if (_frontEnd) Render();
}

const DrawList& GameApp::BuildDrawList() {
    _canvas->BuildDrawList();
    return _canvas->GetDrawList();
}

void GameApp::Render() { _frontEnd->Render(BuildDrawList(), ClearColor); }

void GameApp::Quit() {
    if (_quitSent) return;
    _quitSent = true;
    _scene->SendApplicationQuit();
}

bool GameApp::Screenshot(const std::filesystem::path& file) {
    return SaveDrawListPng(BuildDrawList(), ClearColor, file);
}

bool GameApp::Poll() {
    if (!_frontEnd) return true;
    PollResult r = _frontEnd->PollEvents(_input);
    for (int i = 0; i < r.pauseChangeCount; ++i) _scene->SendApplicationPause(r.pauseChanges[static_cast<size_t>(i)]);
    return !r.quit;
}

int GameApp::RunFrames(long frames) {
    for (long i = 0; i < frames && Poll(); ++i) StepFrame();
    return 0;
}

int GameApp::RunScript() {
    auto text = ReadFileBytes(_options.script);
    if (!text) {
        std::fprintf(stderr, "tavrin: cannot read script %s\n", _options.script.c_str());
        return 2;
    }
    auto parsed = ParseScript(*text);
    if (auto* error = std::get_if<ScriptParseError>(&parsed)) {
        std::fprintf(stderr, "%s:%d: %s\n", _options.script.c_str(), error->line, error->message.c_str());
        return 1;
    }
    ScenarioRunner runner(*this, _options.script);
    AddAdCommands(runner, *_adNetwork, *_consent);
    StepFrame();  // the first frame runs every Start before the script acts
    return runner.Run(std::get<std::vector<ScriptCommand>>(parsed));
}

void GameApp::RunWindow() {
    FrameLoop::OnPageHidden([this](bool hidden) { _scene->SendApplicationPause(hidden); });
    FrameLoop::Run(
        [this] {
            if (!Poll()) return false;
            StepFrame();
            return true;
        },
        [this] { _exitStatus = Finish(0); });
}

void GameApp::Boot() {
    Configure();
    OpenFrontEnd();
    BuildScene();
    _scene->Start();
}

int GameApp::Run() {
    Boot();
    if (!_options.script.empty()) return Finish(RunScript());
    if (_options.headless || _options.frames) return Finish(RunFrames(_options.frames.value_or(1)));
    RunWindow();  // in the browser the frames are still to come, and this status is the start's
    return _exitStatus;
}

int GameApp::Finish(int status) {
    if (!_options.screenshot.empty() && !Screenshot(_options.screenshot)) status = status ? status : 1;
    Quit();
    return status;
}

}  // namespace tavrin
