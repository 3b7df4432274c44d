#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/HintsWidgetUI.h"
#include "game/ui/AniButton.h"
#include "game/ui/AniMovePingPong.h"

namespace tavrin {
namespace {

Text& BuildBalancePill(GameObject& parent, const char* name, const char* icon, const char* textName, Vec2 position) {
    Image& pill = MakePanel(parent, name, Look::IndigoLight, 40);
    PlaceCentered(pill.Owner(), {0.5f, 1}, position, {230, 84});
    Image& i = MakeIcon(pill.Owner(), "Icon", icon, {72, 72});
    PlaceCentered(i.Owner(), {0, 0.5f}, {40, 0}, {72, 72});
    Text& t = MakeLabel(pill.Owner(), textName, "", 54, Look::Cream);
    PlaceStretched(t.Owner(), 80, 10, 0, 0);
    return t;
}

void BuildTitle(GameObject& home, HomeScreenParts& parts) {
    Image& logo = MakeIcon(home, "Logo", "Logo", {380, 380});
    PlaceCentered(logo.Owner(), {0.5f, 0.73f}, {0, 0}, {380, 380});
    auto& bob = logo.Owner().AddComponent<AniMovePingPong>();
    bob.positionA = {0, -12, 0};
    bob.positionB = {0, 12, 0};
    bob.speed = 1.6f;
    Text& title = MakeLabel(home, "Title", "TAVRIN", 200, Look::Gold, TextAlignment::MiddleCenter, Look::TitleFont());
    PlaceCentered(title.Owner(), {0.5f, 0.565f}, {0, 0}, {1000, 240});
    Image& levelPill = MakePanel(home, "LevelWidget", Look::Cream, 44, true);
    PlaceCentered(levelPill.Owner(), {0.5f, 0.47f}, {0, 0}, {420, 96});
    parts.levelNumberText = &MakeLabel(levelPill.Owner(), "LevelNumberText", "", 60, Look::Indigo);
}

void BuildButtons(GameObject& home, HomeScreenParts& parts) {
    parts.play = &MakeLocalizedButton(home, "HomePlayButton", "home_play", Look::Orange, Look::White, {660, 200}, 100);
    PlaceCentered(parts.play->Owner(), {0.5f, 0.33f}, {0, 0}, {660, 200});
    parts.levels =
        &MakeLocalizedButton(home, "HomeLevelsButton", "home_levels", Look::Cream, Look::Indigo, {660, 150}, 70);
    PlaceCentered(parts.levels->Owner(), {0.5f, 0.215f}, {0, 0}, {660, 150});
    Button& language = MakeButton(home, "HomeLanguageButton", "", Look::IndigoLight, Look::Cream, {140, 140});
    PlaceCentered(language.Owner(), {0, 0}, {120, 120}, {140, 140});
    language.Owner().AddComponent<AniButton>();
    MakeIcon(language.Owner(), "Icon", "Language", {96, 96});
    parts.language = &language;
}

}  // namespace

HomeScreenParts BuildHomeScreen(GameObject& canvas) {
    HomeScreenParts parts;
    GameObject& home = MakeObject(canvas, "Home");
    PlaceStretched(home);
    parts.root = &home;
    BuildTitle(home, parts);
    BuildButtons(home, parts);
    auto& hints = home.AddComponent<HintsWidgetUI>();
    hints.hintLettersText = &BuildBalancePill(home, "LettersPill", "HintLetter", "HomeHintLettersText", {-395, -80});
    hints.hintWordsText = &BuildBalancePill(home, "WordsPill", "HintWord", "HomeHintWordsText", {-145, -80});
    parts.hints = &hints;
    return parts;
}

}  // namespace tavrin
