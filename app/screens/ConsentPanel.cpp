/*
 * Shows a consent question and passes the player's choice to whoever asked. The builder makes a
 * hidden panel whose two buttons both end in Answer, and the wiring step registers the panel as
 * presenter with the DesktopConsentSdk, if there is one. From then on ShowConsentForm stores a
 * callback and shows the panel, and Answer hides it and calls that callback once.
 */
#include "app/screens/AdPanels.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/core/EngineContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/AniButton.h"

namespace tavrin {

// A second call before an answer replaces the stored callback, and the earlier one is then never
// called.
void ConsentPanelUI::ShowConsentForm(std::function<void(bool accepted)> answer) {
    _answer = std::move(answer);
    Owner().SetActive(true);
}

// Both conditions count: the active flag alone would let Answer call an empty std::function, which
// throws.
bool ConsentPanelUI::Open() const { return Owner().ActiveSelf() && _answer; }

bool ConsentPanelUI::Answer(bool accepted) {
    if (!Open()) return false;
    Owner().SetActive(false);
    // The panel is hidden and _answer emptied before the callback runs, so the callback may call
    // ShowConsentForm again without its new state being overwritten.
    std::exchange(_answer, nullptr)(accepted);
    return true;
}

BuiltScreen BuildConsentPanel(ScreenContext& c) {
    GameObject& root = MakeObject(c.parent, c.name);
    PlaceStretched(root);
    MakeDim(root, "Dim");
    Image& card = MakePanel(root, "Panel", Look::Cream, 56, true);
    PlaceCentered(card.Owner(), {0.5f, 0.5f}, {0, 0}, {900, 1040});
    Image& glow = MakeGlow(card.Owner(), "Glow", Look::Gold.WithAlpha(0.6f), {420, 420});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, 20}, {420, 420});
    Image& icon = MakeIcon(card.Owner(), "Icon", "Shield", {180, 180});
    PlaceCentered(icon.Owner(), {0.5f, 1}, {0, 20}, {180, 180});
    Text& title = FitText(MakeLocalizedLabel(card.Owner(), "Title", "consent_title", 72, Look::Indigo), 44);
    PlaceCentered(title.Owner(), {0.5f, 1}, {0, -170}, {780, 110});
    Text& body = FitText(MakeLocalizedLabel(card.Owner(), "Body", "consent_body", 44, Look::Brown), 30);
    body.SetWrap(true);
    PlaceCentered(body.Owner(), {0.5f, 1}, {0, -430}, {760, 380});
    Button& accept = MakeLocalizedButton(card.Owner(), "ConsentAcceptButton", "consent_accept", Look::Orange,
                                         Look::White, {640, 140}, 60);
    PlaceCentered(accept.Owner(), {0.5f, 0}, {0, 250}, {640, 140});
    Button& decline = MakeLocalizedButton(card.Owner(), "ConsentDeclineButton", "consent_decline", Look::Sand,
                                          Look::Brown, {640, 120}, 50);
    PlaceCentered(decline.Owner(), {0.5f, 0}, {0, 90}, {640, 120});
    auto& ui = root.AddComponent<ConsentPanelUI>();
    accept.onClick.Subscribe([&ui] { ui.Answer(true); });
    decline.onClick.Subscribe([&ui] { ui.Answer(false); });
    root.SetActive(false);
    // An answer is needed: back leaves the form where it is.
    return {.root = &root, .back = [] {}};
}

void WireConsentPanel(ScreenContext& c) {
    auto* consent = EngineContext::Current().Find<DesktopConsentSdk>();
    const BuiltScreen* built = c.find(c.name);
    // Without the SDK in the engine context, or without a built root, no presenter is set and the
    // panel stays hidden.
    if (consent && built && built->root) consent->SetPresenter(built->root->GetComponent<ConsentPanelUI>());
}

}  // namespace tavrin
