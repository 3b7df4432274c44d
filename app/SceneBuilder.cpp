/*
 * Builds the scene's object tree in a fixed order: service components first, then the canvas with
 * the entries of the screen table, then the back key. Services are created under one object,
 * stored in the shared GameServices struct and connected by pointers, so a service must exist
 * before the setter that passes it on. Screens go through three passes, build, switcher and
 * wiring, and their results stay in _placed, which Find, AnyPopupOpen and the back key read. The
 * lookup callbacks given to screens capture this builder.
 */
#include "app/SceneBuilder.h"

#include "app/GameServices.h"
#include "app/input/BackKey.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/audio/AudioSource.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SettingsService.h"
#include "game/economy/DailyQuestConfig.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/DailyRewardsConfig.h"
#include "game/economy/DailyRewardsService.h"
#include "game/economy/RewardBoxConfig.h"
#include "game/economy/RewardBoxService.h"
#include "game/economy/WalletService.h"
#include "game/feedback/SoundService.h"
#include "game/feedback/Tutorial.h"
#include "game/localization/LocalizationService.h"
#include "game/play/FeatureUnlockService.h"
#include "game/play/LevelManager.h"
#include "game/progression/AvatarConfig.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankConfig.h"
#include "game/progression/RankService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/RateUs.h"
#include "game/services/RateUsConfig.h"
#include "game/services/AdMobService.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {

UiCanvas& SceneBuilder::Build() {
    BuildServices();
    GameObject& root = _scene.CreateObject("Canvas");
    UiCanvas& canvas = root.AddComponent<UiCanvas>();
    BuildEntries(canvas);
    // Comes last because the layers take copies of what the build and switcher passes left in
    // _placed.
    WireBackKey(canvas);
    return canvas;
}

void SceneBuilder::BuildServices() {
    GameObject& services = _scene.CreateObject("Services");
    _services.settings = &services.CreateChild("SettingsService").AddComponent<SettingsService>();
    _services.wallet = &services.CreateChild("WalletService").AddComponent<WalletService>();
    _services.localization = &services.CreateChild("LocalizationService").AddComponent<LocalizationService>();
    // Fills dailyQuests, dailyRewards and rewardBox, which the start-up component and
    // ConnectDailyHooks need further down.
    BuildDailyServices(services);
    _services.levels = &services.CreateChild("LevelManager").AddComponent<LevelManager>();
    _services.featureUnlocks = &services.CreateChild("FeatureUnlockService").AddComponent<FeatureUnlockService>();
    _services.tutorial = &services.CreateChild("Tutorial").AddComponent<Tutorial>();
    _services.rateUs = &services.CreateChild("RateUs").AddComponent<RateUs>();
    _services.rateUs->SetThresholds(RateUsConfig::Load());
    _services.ranks = &services.CreateChild("RankService").AddComponent<RankService>();
    _services.playerStats = &services.CreateChild("PlayerStatsService").AddComponent<PlayerStatsService>();
    BuildSound(services);
    // Created after the services it is given: the setters pass each pointer's current value, so
    // moving this block up would hand over nulls.
    auto& boot = services.CreateChild("GameBootstrap").AddComponent<GameBootstrap>();
    boot.SetSettingsService(_services.settings);
    boot.SetWalletService(_services.wallet);
    boot.SetDailyQuestsService(_services.dailyQuests);
    boot.SetDailyRewardsService(_services.dailyRewards);
    boot.SetLocalizationService(_services.localization);
    boot.SetSoundService(_services.sound);
    boot.SetLevelManager(_services.levels);
    boot.SetFeatureUnlockService(_services.featureUnlocks);
    boot.SetRankService(_services.ranks);
    boot.SetPlayerStatsService(_services.playerStats);
    boot.SetRateUs(_services.rateUs);
    boot.SetRewardBoxService(_services.rewardBox);
    _services.bootstrap = &boot;
    _services.featureUnlocks->levelManager = _services.levels;
    _services.rateUs->SetLevelManager(_services.levels);
    _services.levels->SetLocalizationService(_services.localization);
    _services.ranks->SetWalletService(_services.wallet);
    _services.ranks->SetPlayerStatsService(_services.playerStats);
    // Read before the screens are built: the rank list has one row per tier.
    _services.ranks->SetTiers(RankConfig::ToTiers(RankConfig::Load()));
    _services.playerStats->SetAvatarOptions(AvatarConfig::LoadSprites(AvatarConfig::Load()));
    ConnectDailyHooks();
    BuildAds(services);
}

// A claimed quest counts in the statistics (which log "quest_completed"); a daily claim is reported with
// its streak.
void SceneBuilder::ConnectDailyHooks() {
    PlayerStatsService* stats = _services.playerStats;
    // The handler holds a copy of the stats pointer, not of this builder, so the stats component
    // must still exist whenever a quest completes.
    _services.dailyQuests->OnQuestCompleted.Subscribe([stats] { stats->RecordQuestCompleted(); });
    _services.dailyRewards->OnDailyRewardClaimed.Subscribe(
        [](int32_t streak) { AnalyticsService::LogDailyRewardClaim(streak); });
}

// The ad service starts on its own when the scene starts, after the start-up component.
void SceneBuilder::BuildAds(GameObject& services) {
    auto& ads = services.CreateChild("AdMobService").AddComponent<AdMobService>();
    ads.dailyQuestsService = _services.dailyQuests;
    ads.config = AdMobConfig::Load();
    _services.ads = &ads;
}

