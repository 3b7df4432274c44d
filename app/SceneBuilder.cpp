#include "app/SceneBuilder.h"

#include "app/GameServices.h"
#include "app/ui/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SettingsService.h"
#include "game/economy/CoinWidgetUI.h"
#include "game/economy/HintsWidgetUI.h"
#include "game/economy/WalletService.h"
#include "game/feedback/SoundService.h"
#include "game/localization/LanguageSelectorUI.h"
#include "game/localization/LocalizationService.h"

namespace tavrin {

UiCanvas& SceneBuilder::Build() {
    BuildServices();
    UiCanvas& canvas = BuildCanvas();
    WireScreens();
    return canvas;
}

void SceneBuilder::BuildServices() {
    GameObject& services = _scene.CreateObject("Services");
    _services.settings = &services.CreateChild("SettingsService").AddComponent<SettingsService>();
    _services.wallet = &services.CreateChild("WalletService").AddComponent<WalletService>();
    _services.localization = &services.CreateChild("LocalizationService").AddComponent<LocalizationService>();
    BuildSound(services);
    auto& boot = services.CreateChild("GameBootstrap").AddComponent<GameBootstrap>();
    boot.SetSettingsService(_services.settings);
    boot.SetWalletService(_services.wallet);
    boot.SetLocalizationService(_services.localization);
    boot.SetSoundService(_services.sound);
    _services.bootstrap = &boot;
}

void SceneBuilder::BuildSound(GameObject& services) {
    GameObject& object = services.CreateChild("SoundService");
    auto& music = object.CreateChild("Music").AddComponent<AudioSource>();
    music.loop = true;
    music.music = true;
    auto& prefab = object.CreateChild("SfxTemplate").AddComponent<AudioSource>();
    auto& sound = object.AddComponent<SoundService>();
    sound.SetMusicSource(&music);
    sound.SetSfxSourcePrefab(&prefab);
    sound.SetSettingsService(_services.settings);
    sound.LoadDefaultClips();
    _services.sound = &sound;
}

UiCanvas& SceneBuilder::BuildCanvas() {
    GameObject& root = _scene.CreateObject("Canvas");
    UiCanvas& canvas = root.AddComponent<UiCanvas>();
    BuildBackground(root);
    _screens.home = BuildHomeScreen(root);
    _screens.levelSelect = BuildLevelSelectScreen(root);
    _screens.play = BuildPlayScreenLayout(root);
    _screens.coins = &BuildCoinHud(root);
    _screens.win = BuildWinPopup(root);
    _screens.hintLetters =
        BuildOfferPopup(root, "HintLettersPopup", "hint_letters_title", "hint_letters_body", "HintLetter");
    _screens.hintWords = BuildOfferPopup(root, "HintWordsPopup", "hint_words_title", "hint_words_body", "HintWord");
    _screens.tutorial = BuildTutorialPopup(root);
    _screens.language = BuildLanguagePanel(root);
    _screens.fader = &BuildScreenFader(root);
    return canvas;
}

void SceneBuilder::WireScreens() {
    _screens.coins->SetWalletService(_services.wallet);
    _screens.play.root->SetActive(false);
    WireHome();
    WireLanguagePanel();
}

void SceneBuilder::WireHome() {
    _screens.home.hints->SetWalletService(_services.wallet);
    GameObject* panel = _screens.language.root;
    _screens.home.language->onClick.Subscribe([panel] { panel->SetActive(true); });
}

void SceneBuilder::WireLanguagePanel() {
    _services.localization->SetLanguagePanel(_screens.language.root);
    if (_services.systemLanguage) _services.localization->SetSystemLanguage(_services.systemLanguage);
    _screens.language.selector->SetLocalizationService(_services.localization);
    GameObject* panel = _screens.language.root;
    _screens.language.selector->OnApplied.Subscribe([panel] { panel->SetActive(false); });
}

}  // namespace tavrin
