/*
 * Builds the popup where the player picks English or Romanian, then connects it to the
 * localization service. BuildLanguagePanel creates the card, the language buttons and the apply
 * button, and leaves pointers to them in c.screens.language. WireLanguagePanel reads those
 * pointers, so it has to run after the build. The selector component ties the buttons together,
 * and its OnApplied event hides the panel.
 */
#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LangButtonUI.h"
#include "game/localization/LanguageSelectorUI.h"
#include "game/localization/LocalizationService.h"
#include "game/ui/AniButton.h"

namespace tavrin {
namespace {

LangButtonUI& BuildLanguageButton(GameObject& panel, const char* code, const char* key, float y) {
    Image& bg = MakePanel(panel, std::string("LanguageButton_") + code, Look::White, 44);
    bg.SetShadow(Look::Lip(Look::LipCream, 10));
    PlaceCentered(bg.Owner(), {0.5f, 1}, {0, y}, {700, 150});
    auto& button = bg.Owner().AddComponent<Button>();
    button.targetGraphic = &bg;
    bg.Owner().AddComponent<AniButton>();
    Image& highlight = MakePanel(bg.Owner(), "Highlight", Look::Gold, 44);
    PlaceStretched(highlight.Owner());
    // The highlight covers the whole background, so it stays out of raycasts and leaves taps to
    // the button's own graphic.
    highlight.raycastTarget = false;
    // Clear of the check mark on the right, balanced on the left.
    Text& label = FitText(MakeLocalizedLabel(bg.Owner(), "Label", key, 66, Look::Indigo), 44);
    // The check spans 30 to 122 units from the right edge (76 plus or minus 46), so an inset of
    // 130 leaves 8 units free.
    PlaceStretched(label.Owner(), 130, 130, 0, 0);
    Image& check = MakeIcon(bg.Owner(), "Check", "Check", {92, 92});
    PlaceCentered(check.Owner(), {1, 0.5f}, {-76, 0}, {92, 92});
    auto& lang = bg.Owner().AddComponent<LangButtonUI>();
    lang.languageCode = code;
    lang.highlight = &highlight.Owner();
    lang.checkmark = &check.Owner();
    return lang;
}

}  // namespace

BuiltScreen BuildLanguagePanel(ScreenContext& c) {
    LanguagePanelParts& parts = c.screens.language;
    GameObject& root = MakeObject(c.parent, c.name);
    PlaceStretched(root);
    parts.root = &root;
    MakeDim(root, "Dim");
    Image& card = MakePanel(root, "Panel", Look::Cream, 56, true);
    PlaceCentered(card.Owner(), {0.5f, 0.5f}, {0, 0}, {860, 860});
    Image& glow = MakeGlow(card.Owner(), "Glow", Look::Gold.WithAlpha(0.6f), {420, 420});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, 20}, {420, 420});
    Image& globe = MakeIcon(card.Owner(), "Icon", "Language", {190, 190});
    PlaceCentered(globe.Owner(), {0.5f, 1}, {0, 20}, {190, 190});
    Text& title = FitText(MakeLocalizedLabel(card.Owner(), "Title", "language_title", 78, Look::Indigo), 48);
    PlaceCentered(title.Owner(), {0.5f, 1}, {0, -165}, {740, 120});
    // Offsets run from the card's top edge: with buttons 150 high, centres at -320 and -500 leave
    // 30 units between them.
    parts.buttons.push_back(&BuildLanguageButton(card.Owner(), "en", "language_en", -320));
    parts.buttons.push_back(&BuildLanguageButton(card.Owner(), "ro", "language_ro", -500));
    parts.apply = &MakeLocalizedButton(card.Owner(), "LanguageApplyButton", "language_apply", Look::Orange,
                                       Look::White, {480, 146}, 66);
    PlaceCentered(parts.apply->Owner(), {0.5f, 0}, {0, 116}, {480, 146});
    parts.selector = &root.AddComponent<LanguageSelectorUI>();
    parts.selector->SetLanguageButtons(parts.buttons);
    parts.selector->SetApplyButton(parts.apply);
    // Buttons and selector point at each other; the selector exists only now, so the links back to
    // it are filled last.
    for (LangButtonUI* b : parts.buttons) b->SetParentSelector(parts.selector);
    root.SetActive(false);
    // The first-run choice has no close button: back keeps the language shown.
    return {.root = &root, .back = [&root] { root.SetActive(false); }};
}

void WireLanguagePanel(ScreenContext& c) {
    // The localization service is used without a null check and must be set; the system language
    // is optional and skipped when null.
    LocalizationService* localization = c.services.localization;
    localization->SetLanguagePanel(c.screens.language.root);
    if (c.services.systemLanguage) localization->SetSystemLanguage(c.services.systemLanguage);
    c.screens.language.selector->SetLocalizationService(localization);
    // The handler captures the panel pointer rather than c, so it does not depend on the context
    // staying alive.
    GameObject* panel = c.screens.language.root;
    c.screens.language.selector->OnApplied.Subscribe([panel] { panel->SetActive(false); });
}

}  // namespace tavrin
