/*
 * Builds the surroundings that the level tests share: asset files and a save folder on disk, a
 * scene on a manual clock, real services with recording devices behind them, and the panels a
 * LevelManager switches. The constructor wires everything but does not load the levels; a test
 * first adjusts the save through Progress, then calls InitLevels, and afterwards advances time
 * with Seconds. The file fixture is a separate function, so that start-up tests can use the same
 * assets without this world.
 */
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/audio/AudioSource.h"
#include "engine/ui/audio/RecordingAudioBackend.h"
#include "game/core/SaveManager.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"
#include "game/localization/LocalizationService.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelStarter.h"
#include "game/ui/ScreenFader.h"
#include "platform/haptics/RecordingHapticsBridge.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {

// Stands in for the play screen and remembers every level it was handed.
struct RecordingLevelStarter final : LevelStarter {
    // One recorded call. The words are held by value, so they outlive a change of the level list.
    struct Start {
        std::vector<std::string> words;
        int levelIndex, rowIndex, hintLockLength;
    };
    void StartLevel(const std::vector<std::string>& words, int levelIndex, int rowIndex,
                    int hintLockLength) override {
        starts.push_back({words, levelIndex, rowIndex, hintLockLength});
    }
    std::vector<Start> starts;
};

// Level lists (English 8 levels, Romanian 3), string tables and an unlock config with one record,
// "shop" at 6, under an asset root.
inline void WriteLevelFixtureAssets(const std::filesystem::path& root) {
    for (const char* folder : {"Levels", "Localization", "Config"}) std::filesystem::create_directories(root / folder);
    WriteFile(root / "Levels" / "en.txt", "L0,AA,BB\nL1,CC\nL2,DD\nL3,EE\nL4,FF,GG\nL5,HH\nL6,II\nL7,JJ\n");
    // Uses CRLF where the English list uses LF, so both kinds of line ending get read.
    WriteFile(root / "Levels" / "ro.txt", "R0,AA\r\nR1,BB\r\nR2,CC\r\n");
    WriteFile(root / "Localization" / "en.txt",
              "level,Level\nlevel_locked_tooltip,Finish level {0} first\nfeature_locked_tooltip,Opens at level {0}\n");
    WriteFile(root / "Localization" / "ro.txt", "level,Nivelul\nlevel_locked_tooltip,Termină nivelul {0}\n");
    WriteFile(root / "Config" / "features.json", R"([{"featureId":"shop","unlockLevel":6}])");
}

// The fixture assets under a temporary asset root, a started scene on the manual clock
// with tweens, the save manager, localisation, a recording sound device and haptics bridge, and a level
// manager wired to three screens, a fader and the locked-level tooltip.
class LevelManagerTestWorld {
public:
    explicit LevelManagerTestWorld(const std::string& languageCode = "en") {
        WriteLevelFixtureAssets(_assets.Path());
        // Asset root, sound and haptics devices and save folder are all set before the services
        // below are created and use them.
        Resources::SetRoot(_assets.Path());
        Audio::SetBackend(&audio);
        Haptics::ResetForTests();
        Haptics::SetBridge(&haptics);
        SaveManager::SetDataFolder(_data.Path());
        world.scene.AddSystem(tweens);
        world.scene.Start();
        // Save() goes through SaveManager::I, so the instance must exist before the next line.
        SaveManager::EnsureInstanceExists(world.scene);
        // Set before BuildServices, which hands the save to the sound and localisation services.
        Save().languageCode = languageCode;
        BuildServices();
        BuildScreens();
    }
    // The body runs before any member is destroyed, so the tween system leaves the scene while
    // both still exist.
    ~LevelManagerTestWorld() {
        world.scene.RemoveSystem(tweens);
        Haptics::ResetForTests();
        EngineContext::Current().Reset();
    }
    LevelManagerTestWorld(const LevelManagerTestWorld&) = delete;
    LevelManagerTestWorld& operator=(const LevelManagerTestWorld&) = delete;

