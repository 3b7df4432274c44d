/*
 * Lays out the player profile screen and connects it to the stats and rank services. The builders
 * create an identity card, a rank card and a grid of stat tiles, and store the labels that show
 * player data in PlayerProfileUI. Wiring then supplies the services and the click handlers. It
 * reads the popups of the two change panels and the screen's own switcher, so all of these have to
 * exist by then.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/HomeFeatureBar.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/AvatarWidgetUI.h"
#include "game/progression/PlayerProfileUI.h"
#include "game/ui/Popup.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

// One tile of the grid. The member pointer lets a table row name the PlayerProfileUI field that
// its value label is stored in, so another statistic needs a field and a table row but no new
// layout code.
struct StatTile {
    const char* name;  // of the value label
    const char* key;
    const char* icon;
    Text* PlayerProfileUI::*label;
    Color tint = Look::White;
};

// Order here is order on screen: entries fill the grid left to right, two to a row.
constexpr StatTile Tiles[] = {
    {"ProfileLevelsText", "profile_levels", "Levels", &PlayerProfileUI::levelsCompletedText},
    {"ProfileWordsText", "profile_words", "HintWord", &PlayerProfileUI::wordsSolvedText},
    {"ProfileQuestsText", "profile_quests", "Quests", &PlayerProfileUI::questsCompletedText},
    {"ProfileTrophiesText", "profile_trophies", "Trophy", &PlayerProfileUI::trophiesEarnedText},
    {"ProfileDaysText", "profile_days", "Sparkle", &PlayerProfileUI::daysSinceCreationText, Look::Orange},
    {"ProfileBestStreakText", "profile_best_streak", "Star", &PlayerProfileUI::bestStreakText},
};

// Two tiles and the 30-unit gap between them make 465 + 30 + 465 = 960, the width of the cards
// above.
constexpr float TileWidthUnits = 465;
constexpr float TileHeightUnits = 210;

// The callers pass -230 and 230 for x; at a width of 430 the buttons end at -15 and 15, which
// leaves a gap of 30.
Button& BuildCardButton(GameObject& card, const char* name, const char* key, float x) {
    Button& b = MakeLocalizedButton(card, name, key, Look::Cream, Look::Indigo, {430, 120}, 50);
    PlaceCentered(b.Owner(), {0.5f, 0}, {x, 95}, {430, 120});
    return b;
}

// Avatar, name, creation date and the two buttons that open the panels.
void BuildIdentity(GameObject& screen, ProfileScreenParts& parts, PlayerProfileUI& ui) {
    Image& card = MakePanel(screen, "ProfileCard", Look::IndigoLight, 50, true);
    PlaceCentered(card.Owner(), {0.5f, 1}, {0, -470}, {960, 460});
    card.raycastTarget = false;
    Image& ring = MakePanel(card.Owner(), "AvatarRing", Look::Gold, 125);
    PlaceCentered(ring.Owner(), {0, 1}, {180, -150}, {250, 250});
    ring.raycastTarget = false;
    Image& avatar = MakeIcon(ring.Owner(), "ProfileAvatar", "Profile", {230, 230});
    parts.avatar = &avatar.Owner().AddComponent<AvatarWidgetUI>();
    parts.avatar->avatarImage = &avatar;
    ui.playerNameText = &FitText(MakeLabel(card.Owner(), "ProfileNameText", "", 76, Look::Cream,
                                           TextAlignment::MiddleLeft, Look::TitleFont()), 40);
    // The text column starts at 640 - 290 = 350, clear of the ring's right edge at 180 + 125 =
    // 305.
    PlaceCentered(ui.playerNameText->Owner(), {0, 1}, {640, -95}, {580, 100});
    Text& since = FitText(MakeLocalizedLabel(card.Owner(), "CreatedCaption", "profile_created", 40,
                                             Look::Cream.WithAlpha(0.7f)), 28);
    since.SetAlignment(TextAlignment::MiddleLeft);
    PlaceCentered(since.Owner(), {0, 1}, {640, -180}, {580, 56});
    ui.accountCreationDateText = &FitText(MakeLabel(card.Owner(), "ProfileCreatedText", "", 50, Look::Gold,
                                                    TextAlignment::MiddleLeft), 32);
    PlaceCentered(ui.accountCreationDateText->Owner(), {0, 1}, {640, -236}, {580, 64});
    parts.changeAvatar = &BuildCardButton(card.Owner(), "ProfileChangeAvatarButton", "profile_change_avatar", -230);
    parts.changeName = &BuildCardButton(card.Owner(), "ProfileChangeNameButton", "profile_change_name", 230);
}

void BuildRank(GameObject& screen, PlayerProfileUI& ui) {
    Image& card = MakePanel(screen, "ProfileRankCard", Look::Cream, 44);
    PlaceCentered(card.Owner(), {0.5f, 1}, {0, -830}, {960, 190});
    card.SetShadow(Look::Lip(Look::LipCream, 10));
    card.raycastTarget = false;
    ui.rankIconImage = &MakeIcon(card.Owner(), "Badge", "Trophy", {150, 150});
    PlaceCentered(ui.rankIconImage->Owner(), {0, 0.5f}, {110, 0}, {150, 150});
    Text& caption = FitText(MakeLocalizedLabel(card.Owner(), "Caption", "profile_rank", 42,
                                               Look::Indigo.WithAlpha(0.7f)), 28);
    caption.SetAlignment(TextAlignment::MiddleLeft);
    // Caption and rank name both span 200 to 820, to the right of the badge, which ends at 110 +
    // 75 = 185.
    PlaceCentered(caption.Owner(), {0, 1}, {510, -50}, {620, 56});
    ui.playerRankText = &FitText(MakeLabel(card.Owner(), "ProfileRankText", "", 68, Look::Orange,
                                           TextAlignment::MiddleLeft, Look::TitleFont()), 40);
    PlaceCentered(ui.playerRankText->Owner(), {0, 0}, {510, 62}, {620, 90});
}

void BuildTile(GameObject& screen, PlayerProfileUI& ui, const StatTile& tile, int index) {
    // Even indexes go left and odd ones right, 465 / 2 + 15 = 247.5 units from the middle; the
    // integer division below gives the row. Index 3 lands at x 247.5 and y -1075 - 240 = -1315.
    const float x = (index % 2 == 0 ? -1.0f : 1.0f) * (TileWidthUnits / 2 + 15);
    const float y = -1075 - static_cast<float>(index / 2) * (TileHeightUnits + 30);
    Image& card = MakePanel(screen, std::string(tile.key) + "_tile", Look::Cream, 40);
    PlaceCentered(card.Owner(), {0.5f, 1}, {x, y}, {TileWidthUnits, TileHeightUnits});
    card.SetShadow(Look::Lip(Look::LipCream, 10));
    card.raycastTarget = false;
    Image& icon = MakeIcon(card.Owner(), "Icon", tile.icon, {96, 96});
    PlaceCentered(icon.Owner(), {0, 0.5f}, {80, 0}, {96, 96});
    icon.SetColor(tile.tint);
    Text& caption = FitText(MakeLocalizedLabel(card.Owner(), "Caption", tile.key, 40, Look::Indigo.WithAlpha(0.7f)), 26);
    caption.SetAlignment(TextAlignment::MiddleLeft);
    PlaceCentered(caption.Owner(), {0, 1}, {295, -58}, {310, 56});
    Text& value = FitText(MakeLabel(card.Owner(), tile.name, "", 76, Look::Indigo, TextAlignment::MiddleLeft,
                                    Look::TitleFont()), 40);
    PlaceCentered(value.Owner(), {0, 0}, {295, 66}, {310, 96});
    // Member access binds tighter than .*, so this reads as ui.*(tile.label): the field chosen by
    // the table row receives the new label.
    ui.*tile.label = &value;
}

}  // namespace

BuiltScreen BuildProfileScreen(ScreenContext& c) {
    ProfileScreenParts& parts = c.screens.progression.profile;
    GameObject& screen = MakeScreenBackdrop(c.parent, c.name);
    parts.root = &screen;
    parts.back = &MakeBackButton(screen, "ProfileBackButton");
    MakeScreenTitle(screen, "profile_title", {0, -100}, {560, 130}, 60);
    // Switched off before PlayerProfileUI is added, so the component is not enabled while its
    // labels and services are still unset. The component in turn has to exist before the builders
    // run, because they write into it.
    screen.SetActive(false);
    parts.ui = &screen.AddComponent<PlayerProfileUI>();
    BuildIdentity(screen, parts, *parts.ui);
    BuildRank(screen, *parts.ui);
    for (int i = 0; i < static_cast<int>(std::size(Tiles)); ++i) BuildTile(screen, *parts.ui, Tiles[i], i);
    return {&screen, parts.back};
}

void WireProfileScreen(ScreenContext& c) {
    ProgressionScreens& screens = c.screens.progression;
    ProfileScreenParts& parts = screens.profile;
    parts.ui->SetPlayerStatsService(c.services.playerStats);
    parts.ui->SetRankService(c.services.ranks);
    parts.avatar->SetPlayerStatsService(c.services.playerStats);
    // The lookup relies on the screen being listed under c.name. The switcher pointer is copied
    // into the handlers, which run long after this call has returned.
    ScreenSwitcher* switcher = c.find(c.name)->switcher;
    parts.back->onClick.Subscribe([switcher] { switcher->HideScreen(); });
    parts.changeAvatar->onClick.Subscribe([popup = screens.changeAvatar.popup] { popup->Open(); });
    parts.changeName->onClick.Subscribe([popup = screens.changeName.popup] { popup->Open(); });
    // If the home screen has no such button, only this way in is left out; the handlers above are
    // already in place.
    if (Button* open = HomeFeatureButton(c.screens.home, "HomeProfileButton"))
        open->onClick.Subscribe([switcher] { switcher->ShowScreen(); });
}

}  // namespace tavrin
