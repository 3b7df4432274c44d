/*
 * Shows a popup when a level cannot be played, with a home button that also serves as its back
 * control. The panel itself is passive: a controller component on the play screen's root listens
 * to OnLevelUnplayable while that screen is enabled and switches the panel on. WirePlayScreen
 * fills c.services.play, so it has to run before WireLevelErrorPanel, or the controller gets no
 * event source.
 */
#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/feedback/Tutorial.h"
#include "game/play/LevelManager.h"
#include "game/play/TavrinManager.h"

namespace tavrin {
namespace {

// Sits on the play screen: shows the panel when a level is refused, hides it whenever the screen comes up
// again (the next level may well be playable).
class LevelErrorController final : public Component {
public:
    TavrinManager* play = nullptr;
    Tutorial* tutorial = nullptr;
    GameObject* panel = nullptr;

protected:
    void OnEnable() override {
        // Hiding comes before connecting, so a panel opened through the new connection is not
        // closed again by the same enable.
        if (panel) panel->SetActive(false);
        if (play) _refused = ScopedConnection<>(play->OnLevelUnplayable, [this] { Show(); });
    }
    // Without the connection, a refusal raised while the play screen is disabled leaves the panel
    // alone.
    void OnDisable() override { _refused.Reset(); }

private:
    void Show() {
        if (tutorial) tutorial->CancelPending();  // it explains typing, which this level cannot take
        if (panel) panel->SetActive(true);
    }

    ScopedConnection<> _refused;
};

void BuildSign(GameObject& card) {
    Image& glow = MakeGlow(card, "Glow", Look::Orange.WithAlpha(0.5f), {420, 420});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, 10}, {420, 420});
    Image& disc = MakePanel(card, "Sign", Look::Orange, 90);
    // A corner radius of 90 is half the 180-unit side, which turns the panel into a circle.
    PlaceCentered(disc.Owner(), {0.5f, 1}, {0, 10}, {180, 180});
    disc.SetShadow(Look::Lip(Look::LipOrange, 8));
    disc.raycastTarget = false;
    MakeIcon(disc.Owner(), "Icon", "Close", {110, 110});
}

}  // namespace

BuiltScreen BuildLevelErrorPanel(ScreenContext& c) {
    LevelErrorParts& parts = c.screens.levelError;
    GameObject& root = MakeObject(c.parent, c.name);
    PlaceStretched(root);
    parts.root = &root;
    MakeDim(root, "Dim");
    Image& card = MakePanel(root, "Panel", Look::Cream, 56, true);
    PlaceCentered(card.Owner(), {0.5f, 0.5f}, {0, 0}, {860, 700});
    BuildSign(card.Owner());
    Text& title = FitText(MakeLocalizedLabel(card.Owner(), "Title", "level_error_title", 70, Look::Indigo), 44);
    PlaceCentered(title.Owner(), {0.5f, 1}, {0, -180}, {760, 110});
    Text& body = FitText(MakeLocalizedLabel(card.Owner(), "Body", "level_error_body", 50, Look::Indigo), 36);
    body.SetWrap(true);
    PlaceCentered(body.Owner(), {0.5f, 1}, {0, -350}, {740, 200});
    parts.home = &MakeLocalizedButton(card.Owner(), "LevelErrorHomeButton", "level_error_home", Look::Orange,
                                      Look::White, {480, 146}, 66);
    PlaceCentered(parts.home->Owner(), {0.5f, 0}, {0, 116}, {480, 146});
    root.SetActive(false);
    return {&root, parts.home};
}

void WireLevelErrorPanel(ScreenContext& c) {
    LevelManager* levels = c.services.levels;
    // This handler does not hide the panel; the controller's OnEnable does that the next time the
    // play screen comes up.
    c.screens.levelError.home->onClick.Subscribe([levels] { levels->OnClickBackToHome(); });
    auto& controller = c.screens.play.root->AddComponent<LevelErrorController>();
    // The play screen is built inactive, so these fields are filled before its first OnEnable. If
    // play were still null then, the subscription would be skipped.
    controller.play = c.services.play;
    controller.tutorial = c.services.tutorial;
    controller.panel = c.screens.levelError.root;
}

}  // namespace tavrin
