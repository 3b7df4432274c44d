/*
 * Assembles popups and localised labels and buttons from the UiKit pieces. MakePopup builds the
 * tree of dim, card, back layer and title, then gives the Popup component the parts it works on
 * and returns them for the caller to fill. Localised text is an empty label plus a LocalizedText
 * component that carries the key.
 */
#include "app/ui/PopupKit.h"

#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"
#include "game/ui/AniButton.h"
#include "game/ui/Popup.h"

namespace tavrin {

PopupParts MakePopup(GameObject& parent, std::string name, std::string_view titleKey, Vec2 panelSize) {
    PopupParts parts;
    GameObject& root = MakeObject(parent, std::move(name));
    PlaceStretched(root);
    parts.root = &root;
    // Created before the card so that it lies beneath it.
    Image& dim = MakeDim(root, "Dim");
    dim.SetRendererAlpha(0);  // the open motion fades it in
    Image& card = MakePanel(root, "Panel", Look::Cream, 56, true);
    PlaceCentered(card.Owner(), {0.5f, 0.5f}, {0, 0}, panelSize);
    parts.panel = &card.Owner();
    // Must be the card's first child: the title and whatever the caller adds later are then drawn
    // over it.
    parts.back = &MakeObject(card.Owner(), "Back");
    PlaceStretched(*parts.back);
    // On the card, not over the dim: the dim keeps its own slower cross-fade when the card fades out.
    auto& group = card.Owner().AddComponent<CanvasGroup>();
    parts.title = &MakeLocalizedLabel(card.Owner(), "Title", titleKey, 76, Look::Indigo);
    // The title's box is centred 90 below the card's top edge and covers 30 to 150. A 900-wide
    // card leaves it 800, or 50 free on each side.
    PlaceCentered(parts.title->Owner(), {0.5f, 1}, {0, -90}, {panelSize.x - 100, 120});
    FitText(*parts.title, 48);
    parts.popup = &root.AddComponent<Popup>();
    parts.popup->tr = parts.panel;
    parts.popup->bgImage = &dim;
    parts.popup->canvasGroup = &group;
    // Switched off last, once the tree is built and the popup has its references.
    root.SetActive(false);
    return parts;
}

Text& MakeLocalizedLabel(GameObject& parent, std::string name, std::string_view key, float size, Color color) {
    Text& label = MakeLabel(parent, std::move(name), "", size, color);
    // The key is copied into a string, so the caller's view needn't outlive the label.
    label.Owner().AddComponent<LocalizedText>().key = std::string(key);
    return label;
}

Button& MakeLocalizedButton(GameObject& parent, std::string name, std::string_view key, Color color, Color textColor,
                            Vec2 size, float fontSize) {
    Button& button = MakeButton(parent, std::move(name), "", color, textColor, size, fontSize);
    // The label is made here, not by MakeButton, because it needs the localisation component. At
    // the default size of 64 it may shrink to 35.2.
    FitButtonLabel(MakeLocalizedLabel(button.Owner(), "Label", key, fontSize, textColor));
    button.Owner().AddComponent<AniButton>();
    return button;
}

}  // namespace tavrin