    // Fetched anew through the instance on each call, so no reference to an old save is kept.
    SaveData& Save() const { return SaveManager::I->Data; }
    // Looks the record up by position on each call, which stays right when the list has grown. The
    // position must exist: 0 is English, 1 Romanian.
    LanguageProgress& Progress(size_t language = 0) const { return Save().languagesProgress[language]; }
    // Kept out of the constructor so that a test can damage or fill the save first.
    void InitLevels() { levels.Init(Save()); }
    void WriteLevels(const char* code, const std::string& text) const {
        WriteFile(_assets.Path() / "Levels" / (std::string(code) + ".txt"), text);
    }
    // Touches only the file; levels already loaded stay until the manager reads the list again,
    // for instance on a language switch.
    void RemoveLevels(const char* code) const {
        std::filesystem::remove(_assets.Path() / "Levels" / (std::string(code) + ".txt"));
    }
    std::vector<std::string> PlayedClips() const { return audio.PlayedClips(); }
    bool Warned() const {
        for (const auto& call : haptics.calls)
            if (call.method == "notification" && call.argument == BridgeArgument{int32_t{1}}) return true;
        return false;
    }
    // Frames of game time, on the 1/60 s manual clock.
    void Seconds(double seconds) { world.Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // The recording devices come before the scene, so they are destroyed after it and outlast the
    // components that may call them.
    RecordingAudioBackend audio;
    RecordingHapticsBridge haptics;
    ManualScene world;
    // Must follow world, whose clock it takes in its initialiser.
    TweenManager tweens{world.scene.GetTime()};
    LocalizationService* localization = nullptr;
    RecordingLevelStarter starter;
    GameObject* home = nullptr;
    GameObject* levelSelect = nullptr;
    GameObject* game = nullptr;
    GameObject* tooltip = nullptr;
    CanvasGroup* tooltipGroup = nullptr;
    Text* tooltipText = nullptr;
    ScreenFader* fader = nullptr;
    LevelManager& levels = world.scene.CreateObject("LevelManager").AddComponent<LevelManager>();

private:
    void BuildServices() {
        GameObject& soundObject = world.scene.CreateObject("Sound");
        soundObject.SetActive(false);  // created once the save is handed over, as at start-up
        SoundService& sound = soundObject.AddComponent<SoundService>();
        sound.Init(Save());
        sound.SetSfxClips({{"level_locked", &_lockedClip}, {"tooltip_pop", &_tooltipClip}, {"screen_fade", &_fadeClip},
                           {"popup_open", &_popupClip}});
        // Switched on only now that the save and the clips are in place.
        soundObject.SetActive(true);
        localization = &world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
        localization->Init(Save());
        levels.SetLocalizationService(localization);
        levels.SetLevelStarter(&starter);
    }

    void BuildScreens() {
        home = &world.scene.CreateObject("Home");
        levelSelect = &world.scene.CreateObject("LevelSelect");
        game = &world.scene.CreateObject("Game");
        levelSelect->SetActive(false);
        game->SetActive(false);
        GameObject& cover = world.scene.CreateObject("Fader");
        fader = &cover.AddComponent<ScreenFader>();
        // The cover is a child, so it can be switched off while the object that carries the fader
        // stays active.
        fader->canvasGroup = &cover.CreateChild("Cover").AddComponent<CanvasGroup>();
        fader->canvasGroup->Owner().SetActive(false);
        tooltip = &world.scene.CreateObject("LockedTooltip");
        tooltipGroup = &tooltip->AddComponent<CanvasGroup>();
        tooltipText = &tooltip->CreateChild("Label").AddComponent<Text>();
        // Hidden at first, so a test that finds it active knows a click showed it.
        tooltip->SetActive(false);
        levels.panelHome = home;
        levels.panelLevelSelect = levelSelect;
        levels.panelGame = game;
        levels.screenFader = fader;
        levels.SetLockedTooltip(tooltip, tooltipGroup, tooltipText);
    }

    // Declared last although the constructor uses them first: all members exist before its body
    // runs.
    TempDir _assets;
    TempDir _data;
    AudioClip _lockedClip{"Audio/level_locked", "level_locked.wav"};
    AudioClip _tooltipClip{"Audio/tooltip_pop", "tooltip_pop.wav"};
    AudioClip _fadeClip{"Audio/screen_fade", "screen_fade.wav"};
    AudioClip _popupClip{"Audio/popup_open", "popup_open.wav"};
};

}  // namespace tavrin::test
