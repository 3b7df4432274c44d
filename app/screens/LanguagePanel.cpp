#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LangButtonUI.h"
#include "game/localization/LanguageSelectorUI.h"
#include "game/ui/AniButton.h"

namespace tavrin {
namespace {

LangButtonUI& BuildLanguageButton(GameObject& panel, const char* code, const char* key, float y) {
    Image& bg = MakePanel(panel, std::string("LanguageButton_") + code, Look::White, 40, true);
    PlaceCentered(bg.Owner(), {0.5f, 1}, {0, y}, {700, 150});
    auto& button = bg.Owner().AddComponent<Button>();
    button.targetGraphic = &bg;
    bg.Owner().AddComponent<AniButton>();
    Image& highlight = MakePanel(bg.Owner(), "Highlight", Look::Gold, 40);
    PlaceStretched(highlight.Owner());
    highlight.raycastTarget = false;
    Text& label = MakeLocalizedLabel(bg.Owner(), "Label", key, 66, Look::Indigo);
    (void)label;
    Image& check = MakeIcon(bg.Owner(), "Check", "Check", {90, 90});
    PlaceCentered(check.Owner(), {1, 0.5f}, {-80, 0}, {90, 90});
    auto& lang = bg.Owner().AddComponent<LangButtonUI>();
    lang.languageCode = code;
    lang.highlight = &highlight.Owner();
    lang.checkmark = &check.Owner();
    return lang;
}

}  // namespace

LanguagePanelParts BuildLanguagePanel(GameObject& canvas) {
    LanguagePanelParts parts;
    GameObject& root = MakeObject(canvas, "LanguagePanel");
    PlaceStretched(root);
    parts.root = &root;
    MakeDim(root, "Dim");
    Image& card = MakePanel(root, "Panel", Look::Cream, 56, true);
    PlaceCentered(card.Owner(), {0.5f, 0.5f}, {0, 0}, {860, 900});
    Image& globe = MakeIcon(card.Owner(), "Icon", "Language", {180, 180});
    PlaceCentered(globe.Owner(), {0.5f, 1}, {0, 20}, {180, 180});
    Text& title = MakeLocalizedLabel(card.Owner(), "Title", "language_title", 76, Look::Indigo);
    PlaceCentered(title.Owner(), {0.5f, 1}, {0, -160}, {760, 120});
    parts.buttons.push_back(&BuildLanguageButton(card.Owner(), "en", "language_en", -320));
    parts.buttons.push_back(&BuildLanguageButton(card.Owner(), "ro", "language_ro", -500));
    parts.apply = &MakeLocalizedButton(card.Owner(), "LanguageApplyButton", "language_apply", Look::Orange,
                                       Look::White, {460, 140}, 64);
    PlaceCentered(parts.apply->Owner(), {0.5f, 0}, {0, 120}, {460, 140});
    parts.selector = &root.AddComponent<LanguageSelectorUI>();
    parts.selector->SetLanguageButtons(parts.buttons);
    parts.selector->SetApplyButton(parts.apply);
    for (LangButtonUI* b : parts.buttons) b->SetParentSelector(parts.selector);
    root.SetActive(false);
    return parts;
}

}  // namespace tavrin
