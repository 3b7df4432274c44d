/*
 * Builds the popup shown after a won level and connects its Next button. BuildWinPopup takes the
 * common popup from MakePopup, adds star, level line, prizes and button, and stores the labels in
 * WinPopupParts, which WireWinPopup then reads. The "all solved" line starts hidden, and a small
 * component decides on it each time the popup is enabled. Building has to come before wiring, and
 * the play service must exist by the time of the wiring.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/LevelManager.h"
#include "game/play/TavrinManager.h"
#include "game/ui/AniPanel.h"
#include "game/ui/Popup.h"
#include "game/ui/AniRotate.h"
#include "game/ui/AniRotatePingPong.h"
#include "game/ui/UIGlitterLoop.h"

namespace tavrin {
namespace {

// Measured from the top centre of the card, so the middle of the star sits 40 above the card's
// edge. Rays, glow and star share the value and stay concentric.
constexpr Vec2 StarPosition{0, 40};

// Slow gold rays and a glow behind the star; the card's back layer keeps them under the title.
void BuildShine(GameObject& back) {
    Image& rays = MakeIcon(back, "Rays", "Rays", {780, 780});
    PlaceCentered(rays.Owner(), {0.5f, 1}, StarPosition, {780, 780});
    rays.SetColor(Look::Gold.WithAlpha(0.6f));
    rays.Owner().AddComponent<AniRotate>().rotationSpeed = {0, 0, 18};
    Image& glow = MakeGlow(back, "Glow", Look::Gold.WithAlpha(0.8f), {520, 520});
    PlaceCentered(glow.Owner(), {0.5f, 1}, StarPosition, {520, 520});
}

void BuildSparkles(GameObject& star) {
    // Offsets from the middle of the star holder, whose square reaches 130 each way, so each
    // sparkle is centred beyond the star's left or right edge.
    constexpr Vec2 spots[] = {{-170, 60}, {160, 110}, {190, -70}, {-150, -90}};
    auto& glitter = star.AddComponent<UIGlitterLoop>();
    glitter.duration = 1.6f;
    int index = 0;
    for (Vec2 spot : spots) {
        Image& s = MakeIcon(star, "Sparkle" + std::to_string(++index), "Sparkle", {70, 70});
        s.Owner().rect.anchoredPosition = spot;
        // The two lists run in parallel: entry i of both must belong to the same sparkle, so they
        // are always filled together.
        glitter.rects.push_back(&s.Owner());
        glitter.renderers.push_back(&s);
    }
}

GameObject& BuildStar(GameObject& panel) {
    GameObject& holder = MakeObject(panel, "StarHolder");
    PlaceCentered(holder, {0.5f, 1}, StarPosition, {260, 260});
    Image& star = MakeIcon(holder, "Star", "Star", {260, 260});
    // The rocking sits on the star image and not on its holder. The sparkles hang from the holder
    // and so do not tilt with it, and the popup's opening animation can move the holder without
    // touching the same rotation.
    auto& rock = star.Owner().AddComponent<AniRotatePingPong>();
    rock.rotationA = {0, 0, -7};
    rock.rotationB = {0, 0, 7};
    rock.speed = 1.8f;
    BuildSparkles(holder);
    return holder;
}

// Returns the label inside the pill, empty for now; callers that want the whole pill, as the
// opening animation does, take the label's parent.
Text& BuildPrize(GameObject& panel, const char* name, const char* icon, const char* textName, float x) {
    Image& pill = MakePanel(panel, name, Look::Sand, 48);
    PlaceCentered(pill.Owner(), {0.5f, 1}, {x, -560}, {340, 136});
    pill.SetShadow(Look::Lip(Look::LipCream, 8));
    pill.raycastTarget = false;
    Image& i = MakeIcon(pill.Owner(), "Icon", icon, {108, 108});
    PlaceCentered(i.Owner(), {0, 0.5f}, {76, 0}, {108, 108});
    Text& t = FitText(MakeLabel(pill.Owner(), textName, "", 70, Look::Brown), 44);
    // The icon is 108 wide around x = 76 and ends at 130, so the left inset of 136 keeps the
    // number clear of it.
    PlaceStretched(t.Owner(), 136, 20, 0, 0);
    return t;
}

GameObject& BuildLevelLine(GameObject& panel, WinPopupParts& parts) {
    Text& levelWord = FitText(MakeLocalizedLabel(panel, "LevelWord", "level", 48, Look::Indigo.WithAlpha(0.75f)), 32);
    PlaceCentered(levelWord.Owner(), {0.5f, 1}, {0, -285}, {600, 70});
    // The number starts empty and is reached later through parts.levelText.
    parts.levelText = &MakeLabel(panel, "WinLevelText", "", 124, Look::Orange, TextAlignment::MiddleCenter,
                                 Look::TitleFont());
    PlaceCentered(parts.levelText->Owner(), {0.5f, 1}, {0, -382}, {500, 140});
    FitText(*parts.levelText, 70);
    AddTextGradient(*parts.levelText, Look::Orange, Look::Gold);
    return parts.levelText->Owner();
}

GameObject& BuildAllSolvedLine(GameObject& panel) {
    Text& line = FitText(MakeLocalizedLabel(panel, "WinAllSolvedText", "win_all_solved", 46, Look::Indigo), 32);
    PlaceCentered(line.Owner(), {0.5f, 1}, {0, -672}, {760, 70});
    line.Owner().SetActive(false);
    return line.Owner();
}

// Decides, each time the popup opens, whether the level just won was the last one.
class AllSolvedLine final : public Component {
public:
    GameObject* line = nullptr;
    const TavrinManager* play = nullptr;
    const LevelManager* levels = nullptr;

protected:
    void OnEnable() override {
        // If a pointer is missing the line keeps its state, which is hidden from the build on.
        if (!line || !play || !levels) return;
        // Levels count from zero: of 50 levels, number 49 shows the line and 48 hides it. The
        // first test keeps an empty level list from passing as fully solved.
        line->SetActive(levels->LevelCount() > 0 && play->CurrentLevel() >= levels->LevelCount() - 1);
    }
};

}  // namespace

BuiltScreen BuildWinPopup(ScreenContext& c) {
    WinPopupParts& parts = c.screens.win;
    // The cast assigns only the PopupParts base of the win parts; the fields added for this popup
    // are filled below. Panel, back layer, title and root all come from this call, so it must stay
    // first.
    static_cast<PopupParts&>(parts) = MakePopup(c.parent, c.name, "win_title", {860, 960});
    GameObject& panel = *parts.panel;
    BuildShine(*parts.back);
    GameObject& star = BuildStar(panel);
    // The star hangs down to 90 below the card's top edge, so the title is moved beneath it and
    // set again at a size that fits there.
    parts.title->Owner().rect.anchoredPosition = {0, -190};
    parts.title->SetFontSize(84);
    parts.title->SetBestFit(true, 52, 84);
    GameObject& level = BuildLevelLine(panel, parts);
    parts.coinsText = &BuildPrize(panel, "Coins", "Coin", "WinCoinsText", -185);
    parts.trophiesText = &BuildPrize(panel, "Trophies", "Trophy", "WinTrophiesText", 185);
    parts.allSolved = &BuildAllSolvedLine(panel);
    parts.next = &MakeLocalizedButton(panel, "WinNextButton", "win_next", Look::Orange, Look::White, {500, 150}, 70);
    PlaceCentered(parts.next->Owner(), {0.5f, 0}, {0, 120}, {500, 150});
    // The Next button stays put so it can be tapped at once.
    parts.root->AddComponent<AniPanel>().rects = {&star, &level, parts.coinsText->Owner().Parent(),
                                                  parts.trophiesText->Owner().Parent()};
    // On an open popup the back key is one tap on Next; on a closing one the tap is refused like a finger's.
    return {parts.root, parts.next};
}

void WireWinPopup(ScreenContext& c) {
    WinPopupParts& win = c.screens.win;
    TavrinManager* play = c.services.play;  // the play screen's entry is wired before this one
    // Popup and play are copied as pointers when the button is wired, so a play service replaced
    // later would not be seen here. The popup is told to close before the game moves on.
    win.next->onClick.Subscribe([popup = win.popup, play] {
        popup->Close();
        play->ClickNext();
    });
    // Added while wiring because its pointers come from the services. It decides only in OnEnable,
    // so they must be set before the popup first opens.
    auto& allSolved = win.root->AddComponent<AllSolvedLine>();
    allSolved.line = win.allSolved;
    allSolved.play = play;
    allSolved.levels = c.services.levels;
}

}  // namespace tavrin
