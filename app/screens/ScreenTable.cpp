#include "app/screens/ScreenTable.h"

#include "app/screens/Screens.h"

namespace tavrin {
namespace {

BuiltScreen BuildHintLetters(ScreenContext& c) {
    return BuildOfferPopup(c, c.screens.hintLetters, "hint_letters_title", "hint_letters_body", "HintLetter");
}

BuiltScreen BuildHintWords(ScreenContext& c) {
    return BuildOfferPopup(c, c.screens.hintWords, "hint_words_title", "hint_words_body", "HintWord");
}

constexpr ScreenEntry Entries[] = {
    {"Background", ScreenKind::Decor, BuildBackground},
    {"Home", ScreenKind::Screen, BuildHomeScreen, WireHomeScreen},
    {"LevelSelect", ScreenKind::Screen, BuildLevelSelectScreen, WireLevelSelectScreen},
    {"Play", ScreenKind::Screen, BuildPlayScreen, WirePlayScreen},
    {"LevelErrorPanel", ScreenKind::Popup, BuildLevelErrorPanel, WireLevelErrorPanel, "Play"},
    {"RewardBoxScreen", ScreenKind::Switched, BuildRewardBoxScreen, WireRewardBoxScreen},
    {"CoinHud", ScreenKind::Decor, BuildCoinHud, WireCoinHud},
    {"WinPopup", ScreenKind::Popup, BuildWinPopup, WireWinPopup},
    {"HintLettersPopup", ScreenKind::Popup, BuildHintLetters},
    {"HintWordsPopup", ScreenKind::Popup, BuildHintWords},
    {"TutorialPopup", ScreenKind::Popup, BuildTutorialPopup, WireTutorialPopup},
    {"RewardsPopup", ScreenKind::Popup, BuildRewardsPopup, WireRewardsPopup},
    {"LanguagePanel", ScreenKind::Popup, BuildLanguagePanel, WireLanguagePanel},
    {"ConsentPanel", ScreenKind::Popup, BuildConsentPanel, WireConsentPanel},  // over the first-run language panel
    {"ScreenFader", ScreenKind::Cover, BuildScreenFader, WireScreenFader},
    {"TestAdvert", ScreenKind::Popup, BuildTestAdvert, WireTestAdvert},  // the advert covers everything
};

}  // namespace

std::span<const ScreenEntry> ScreenTable() { return Entries; }

}  // namespace tavrin
