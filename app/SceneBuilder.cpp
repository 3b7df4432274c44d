#include "app/SceneBuilder.h"

#include "app/GameServices.h"
#include "app/input/BackKey.h"
#include "app/screens/LevelListItem.h"
#include "app/ui/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/audio/AudioSource.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsService.h"
#include "game/economy/CoinWidgetUI.h"
#include "game/economy/DailyQuestConfig.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/DailyRewardsConfig.h"
#include "game/economy/DailyRewardsService.h"
#include "game/economy/HintsWidgetUI.h"
#include "game/economy/WalletService.h"
#include "game/feedback/SoundService.h"
#include "game/feedback/Tutorial.h"
#include "game/localization/LanguageSelectorUI.h"
#include "game/localization/LocalizationService.h"
#include "game/play/Caret.h"
#include "game/play/EnterButton.h"
#include "game/play/FeatureUnlockService.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelWidgetUI.h"
#include "game/play/PhysicalKeyboard.h"
#include "game/play/TavrinManager.h"
#include "game/ui/Popup.h"
#include "game/ui/ScreenFader.h"

namespace tavrin {

UiCanvas& SceneBuilder::Build() {
    BuildServices();
    UiCanvas& canvas = BuildCanvas();
    WireScreens(canvas);
    return canvas;
}

void SceneBuilder::BuildServices() {
    GameObject& services = _scene.CreateObject("Services");
    _services.settings = &services.CreateChild("SettingsService").AddComponent<SettingsService>();
    _services.wallet = &services.CreateChild("WalletService").AddComponent<WalletService>();
    _services.localization = &services.CreateChild("LocalizationService").AddComponent<LocalizationService>();
    BuildDailyServices(services);
    _services.levels = &services.CreateChild("LevelManager").AddComponent<LevelManager>();
    _services.featureUnlocks = &services.CreateChild("FeatureUnlockService").AddComponent<FeatureUnlockService>();
    _services.tutorial = &services.CreateChild("Tutorial").AddComponent<Tutorial>();
    BuildSound(services);
    auto& boot = services.CreateChild("GameBootstrap").AddComponent<GameBootstrap>();
    boot.SetSettingsService(_services.settings);
    boot.SetWalletService(_services.wallet);
    boot.SetDailyQuestsService(_services.dailyQuests);
    boot.SetDailyRewardsService(_services.dailyRewards);
    boot.SetLocalizationService(_services.localization);
    boot.SetSoundService(_services.sound);
    boot.SetLevelManager(_services.levels);
    boot.SetFeatureUnlockService(_services.featureUnlocks);
    _services.bootstrap = &boot;
    _services.featureUnlocks->levelManager = _services.levels;
    _services.levels->SetLocalizationService(_services.localization);
    _services.tutorial->SetLevelManager(_services.levels);
}

// The designers' quest pool and reward cycle are read here, before start-up hands out the save.
void SceneBuilder::BuildDailyServices(GameObject& services) {
    auto& quests = services.CreateChild("DailyQuestsService").AddComponent<DailyQuestsService>();
    DailyQuestConfig questConfig = DailyQuestConfig::Load();
    quests.questPool = std::move(questConfig.questPool);
    quests.questsPerDay = questConfig.questsPerDay;
    _services.dailyQuests = &quests;
    auto& rewards = services.CreateChild("DailyRewardsService").AddComponent<DailyRewardsService>();
    rewards.cycle = DailyRewardsConfig::Load().cycle;
    _services.dailyRewards = &rewards;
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

void SceneBuilder::WireScreens(UiCanvas& canvas) {
    _screens.coins->SetWalletService(_services.wallet);
    LevelManager& levels = *_services.levels;
    levels.panelHome = _screens.home.root;
    levels.panelLevelSelect = _screens.levelSelect.root;
    levels.panelGame = _screens.play.root;
    levels.screenFader = _screens.fader;
    _services.tutorial->SetTutorialPopup(_screens.tutorial.popup);
    WireHome();
    WireLevelSelect();
    WirePlay(canvas);
    WireLanguagePanel();
    WireBackKey(canvas);
}

void SceneBuilder::WireHome() {
    HomeScreenParts& home = _screens.home;
    home.hints->SetWalletService(_services.wallet);
    auto& widget = home.levelNumberText->Owner().AddComponent<LevelWidgetUI>();
    widget.SetLevelManager(_services.levels);
    widget.SetLevelNumberText(home.levelNumberText);
    GameObject* panel = _screens.language.root;
    home.language->onClick.Subscribe([panel] { panel->SetActive(true); });
    home.play->onClick.Subscribe([this] {
        // The first play starts the current level with the tutorial on top.
        if (SaveManager::I && !SaveManager::I->Data.isTutorialCompleted) _services.tutorial->DisplayTutorialIfNeeded();
        else _services.levels->OnClickStartLastLevel();
    });
    home.levels->onClick.Subscribe([this] { ShowLevelSelect(); });
}

void SceneBuilder::ShowLevelSelect() {
    _screens.fader->SetDuration(LevelManager::ScreenFadeSeconds);
    _screens.fader->Show([this] {
        _screens.home.root->SetActive(false);
        _screens.levelSelect.root->SetActive(true);
        if (auto* list = _screens.levelSelect.list->GetComponent<RecyclingListView>()) {
            list->ScrollToRow(std::max(0, _services.levels->CurrentLevel() - 2));
        }
    });
}

void SceneBuilder::WireLevelSelect() {
    LevelSelectParts& screen = _screens.levelSelect;
    GameObject& content = MakeObject(*screen.list, "Content");
    auto& scroll = screen.list->AddComponent<ScrollRect>();
    scroll.content = &content;
    auto& list = screen.list->AddComponent<RecyclingListView>();
    list.SetRowHeightUnits(175);
    list.SetPaddingUnits(20, 40);
    LevelManager* levels = _services.levels;
    list.itemFactory = [levels](GameObject& parent) -> GameObject& { return BuildLevelListItem(parent, *levels); };
    // Bound views carry their level number, so scripts can tap "LevelItem_3".
    list.onBind = [](GameObject& view, int row) { view.SetName("LevelItem_" + std::to_string(row + 1)); };
    levels->SetRecyclingListView(&list);
    levels->SetLockedTooltip(screen.tooltip, screen.tooltipGroup, screen.tooltipText);
    screen.back->onClick.Subscribe([levels] { levels->OnClickBackToHome(); });
}

void SceneBuilder::WirePlay(UiCanvas& canvas) {
    PlayScreenParts& p = _screens.play;
    auto& play = p.root->AddComponent<TavrinManager>();
    play.levelManagerService = _services.levels;
    play.rows = p.rows;
    play.txtWordsLeft = p.wordsLeftText;
    play.txtLevel = p.levelTitleText;
    play.scrollRect = p.scrollRect;
    play.contentRect = p.content;
    play.wrongTr = p.wrongBadge;
    play.correctTr = p.correctBadge;
    play.correctParticles = p.particles;
    play.keyboardRect = p.keyboard;
    play.wordsLeftRect = p.wordsLeft;
    play.SetWalletService(_services.wallet);
    play.SetWinPopup(_screens.win.popup, _screens.win.levelText, _screens.win.coinsText, _screens.win.trophiesText);
    play.SetHintPopups(_screens.hintWords.popup, _screens.hintLetters.popup);
    auto& caret = p.caret->AddComponent<Caret>();
    caret.caretRenderer = p.caret->GetComponent<Graphic>();
    play.caret = &caret;
    p.enter->SetManager(&play);
    _services.play = &play;
    _services.levels->SetTavrinManager(&play);

    p.hintLetterButton->onClick.Subscribe([&play] { play.ClickRevealLetter(); });
    p.hintWordButton->onClick.Subscribe([&play] { play.ClickRevealWord(); });
    p.backButton->onClick.Subscribe([levels = _services.levels] { levels->OnClickBackToHome(); });
    Popup* win = _screens.win.popup;
    _screens.win.next->onClick.Subscribe([&play, win] {
        win->Close();
        play.ClickNext();
    });
    auto& hints = p.root->AddComponent<HintsWidgetUI>();
    hints.hintLettersText = p.hintLettersText;
    hints.hintWordsText = p.hintWordsText;
    hints.SetWalletService(_services.wallet);
    auto& keys = p.root->AddComponent<PhysicalKeyboard>();
    keys.SetCanvas(&canvas);
    keys.acceptsInput = [this] { return !PopupOpen(); };
}

bool SceneBuilder::PopupOpen() const {
    for (const GameObject* popup : {_screens.win.root, _screens.hintLetters.root, _screens.hintWords.root,
                                    _screens.tutorial.root})
        if (popup->ActiveInHierarchy()) return true;
    return _screens.language.root->ActiveInHierarchy();
}

void SceneBuilder::WireLanguagePanel() {
    _services.localization->SetLanguagePanel(_screens.language.root);
    if (_services.systemLanguage) _services.localization->SetSystemLanguage(_services.systemLanguage);
    _screens.language.selector->SetLocalizationService(_services.localization);
    GameObject* panel = _screens.language.root;
    _screens.language.selector->OnApplied.Subscribe([panel] { panel->SetActive(false); });
}

void SceneBuilder::WireBackKey(UiCanvas& canvas) {
    auto& back = _scene.CreateObject("BackKey").AddComponent<BackKey>();
    back.SetCanvas(&canvas);
    LevelManager* levels = _services.levels;
    back.AddLayer({_screens.levelSelect.root, [levels] { levels->OnClickBackToHome(); }});
    back.AddLayer({_screens.play.root, [levels] { levels->OnClickBackToHome(); }});
    Button* next = _screens.win.next;
    back.AddLayer({_screens.win.root, [next] { next->onClick.Invoke(); }});
    for (const OfferPopupParts* popup : {&_screens.hintLetters, &_screens.hintWords, &_screens.tutorial})
        back.AddLayer({popup->root, [p = popup->popup] { p->Close(); }});
    GameObject* panel = _screens.language.root;
    back.AddLayer({panel, [panel] { panel->SetActive(false); }});
}

}  // namespace tavrin
