/*
 * Holds the constant table that pairs each screen's name with its kind, its build function and,
 * where needed, a wiring function and a parent. The two hint offers share one popup builder that
 * takes extra arguments, so thin wrappers give it the plain signature a table row can store.
 * Callers get a view of the table and do the building and wiring from it.
 */
#include "app/screens/ScreenTable.h"

#include "app/screens/Screens.h"
#include "game/economy/RewardedHintsConfig.h"

namespace tavrin {
namespace {

// The inner braces form an OfferAd: the advert button's name and the reward for one watched
// advert, read from the hints config when the popup is built.
BuiltScreen BuildHintLetters(ScreenContext& c) {
    return BuildOfferPopup(c, c.screens.hintLetters, "hint_letters_title", "hint_letters_body", "HintLetter",
                           "HintBuyLettersButton", {"HintAdLettersButton", RewardedHintsConfig::Load().offerLetters});
}

// The reward type has to match the popup: it decides which currency's pack the offer sells.
void WireHintLetters(ScreenContext& c) { WireOfferPopup(c, c.screens.hintLetters, RewardType::HintLetters); }

// Has its own parts struct, so building this offer leaves the pointers of the letters offer alone.
BuiltScreen BuildHintWords(ScreenContext& c) {
    return BuildOfferPopup(c, c.screens.hintWords, "hint_words_title", "hint_words_body", "HintWord",
                           "HintBuyWordsButton", {"HintAdWordsButton", RewardedHintsConfig::Load().offerWords});
}

void WireHintWords(ScreenContext& c) { WireOfferPopup(c, c.screens.hintWords, RewardType::HintWords); }

// Moving a row changes what is drawn over what and which open entry gets the back key first. A row
// that names a parent must come after it, as LevelErrorPanel comes after Play and RankWidget after
// Home, because it is built under that entry's root. Background has nothing to wire and leaves
// that pointer null.
constexpr ScreenEntry Entries[] = {
    {"Background", ScreenKind::Decor, BuildBackground},
    {"Home", ScreenKind::Screen, BuildHomeScreen, WireHomeScreen},
    {"LevelSelect", ScreenKind::Screen, BuildLevelSelectScreen, WireLevelSelectScreen},
    {"Play", ScreenKind::Screen, BuildPlayScreen, WirePlayScreen},
    {"QuestsScreen", ScreenKind::Switched, BuildQuestsScreen, WireQuestsScreen},
    {"DailyRewardsScreen", ScreenKind::Switched, BuildDailyRewardsScreen, WireDailyRewardsScreen},
    {"LevelErrorPanel", ScreenKind::Popup, BuildLevelErrorPanel, WireLevelErrorPanel, "Play"},
    {"RankWidget", ScreenKind::Decor, BuildRankWidget, WireRankWidget, "Home"},
    {"RankScreen", ScreenKind::Switched, BuildRankScreen, WireRankScreen},
    {"ProfileScreen", ScreenKind::Switched, BuildProfileScreen, WireProfileScreen},
    {"RewardBoxScreen", ScreenKind::Switched, BuildRewardBoxScreen, WireRewardBoxScreen},
    {"CoinHud", ScreenKind::Decor, BuildCoinHud, WireCoinHud},
    {"ShopScreen", ScreenKind::Switched, BuildShopScreen, WireShopScreen},
    {"SettingsScreen", ScreenKind::Switched, BuildSettingsScreen, WireSettingsScreen},
    {"WinPopup", ScreenKind::Popup, BuildWinPopup, WireWinPopup},
    {"ChangeAvatarPanel", ScreenKind::Popup, BuildChangeAvatarPanel, WireChangeAvatarPanel},
    {"ChangeNamePanel", ScreenKind::Popup, BuildChangeNamePanel, WireChangeNamePanel},
    {"HintLettersPopup", ScreenKind::Popup, BuildHintLetters, WireHintLetters},
    {"HintWordsPopup", ScreenKind::Popup, BuildHintWords, WireHintWords},
    {"TutorialPopup", ScreenKind::Popup, BuildTutorialPopup, WireTutorialPopup},
    {"RateUsPopup", ScreenKind::Popup, BuildRateUsPopup, WireRateUsPopup},
    {"RewardsPopup", ScreenKind::Popup, BuildRewardsPopup, WireRewardsPopup},
    {"LanguagePanel", ScreenKind::Popup, BuildLanguagePanel, WireLanguagePanel},
    {"ConsentPanel", ScreenKind::Popup, BuildConsentPanel, WireConsentPanel},  // over the first-run language panel
    {"ScreenFader", ScreenKind::Cover, BuildScreenFader, WireScreenFader},
    {"TestAdvert", ScreenKind::Popup, BuildTestAdvert, WireTestAdvert},  // the advert covers everything
};

}  // namespace

// The array has static storage, so the span stays valid for as long as the program runs.
std::span<const ScreenEntry> ScreenTable() { return Entries; }

}  // namespace tavrin
