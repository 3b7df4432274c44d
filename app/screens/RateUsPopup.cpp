/*
 * Builds the rating popup and wires its two buttons. The builder starts from a generic popup, then
 * adds a header, a row of tappable stars and the Now and Later buttons, and keeps the pointers in
 * the shared screen parts. The wiring step reads those same parts, so it has to run after the
 * builder. A tap on a star goes to the stars component alone, while Now calls the rating service
 * and then closes the popup.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/RateUs.h"
#include "game/services/RateUsStars.h"
#include "game/ui/AniButton.h"
#include "game/ui/AniMovePingPong.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

constexpr int StarCount = 5;
constexpr float StarUnits = 132;
constexpr float StarSpacingUnits = 148;
constexpr float StarRowY = -610;

void BuildHeader(PopupParts& parts) {
    Image& glow = MakeGlow(*parts.back, "Glow", Look::Gold.WithAlpha(0.5f), {440, 440});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, -265}, {440, 440});
    Image& logo = MakeIcon(*parts.panel, "Logo", "Logo", {210, 210});
    PlaceCentered(logo.Owner(), {0.5f, 1}, {0, -265}, {210, 210});
    auto& bob = logo.Owner().AddComponent<AniMovePingPong>();
    bob.positionA = {0, -6, 0};
    bob.positionB = {0, 6, 0};
    Text& body = FitText(MakeLocalizedLabel(*parts.panel, "Body", "rate_body", 50, Look::Indigo), 34);
    body.SetWrap(true);
    PlaceCentered(body.Owner(), {0.5f, 1}, {0, -450}, {740, 140});
}

// A faint star marks each place; the gold one inside it is what the stars component lights.
GameObject& BuildStar(GameObject& panel, int number, RateUsStars& stars) {
    // With five stars the middle number is (5 + 1) / 2 = 3, so stars 1 to 5 land at x = -296,
    // -148, 0, 148 and 296. The integer division relies on an odd StarCount; with four stars the
    // row would sit off centre.
    const float x = StarSpacingUnits * static_cast<float>(number - (StarCount + 1) / 2);
    // Fully transparent: it gives the button a square tap area without drawing anything over the
    // stars.
    Image& hit = MakePanel(panel, "RateUsStar_" + std::to_string(number), Color(1, 1, 1, 0), 0);
    PlaceCentered(hit.Owner(), {0.5f, 1}, {x, StarRowY}, {StarUnits, StarUnits});
    auto& button = hit.Owner().AddComponent<Button>();
    button.targetGraphic = &hit;
    hit.Owner().AddComponent<AniButton>();
    MakeIcon(hit.Owner(), "Empty", "Star", {StarUnits, StarUnits}).SetColor(Color(0.55f, 0.45f, 0.6f, 0.35f));
    Image& lit = MakeIcon(hit.Owner(), "Lit", "Star", {StarUnits, StarUnits});
    lit.Owner().SetActive(false);
    // The number counts from 1, while the star's place in the stars list counts from 0, so the
    // third star reports 3 and is stars[2].
    button.onClick.Subscribe([&stars, number] { stars.SetStars(number); });
    return lit.Owner();
}

}  // namespace

BuiltScreen BuildRateUsPopup(ScreenContext& c) {
    RateUsPopupParts& parts = c.screens.rateUs;
    // Assigns only the base part of the struct; stars, now and later are filled in below.
    static_cast<PopupParts&>(parts) = MakePopup(c.parent, c.name, "rate_title", {880, 1040});
    BuildHeader(parts);
    parts.stars = &parts.panel->AddComponent<RateUsStars>();
    for (int number = 1; number <= StarCount; ++number)
        parts.stars->stars.push_back(&BuildStar(*parts.panel, number, *parts.stars));
    parts.now = &MakeLocalizedButton(*parts.panel, "RateUsNowButton", "rate_yes", Look::Orange, Look::White,
                                     {540, 146}, 66);
    PlaceCentered(parts.now->Owner(), {0.5f, 0}, {0, 255}, {540, 146});
    parts.later = &MakeLocalizedButton(*parts.panel, "RateUsLaterButton", "rate_later", Look::Sand, Look::Indigo,
                                       {440, 118}, 54);
    PlaceCentered(parts.later->Owner(), {0.5f, 0}, {0, 100}, {440, 118});
    // With Later as the back button, the back key closes the popup without calling the rating
    // service.
    return {parts.root, parts.later};
}

void WireRateUsPopup(ScreenContext& c) {
    RateUsPopupParts& parts = c.screens.rateUs;
    RateUs* rateUs = c.services.rateUs;
    rateUs->SetRateUsPopup(parts.popup);
    // The pointers are copied into the handler, which runs long after this function has returned.
    parts.now->onClick.Subscribe([popup = parts.popup, rateUs] {
        rateUs->OnClickRateNow();
        popup->Close();
    });
    parts.later->onClick.Subscribe([popup = parts.popup] { popup->Close(); });
}

}  // namespace tavrin
