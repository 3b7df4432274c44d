#pragma once
#include <vector>

#include "app/screens/PlayScreen.h"
#include "app/ui/PopupKit.h"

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
struct GameServices;

struct HomeScreenParts {
    GameObject* root = nullptr;
    Button* play = nullptr;
    Button* levels = nullptr;
    Button* language = nullptr;
    Text* levelNumberText = nullptr;
    HintsWidgetUI* hints = nullptr;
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
    Button* next = nullptr;
};

struct OfferPopupParts : PopupParts {
    Button* close = nullptr;
};

struct LanguagePanelParts {
    GameObject* root = nullptr;
    LanguageSelectorUI* selector = nullptr;
    std::vector<LangButtonUI*> buttons;
    Button* apply = nullptr;
};

// Everything the screens are made of, for wiring to the services.
struct GameScreens {
    HomeScreenParts home;
    LevelSelectParts levelSelect;
    PlayScreenParts play;
    CoinWidgetUI* coins = nullptr;
    WinPopupParts win;
    OfferPopupParts hintLetters;
    OfferPopupParts hintWords;
    OfferPopupParts tutorial;
    LanguagePanelParts language;
    ScreenFader* fader = nullptr;
};

// One builder per screen; each adds its objects under the canvas root.
void BuildBackground(GameObject& canvas);
HomeScreenParts BuildHomeScreen(GameObject& canvas);
LevelSelectParts BuildLevelSelectScreen(GameObject& canvas);
CoinWidgetUI& BuildCoinHud(GameObject& canvas);
WinPopupParts BuildWinPopup(GameObject& canvas);
OfferPopupParts BuildOfferPopup(GameObject& canvas, const char* name, const char* titleKey, const char* bodyKey,
                                const char* icon);
OfferPopupParts BuildTutorialPopup(GameObject& canvas);
LanguagePanelParts BuildLanguagePanel(GameObject& canvas);
ScreenFader& BuildScreenFader(GameObject& canvas);

}  // namespace tavrin
