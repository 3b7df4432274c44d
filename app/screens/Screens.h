#pragma once
#include <vector>

#include "app/screens/PlayScreen.h"
#include "app/screens/ProgressionScreens.h"
#include "app/screens/ScreenTable.h"
#include "app/ui/PopupKit.h"
#include "game/economy/ShopConfig.h"

namespace tavrin {

class GameObject;
class Button;
class Text;
class CanvasGroup;
class ScreenFader;
class LangButtonUI;
class LanguageSelectorUI;
class CoinWidgetUI;
class HintsWidgetUI;
class RewardsGetUI;
class DailyQuestsUI;
class DailyRewardsUI;
class ButtonBuyHintWithCoins;
class HintGrantedAnimation;
class ScreenSwitcher;
class LocalizedTextWithArgs;
class RateUsStars;
class SettingsUI;
class RewardBoxUI;
class RewardedAdButton;
struct GameServices;

struct HomeScreenParts {
    GameObject* root = nullptr;
    Button* play = nullptr;
    Button* levels = nullptr;
    Button* language = nullptr;
    Button* settings = nullptr;
    Text* levelNumberText = nullptr;
    HintsWidgetUI* hints = nullptr;
    std::vector<Button*> featureButtons;  // the bottom bar (HomeFeatureBar.h)
};

struct LevelSelectParts {
    GameObject* root = nullptr;
    Button* back = nullptr;
    GameObject* list = nullptr;  // the recycling list view's object
    GameObject* tooltip = nullptr;
    CanvasGroup* tooltipGroup = nullptr;
    Text* tooltipText = nullptr;
};

struct WinPopupParts : PopupParts {
    Text* levelText = nullptr;
    Text* coinsText = nullptr;
    Text* trophiesText = nullptr;
    GameObject* allSolved = nullptr;  // shown when the level just won is the last one
    Button* next = nullptr;
};

struct RewardsPopupParts : PopupParts {
    RewardsGetUI* ui = nullptr;  // ShowRewards lists what was just granted and opens the popup
    Button* close = nullptr;
};

struct QuestsScreenParts {
    GameObject* root = nullptr;
    DailyQuestsUI* ui = nullptr;
    Text* timerText = nullptr;
    Button* back = nullptr;
};

struct DailyRewardsScreenParts {
    GameObject* root = nullptr;
    DailyRewardsUI* ui = nullptr;
    Button* back = nullptr;
};

struct RateUsPopupParts : PopupParts {
    RateUsStars* stars = nullptr;
    Button* now = nullptr;
    Button* later = nullptr;
};

struct SettingsScreenParts {
    GameObject* root = nullptr;
    SettingsUI* ui = nullptr;
    Button* back = nullptr;
};

struct OfferPopupParts : PopupParts {
    Button* close = nullptr;
    ButtonBuyHintWithCoins* buy = nullptr;  // hint offers only: a shop pack bought with coins
    LocalizedTextWithArgs* buyCaption = nullptr;
    Text* buyPrice = nullptr;
    RewardedAdButton* ad = nullptr;  // hint offers only: the same currency for a watched advert
};

// A hint offer's advert button: its name and what one watched advert grants.
struct OfferAd {
    const char* name = nullptr;
    Reward reward;
};

struct ShopParts {
    GameObject* root = nullptr;
    Button* back = nullptr;
    ScreenSwitcher* switcher = nullptr;  // what a buy button opens when the coins are short
    ShopConfig config;                   // read once, for the shop and the hint offers
    std::vector<ButtonBuyHintWithCoins*> items;
    std::vector<RewardedAdButton*> ads;  // a hint for a watched advert, after the packs
};

struct LevelErrorParts {
    GameObject* root = nullptr;
    Button* home = nullptr;
};

struct LanguagePanelParts {
    GameObject* root = nullptr;
    LanguageSelectorUI* selector = nullptr;
    std::vector<LangButtonUI*> buttons;
    Button* apply = nullptr;
};

struct RewardBoxScreenParts {
    GameObject* root = nullptr;
    Button* back = nullptr;
    RewardBoxUI* ui = nullptr;
    Text* remaining = nullptr;
    RewardedAdButton* bonus = nullptr;
};

// Everything the screens are made of, for wiring to the services.
struct GameScreens {
    HomeScreenParts home;
    LevelSelectParts levelSelect;
    PlayScreenParts play;
    QuestsScreenParts quests;
    DailyRewardsScreenParts dailyRewards;
    LevelErrorParts levelError;
    CoinWidgetUI* coins = nullptr;
    WinPopupParts win;
    RewardsPopupParts rewards;
    RateUsPopupParts rateUs;
    SettingsScreenParts settings;
    OfferPopupParts hintLetters;
    OfferPopupParts hintWords;
    OfferPopupParts tutorial;
    ShopParts shop;
    LanguagePanelParts language;
    ProgressionScreens progression;
    RewardBoxScreenParts rewardBox;
    ScreenFader* fader = nullptr;
};

// One file per table entry: a builder that adds the entry's objects under its parent and a wiring step that
// runs once every entry is built.
BuiltScreen BuildBackground(ScreenContext& c);
BuiltScreen BuildHomeScreen(ScreenContext& c);
void WireHomeScreen(ScreenContext& c);
BuiltScreen BuildLevelSelectScreen(ScreenContext& c);
void WireLevelSelectScreen(ScreenContext& c);
BuiltScreen BuildPlayScreen(ScreenContext& c);
void WirePlayScreen(ScreenContext& c);
BuiltScreen BuildQuestsScreen(ScreenContext& c);
void WireQuestsScreen(ScreenContext& c);
BuiltScreen BuildDailyRewardsScreen(ScreenContext& c);
void WireDailyRewardsScreen(ScreenContext& c);
BuiltScreen BuildSettingsScreen(ScreenContext& c);
void WireSettingsScreen(ScreenContext& c);
BuiltScreen BuildRateUsPopup(ScreenContext& c);
void WireRateUsPopup(ScreenContext& c);
BuiltScreen BuildLevelErrorPanel(ScreenContext& c);
void WireLevelErrorPanel(ScreenContext& c);
BuiltScreen BuildCoinHud(ScreenContext& c);
void WireCoinHud(ScreenContext& c);
BuiltScreen BuildWinPopup(ScreenContext& c);
void WireWinPopup(ScreenContext& c);
BuiltScreen BuildRewardsPopup(ScreenContext& c);
void WireRewardsPopup(ScreenContext& c);
// A hint offer names its buy button (buyName) and its advert button; the tutorial has neither.
BuiltScreen BuildOfferPopup(ScreenContext& c, OfferPopupParts& parts, const char* titleKey, const char* bodyKey,
                            const char* icon, const char* buyName = nullptr, OfferAd ad = {});
// The offer sells the shop's first pack of that currency.
void WireOfferPopup(ScreenContext& c, OfferPopupParts& parts, RewardType type);
BuiltScreen BuildShopScreen(ScreenContext& c);
void WireShopScreen(ScreenContext& c);
BuiltScreen BuildTutorialPopup(ScreenContext& c);
void WireTutorialPopup(ScreenContext& c);
BuiltScreen BuildLanguagePanel(ScreenContext& c);
void WireLanguagePanel(ScreenContext& c);
BuiltScreen BuildRewardBoxScreen(ScreenContext& c);
void WireRewardBoxScreen(ScreenContext& c);
BuiltScreen BuildConsentPanel(ScreenContext& c);
void WireConsentPanel(ScreenContext& c);
BuiltScreen BuildTestAdvert(ScreenContext& c);
void WireTestAdvert(ScreenContext& c);
BuiltScreen BuildScreenFader(ScreenContext& c);
void WireScreenFader(ScreenContext& c);

}  // namespace tavrin
