#include "app/ui/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace tavrin {

Font* Look::MainFont() { return Font::Load("Fonts/Main"); }
Font* Look::TitleFont() { return Font::Load("Fonts/Title"); }

void PlaceCentered(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    o.rect.anchorMin = o.rect.anchorMax = anchor;
    o.rect.pivot = {0.5f, 0.5f};
    o.rect.anchoredPosition = position;
    o.rect.sizeDelta = size;
}

void PlaceStretched(GameObject& o, float left, float right, float bottom, float top) {
    o.rect.anchorMin = {0, 0};
    o.rect.anchorMax = {1, 1};
    o.rect.pivot = {0.5f, 0.5f};
    o.rect.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    o.rect.sizeDelta = {-(left + right), -(bottom + top)};
}

GameObject& MakeObject(GameObject& parent, std::string name) { return parent.CreateChild(std::move(name)); }

Image& MakePanel(GameObject& parent, std::string name, Color color, float cornerRadius, bool shadow) {
    GameObject& o = parent.CreateChild(std::move(name));
    Image& image = o.AddComponent<Image>();
    image.SetColor(color);
    if (cornerRadius > 0) image.SetCornerRadius(cornerRadius);
    if (shadow) image.SetShadow({true, Color(0.08f, 0.03f, 0.15f, 0.35f), {0, -10}, 22});
    return image;
}

Text& MakeLabel(GameObject& parent, std::string name, std::string_view text, float size, Color color,
                TextAlignment alignment, Font* font) {
    GameObject& o = parent.CreateChild(std::move(name));
    PlaceStretched(o);
    Text& label = o.AddComponent<Text>();
    label.SetFont(font ? font : Look::MainFont());
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.raycastTarget = false;
    label.SetText(text);
    return label;
}

Image& MakeIcon(GameObject& parent, std::string name, std::string_view iconName, Vec2 size) {
    GameObject& o = parent.CreateChild(std::move(name));
    PlaceCentered(o, {0.5f, 0.5f}, {0, 0}, size);
    Image& image = o.AddComponent<Image>();
    image.SetSprite(LoadSprite("Icons/" + std::string(iconName)));
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    return image;
}

Button& MakeButton(GameObject& parent, std::string name, std::string_view label, Color color, Color textColor,
                   Vec2 size, float fontSize) {
    Image& bg = MakePanel(parent, std::move(name), color, size.y * 0.3f, true);
    GameObject& o = bg.Owner();
    o.rect.sizeDelta = size;
    Button& button = o.AddComponent<Button>();
    button.targetGraphic = &bg;
    if (!label.empty()) MakeLabel(o, "Label", label, fontSize, textColor);
    return button;
}

Image& MakeDim(GameObject& parent, std::string name) {
    Image& dim = MakePanel(parent, std::move(name), Look::Shade, 0);
    PlaceStretched(dim.Owner());
    return dim;
}

}  // namespace tavrin
