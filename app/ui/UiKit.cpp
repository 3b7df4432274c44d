/*
 * Supplies the basic pieces of the interface: layout helpers, panels, labels, icons, buttons,
 * gradients and text fitting. Each maker creates a child of the given parent, adds and sets up its
 * components, and returns a reference for further changes. Larger pieces are built from smaller
 * ones, so a change to MakePanel, MakeIcon or MakeLabel reaches the buttons, pills, dims and glows
 * made from them. Later layout calls overwrite earlier ones, which lets a caller reposition what a
 * maker has placed.
 */
#include "app/ui/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/AniButton.h"
#include "game/ui/ColorGradient.h"
#include "game/ui/TextGradient.h"
#include "game/ui/UIGradient.h"

namespace tavrin {

Font* Look::MainFont() { return Font::Load("Fonts/Main"); }
Font* Look::TitleFont() { return Font::Load("Fonts/Title"); }

ImageShadow Look::SoftShadow() { return {true, Color(0.06f, 0.02f, 0.14f, 0.4f), {0, -12}, 24}; }

// The depth is negated because y grows upwards: a positive depth puts the lip below the shape.
ImageShadow Look::Lip(Color color, float depthUnits) { return {true, color, {0, -depthUnits}, 2}; }

// With both anchors on one point, sizeDelta is the object's full size, and position is the offset
// of its centre from that point.
void PlaceCentered(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    o.rect.anchorMin = o.rect.anchorMax = anchor;
    o.rect.pivot = {0.5f, 0.5f};
    o.rect.anchoredPosition = position;
    o.rect.sizeDelta = size;
}

// Fills the parent minus the given insets. With left 72 and right 16 in a parent 300 wide, the
// centre moves 28 to the right and the width is 300 - 88 = 212, so the object spans 72 to 284.
void PlaceStretched(GameObject& o, float left, float right, float bottom, float top) {
    o.rect.anchorMin = {0, 0};
    o.rect.anchorMax = {1, 1};
    o.rect.pivot = {0.5f, 0.5f};
    o.rect.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    o.rect.sizeDelta = {-(left + right), -(bottom + top)};
}

GameObject& MakeObject(GameObject& parent, std::string name) { return parent.CreateChild(std::move(name)); }

// Sets no size or position; the caller lays the panel out.
Image& MakePanel(GameObject& parent, std::string name, Color color, float cornerRadius, bool shadow) {
    GameObject& o = parent.CreateChild(std::move(name));
    Image& image = o.AddComponent<Image>();
    image.SetColor(color);
    if (cornerRadius > 0) image.SetCornerRadius(cornerRadius);
    if (shadow) image.SetShadow(Look::SoftShadow());
    return image;
}

Text& MakeLabel(GameObject& parent, std::string name, std::string_view text, float size, Color color,
                TextAlignment alignment, Font* font) {
    GameObject& o = parent.CreateChild(std::move(name));
    PlaceStretched(o);
    Text& label = o.AddComponent<Text>();
    // A null font means the main one.
    label.SetFont(font ? font : Look::MainFont());
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Labels let taps through, so a caption doesn't block the button under it.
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

// The background image is both the button's object and its target graphic. Only the size is set,
// so the caller must position it.
Button& MakeButton(GameObject& parent, std::string name, std::string_view label, Color color, Color textColor,
                   Vec2 size, float fontSize) {
    Image& bg = MakePanel(parent, std::move(name), color, size.y * 0.3f);
    // Sets a lip in a darker shade of the face in place of a soft shadow.
    bg.SetShadow(Look::Lip(Look::Darker(color)));
    GameObject& o = bg.Owner();
    o.rect.sizeDelta = size;
    Button& button = o.AddComponent<Button>();
    button.targetGraphic = &bg;
    // An empty text creates no label at all, leaving room for a caller's own content; textColor
    // then has no effect.
    if (!label.empty()) FitButtonLabel(MakeLabel(o, "Label", label, fontSize, textColor));
    return button;
}

// Returns the amount's text, not the pill, so that the caller can update the number.
Text& MakeBalancePill(GameObject& parent, std::string name, std::string_view iconName, std::string textName,
                      Color textColor, float widthUnits) {
    // The radius of 38 is half the height of 76, which makes the ends full half circles.
    Image& pill = MakePanel(parent, std::move(name), Look::Pill, 38);
    pill.Owner().rect.sizeDelta = {widthUnits, 76};
    pill.raycastTarget = false;
    Image& icon = MakeIcon(pill.Owner(), "Icon", iconName, {96, 96});
    // The icon is larger than the pill and hangs over its left end: it spans -28 to 68, and the
    // amount starts at 72.
    PlaceCentered(icon.Owner(), {0, 0.5f}, {20, 2}, {96, 96});
    Text& amount = MakeLabel(pill.Owner(), std::move(textName), "", 52, textColor);
    PlaceStretched(amount.Owner(), 72, 16, 0, 0);
    return FitText(amount, 34);
}

Button& MakeBackButton(GameObject& parent, std::string name) {
    Button& back = MakeButton(parent, std::move(name), "", Look::Cream, Look::Indigo, {124, 124});
    // Anchored to the top left corner; with the centre 100 in and half a side being 62, the margin
    // is 38.
    PlaceCentered(back.Owner(), {0, 1}, {100, -100}, {124, 124});
    back.Owner().AddComponent<AniButton>();
    MakeIcon(back.Owner(), "Icon", "Back", {84, 84});
    return back;
}

Image& MakeDim(GameObject& parent, std::string name) {
    Image& dim = MakePanel(parent, std::move(name), Look::Shade, 0);
    PlaceStretched(dim.Owner());
    return dim;
}

Image& MakeGlow(GameObject& parent, std::string name, Color color, Vec2 size) {
    Image& glow = MakeIcon(parent, std::move(name), "Glow", size);
    // Lets the glow stretch to wide shapes such as 1700 by 900. Taps still pass through it, as
    // MakeIcon has turned them off.
    glow.SetPreserveAspect(false);
    glow.SetColor(color);
    return glow;
}

void AddVerticalGradient(Graphic& graphic, Color bottom, Color top) {
    auto& gradient = graphic.Owner().AddComponent<UIGradient>();
    // At 90 degrees the first colour is the bottom one, so the order of the two calls below
    // matters.
    gradient.SetAngle(90);
    gradient.SetColor1(bottom);
    gradient.SetColor2(top);
}

void AddTextGradient(Text& label, Color bottom, Color top) {
    auto& gradient = label.Owner().AddComponent<TextGradient>();
    gradient.gradientDirection = GradientDirection::Vertical;
    gradient.gradient = ColorGradient({{bottom, 0}, {top, 1}}, {{1, 0}, {1, 1}});
}

// The current font size becomes the maximum, so set the size before calling this.
Text& FitText(Text& label, float minSize) {
    label.SetBestFit(true, minSize, label.FontSize());
    return label;
}

// Leaves 32 units free at each side and 4 above and below, and lets the text shrink to 55% of its
// size: 64 goes down to 35.2 at the least.
Text& FitButtonLabel(Text& label) {
    PlaceStretched(label.Owner(), 32, 32, 4, 4);
    return FitText(label, label.FontSize() * 0.55f);
}

}  // namespace tavrin