// The designers' quest pool and reward cycle are read here, before start-up hands out the save.
void SceneBuilder::BuildDailyServices(GameObject& services) {
    auto& quests = services.CreateChild("DailyQuestsService").AddComponent<DailyQuestsService>();
    DailyQuestConfig questConfig = DailyQuestConfig::Load();
    // Only the pool is moved out; questsPerDay is read from the same config afterwards and is
    // unaffected.
    quests.questPool = std::move(questConfig.questPool);
    quests.questsPerDay = questConfig.questsPerDay;
    _services.dailyQuests = &quests;
    auto& rewards = services.CreateChild("DailyRewardsService").AddComponent<DailyRewardsService>();
    rewards.cycle = DailyRewardsConfig::Load().cycle;
    _services.dailyRewards = &rewards;
    auto& box = services.CreateChild("RewardBoxService").AddComponent<RewardBoxService>();
    box.rewards = RewardBoxConfig::Load().ladder;
    _services.rewardBox = &box;
}

void SceneBuilder::BuildSound(GameObject& services) {
    GameObject& object = services.CreateChild("SoundService");
    auto& music = object.CreateChild("Music").AddComponent<AudioSource>();
    music.loop = true;
    music.music = true;
    auto& prefab = object.CreateChild("SfxTemplate").AddComponent<AudioSource>();
    // Sits on the parent object, with its two sources as children created first so that their
    // addresses can be passed on.
    auto& sound = object.AddComponent<SoundService>();
    sound.SetMusicSource(&music);
    sound.SetSfxSourcePrefab(&prefab);
    sound.SetSettingsService(_services.settings);
    sound.LoadDefaultClips();
    _services.sound = &sound;
}

// Every entry is built before any is wired, so wiring may reach any other entry's parts.
void SceneBuilder::BuildEntries(UiCanvas& canvas) {
    // Find hands out pointers into _placed while it is still being filled; reserving the full
    // table size keeps push_back from moving the elements those pointers refer to.
    _placed.reserve(_table.size());
    for (const ScreenEntry& entry : _table) {
        // Only entries already placed can be found here, so a parent has to come earlier in the
        // table. With entries A, B, C and B naming C as its parent, Find returns null and B is
        // given the canvas's object instead.
        ScreenContext context = Context(entry, canvas);
        // Keeps the address of the table's entry, so the table's storage must outlive the builder.
        Placed placed{&entry, entry.build(context)};
        if (placed.built.root) placed.built.root->SetName(std::string(entry.name));
        _placed.push_back(std::move(placed));
    }
    // The fader is drawn last, so switchers get it once everything is built.
    for (Placed& placed : _placed)
        if (placed.entry->kind == ScreenKind::Switched) AddSwitcher(placed.built);
    for (const ScreenEntry& entry : _table) {
        ScreenContext context = Context(entry, canvas);
        if (entry.wire) entry.wire(context);
    }
}

ScreenContext SceneBuilder::Context(const ScreenEntry& entry, UiCanvas& canvas) {
    const BuiltScreen* parent = entry.parent.empty() ? nullptr : Find(entry.parent);
    // An unnamed, unknown or rootless parent falls back to the object that owns the canvas.
    GameObject& parentObject = parent && parent->root ? *parent->root : canvas.Owner();
    return ScreenContext{parentObject,
                         std::string(entry.name),
                         _services,
                         _screens,
                         canvas,
                         [this](std::string_view name) { return Find(name); },
                         [this] { return AnyPopupOpen(); }};
}

// A switched screen opens and closes behind the fader; back hides it unless its file says otherwise.
void SceneBuilder::AddSwitcher(BuiltScreen& built) {
    if (!built.root) return;
    built.switcher = &built.root->AddComponent<ScreenSwitcher>();
    built.switcher->SetScreenFader(_screens.fader);
    // The default is added only when the entry brought neither a button nor an action. The lambda
    // copies the switcher pointer, so it does not depend on where built is stored.
    if (!built.backButton && !built.back) built.back = [switcher = built.switcher] { switcher->HideScreen(); };
}

// A linear search in table order: with duplicate names the first entry wins. The pointer refers to
// the stored element, so later changes to that element show through it.
const BuiltScreen* SceneBuilder::Find(std::string_view name) const {
    for (const Placed& placed : _placed)
        if (placed.entry->name == name) return &placed.built;
    return nullptr;
}

// Asks the scene objects on each call instead of keeping a count, so a popup hidden by any route
// stops counting at once.
bool SceneBuilder::AnyPopupOpen() const {
    for (const Placed& placed : _placed)
        if (placed.entry->kind == ScreenKind::Popup && placed.built.root && placed.built.root->ActiveInHierarchy())
            return true;
    return false;
}

void SceneBuilder::WireBackKey(UiCanvas& canvas) {
    auto& back = _scene.CreateObject("BackKey").AddComponent<BackKey>();
    back.SetCanvas(&canvas);
    for (const Placed& placed : _placed) {
        // Decor gets no layer, otherwise an active one placed above a screen would take the key
        // from it.
        if (placed.entry->kind == ScreenKind::Decor) continue;
        const BuiltScreen& built = placed.built;
        // Table order becomes layer order and BackKey searches from the end, so with a screen and
        // a later popup both open the popup gets the key. A Cover entry is added as blocking.
        back.AddLayer({built.root, built.backButton, built.back, placed.entry->kind == ScreenKind::Cover});
    }
}

}  // namespace tavrin
