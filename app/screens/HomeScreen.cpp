/*
 * Builds the home screen and connects it to levels, wallet, tutorial and the neighbouring screens.
 * The builder creates the layers from back to front and leaves pointers to the parts that need
 * data or clicks in c.screens.home. Wiring reads them back, hands the services to the widgets and
 * subscribes to the play, levels and language buttons. It also reads the language screen's root,
 * so that screen must be built before home is wired.
 */
#include <algorithm>
#include <string>

#include "app/GameServices.h"
#include "app/screens/HomeFeatureBar.h"
#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RecyclingListView.h"
#include "game/economy/HintsWidgetUI.h"
#include "game/feedback/Tutorial.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelWidgetUI.h"
#include "game/ui/AniButton.h"
#include "game/ui/AniMovePingPong.h"
#include "game/ui/AniScaleSquish.h"
#include "game/ui/AniScaleYoyo.h"
#include "game/ui/ScreenFader.h"
#include "game/ui/UIGlitterLoop.h"

namespace tavrin {
namespace {

struct SparkleSpot {
    Vec2 position;
    float sizeUnits;
    Color color;
};

// Placed around the logo and the title, clear of the buttons.
constexpr SparkleSpot Sparkles[] = {
    {{-320, 440}, 110, Look::Gold},  {{300, 560}, 80, Look::Cream},   {{-230, 650}, 64, Look::Cream},
    {{390, 330}, 120, Look::Gold},   {{-440, 210}, 76, Look::Orange}, {{220, 720}, 60, Look::Gold},
    {{-60, 800}, 52, Look::Cream},   {{470, 60}, 70, Look::Cream},    {{-470, -40}, 56, Look::Gold},
};

// Scatters the sparkle icons and hands them to one UIGlitterLoop, which receives the shared timing
// and scale settings.
void BuildSparkles(GameObject& home) {
    GameObject& holder = MakeObject(home, "Sparkles");
    PlaceStretched(holder);
    auto& glitter = holder.AddComponent<UIGlitterLoop>();
    glitter.duration = 2.4f;
    glitter.moveUpAmount = 30;
    glitter.minScale = 0.3f;
    glitter.maxScale = 1.1f;
    int index = 0;
    for (const SparkleSpot& spot : Sparkles) {
        Image& s = MakeIcon(holder, "Sparkle" + std::to_string(++index), "Sparkle", {spot.sizeUnits, spot.sizeUnits});
        s.Owner().rect.anchoredPosition = spot.position;
        s.SetColor(spot.color);
        // The two lists run in parallel: each icon adds its object and its image at the same
        // index, so both pushes must stay together.
        glitter.rects.push_back(&s.Owner());
        glitter.renderers.push_back(&s);
    }
}

void BuildTitle(GameObject& home, HomeScreenParts& parts) {
    MakeGlow(home, "LogoGlow", Look::Orange.WithAlpha(0.35f), {760, 760}).Owner().rect.anchoredPosition = {0, 460};
    Image& logo = MakeIcon(home, "Logo", "Logo", {400, 400});
    PlaceCentered(logo.Owner(), {0.5f, 0.74f}, {0, 0}, {400, 400});
    // The logo has no offset from its anchor, so a swing from -12 to 12 stays centred on its place
    // in the layout.
    auto& bob = logo.Owner().AddComponent<AniMovePingPong>();
    bob.positionA = {0, -12, 0};
    bob.positionB = {0, 12, 0};
    bob.speed = 1.6f;
    // A brown copy a little lower gives the gold letters their depth.
    Text& shade = MakeLabel(home, "TitleShade", "TAVRIN", 210, Look::Brown, TextAlignment::MiddleCenter,
                            Look::TitleFont());
    PlaceCentered(shade.Owner(), {0.5f, 0.575f}, {0, -12}, {1000, 250});
    // Created after the shade and placed 12 units higher, so the gold letters cover all but the
    // lower rim of the brown ones.
    Text& title = MakeLabel(home, "Title", "TAVRIN", 210, Look::Gold, TextAlignment::MiddleCenter, Look::TitleFont());
    PlaceCentered(title.Owner(), {0.5f, 0.575f}, {0, 0}, {1000, 250});
    AddTextGradient(title, Look::Orange, Look::Gold);
    Image& levelPill = MakePanel(home, "LevelWidget", Look::Cream, 44, true);
    PlaceCentered(levelPill.Owner(), {0.5f, 0.475f}, {0, 0}, {440, 96});
    // Starts empty; WireHomeScreen later adds a LevelWidgetUI to this text's object and gives it
    // the level manager.
    parts.levelNumberText = &FitText(MakeLabel(levelPill.Owner(), "LevelNumberText", "", 58, Look::Indigo), 40);
    PlaceStretched(parts.levelNumberText->Owner(), 30, 30, 0, 0);
}

// The play button breathes and pops in; each motion has its own holder so the press squash stays free.
GameObject& BuildPlayHolder(GameObject& home) {
    // The scales of nested objects multiply, so a 1.04 pulse around a 1.02 squish makes the button
    // about 1.06 times as wide. The inner holder is the one returned, which puts the button under
    // both motions.
    GameObject& pulse = MakeObject(home, "PlayPulse");
    PlaceCentered(pulse, {0.5f, 0.335f}, {0, 0}, {680, 210});
    auto& yoyo = pulse.AddComponent<AniScaleYoyo>();
    yoyo.targetScale = {1.04f, 1.04f, 1};
    yoyo.duration = 0.9f;
    GameObject& pop = MakeObject(pulse, "PlayPop");
    PlaceStretched(pop);
    auto& squish = pop.AddComponent<AniScaleSquish>();
    squish.popDuration = 0.25f;
    squish.squishDuration = 0.5f;
    squish.squishA = {1.02f, 0.98f, 1};
    squish.squishB = {0.99f, 1.01f, 1};
    return pop;
}

void BuildButtons(GameObject& home, HomeScreenParts& parts) {
    GameObject& playHolder = BuildPlayHolder(home);
    parts.play =
        &MakeLocalizedButton(playHolder, "HomePlayButton", "home_play", Look::Orange, Look::White, {680, 210}, 104);
    // The button fills its holder, so its real size comes from the 680 by 210 set on the pulse
    // object.
    PlaceStretched(parts.play->Owner());
    // Relies on MakeLocalizedButton naming its text child "Label"; the result is dereferenced at
    // once. The larger left inset then moves the text over to make room for the icon.
    GameObject& playLabel = *parts.play->Owner().FindChild("Label");
    PlaceStretched(playLabel, 150, 40, 4, 4);
    PlaceCentered(MakeIcon(parts.play->Owner(), "Icon", "Play", {120, 120}).Owner(), {0, 0.5f}, {110, 0}, {120, 120});
    parts.levels =
        &MakeLocalizedButton(home, "HomeLevelsButton", "home_levels", Look::Cream, Look::Indigo, {600, 150}, 70);
    PlaceCentered(parts.levels->Owner(), {0.5f, 0.215f}, {0, 0}, {600, 150});
    PlaceStretched(*parts.levels->Owner().FindChild("Label"), 120, 40, 4, 4);
    PlaceCentered(MakeIcon(parts.levels->Owner(), "Icon", "Levels", {92, 92}).Owner(), {0, 0.5f}, {90, 0}, {92, 92});
    Button& language = MakeButton(home, "HomeLanguageButton", "", Look::IndigoLight, Look::Cream, {140, 140});
    // Anchored at 0.475 of the height, the same as the level pill, so the two stay on one line
    // when the screen's height changes. A new value has to go to the settings button as well.
    PlaceCentered(language.Owner(), {0, 0.475f}, {110, 0}, {140, 140});
    language.Owner().AddComponent<AniButton>();
    MakeIcon(language.Owner(), "Icon", "Language", {100, 100});
    parts.language = &language;
    // Level with the language button, at the opposite edge.
    Button& settings = MakeButton(home, "HomeSettingsButton", "", Look::IndigoLight, Look::Cream, {140, 140});
    PlaceCentered(settings.Owner(), {1, 0.475f}, {-110, 0}, {140, 140});
    settings.Owner().AddComponent<AniButton>();
    MakeIcon(settings.Owner(), "Icon", "Settings", {100, 100});
    parts.settings = &settings;
}

// Returns the amount text for the hints widget to fill, while the placement is applied to the pill
// around it. At 150 and 390 the two pills span 50 to 250 and 290 to 490, leaving a gap of 40.
Text& BuildBalance(GameObject& home, const char* name, const char* icon, const char* textName, float x) {
    Text& amount = MakeBalancePill(home, name, icon, textName, Look::Cream, 200);
    PlaceCentered(*amount.Owner().Parent(), {0, 1}, {x, -100}, {200, 76});
    return amount;
}

void BuildBalances(GameObject& home, HomeScreenParts& parts) {
    // One component on the home root serves both pills. It has no wallet until WireHomeScreen
    // supplies one.
    auto& hints = home.AddComponent<HintsWidgetUI>();
    hints.hintLettersText = &BuildBalance(home, "LettersPill", "HintLetter", "HomeHintLettersText", 150);
    hints.hintWordsText = &BuildBalance(home, "WordsPill", "HintWord", "HomeHintWordsText", 390);
    parts.hints = &hints;
}

// Fades over to the level list and scrolls it near the current level.
void ShowLevelSelect(GameScreens& screens, LevelManager& levels) {
    // Set on every call, because the fader belongs to all the screens and may still carry another
    // duration.
    screens.fader->SetDuration(LevelManager::ScreenFadeSeconds);
    // The swap is left to the fader's callback, so home stays active until the fader runs it. The
    // callback keeps references, so screens and levels must still exist by then.
    screens.fader->Show([&screens, &levels] {
        screens.home.root->SetActive(false);
        screens.levelSelect.root->SetActive(true);
        if (auto* list = screens.levelSelect.list->GetComponent<RecyclingListView>())
            list->ScrollToRow(std::max(0, levels.CurrentLevel() - 2));
    });
}

}  // namespace

BuiltScreen BuildHomeScreen(ScreenContext& c) {
    HomeScreenParts& parts = c.screens.home;
    GameObject& home = MakeObject(c.parent, c.name);
    PlaceStretched(home);
    parts.root = &home;
    // The first child is drawn furthest back, so the sparkles stay behind the title and the
    // buttons.
    BuildSparkles(home);
    BuildTitle(home, parts);
    BuildButtons(home, parts);
    BuildBalances(home, parts);
    BuildHomeFeatureBar(home, parts);
    return {&home};
}

void WireHomeScreen(ScreenContext& c) {
    HomeScreenParts& home = c.screens.home;
    LevelManager* levels = c.services.levels;
    levels->panelHome = home.root;
    home.hints->SetWalletService(c.services.wallet);
    // Added here and not in the builder, since the level manager it shows is taken from the
    // services.
    auto& widget = home.levelNumberText->Owner().AddComponent<LevelWidgetUI>();
    widget.SetLevelManager(levels);
    widget.SetLevelNumberText(home.levelNumberText);
    // The pointer is copied now, so the language panel must already exist; the click only
    // activates it.
    GameObject* panel = c.screens.language.root;
    home.language->onClick.Subscribe([panel] { panel->SetActive(true); });
    // The first play starts the current level with the tutorial on top.
    home.play->onClick.Subscribe([levels, tutorial = c.services.tutorial] {
        // The level is started along one of two paths. If the tutorial takes over, it gets the
        // start as a callback and the direct call is skipped; with no tutorial service, or when it
        // returns false, the level starts right here.
        if (!tutorial || !tutorial->DisplayTutorialIfNeeded([levels] { levels->OnClickStartLastLevel(); }))
            levels->OnClickStartLastLevel();
    });
    // Inside this lambda c means the GameScreens, not the ScreenContext. It is held by reference,
    // so the screens must live as long as the button.
    home.levels->onClick.Subscribe([&c = c.screens, levels] { ShowLevelSelect(c, *levels); });
}

}  // namespace tavrin
