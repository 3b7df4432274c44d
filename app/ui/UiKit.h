#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInfo.h"

namespace tavrin {

class Button;
class Text;
class Font;
class Graphic;

// The game's look in one place: palette, fonts and small builders that every screen uses.
namespace Look {
inline constexpr Color Gold = Color::FromHex(0xFDC24F);
inline constexpr Color Orange = Color::FromHex(0xFFA633);
inline constexpr Color Brown = Color::FromHex(0x502820);
inline constexpr Color Cream = Color::FromHex(0xFEF5E7);
inline constexpr Color Sand = Color::FromHex(0xF9E7D4);
inline constexpr Color Indigo = Color::FromHex(0x25174F);
inline constexpr Color IndigoLight = Color::FromHex(0x3A2A78);
inline constexpr Color HintBlue = Color::FromHex(0x3C9AF2);
inline constexpr Color White = Color(1, 1, 1, 1);
inline constexpr Color Shade = Color(0.05f, 0.02f, 0.12f, 0.6f);
// The backdrop runs from deep indigo at the top to a warmer plum at the bottom.
inline constexpr Color SkyTop = Color::FromHex(0x1E1245);
inline constexpr Color SkyBottom = Color::FromHex(0x5A2A78);
inline constexpr Color Plum = Color::FromHex(0x4A2470);
inline constexpr Color Pill = Color(0.07f, 0.03f, 0.18f, 0.45f);
// The solid lip under white keys and cream buttons, and under orange ones.
inline constexpr Color LipLight = Color::FromHex(0xC7B3E3);
inline constexpr Color LipCream = Color::FromHex(0xD9BFA6);
inline constexpr Color LipOrange = Color::FromHex(0xD9731C);
inline constexpr Color LipBlue = Color::FromHex(0x2A6FC0);
// A warm darker shade of a fill, for the lip of a button of that colour.
constexpr Color Darker(Color c) { return {c.r * 0.84f, c.g * 0.74f, c.b * 0.7f, c.a}; }

Font* MainFont();
Font* TitleFont();
// A blurred drop shadow for cards and panels.
ImageShadow SoftShadow();
// A crisp edge below a button, so it reads as something to press.
ImageShadow Lip(Color color, float depthUnits = 10);

}  // namespace Look

// Placement shorthands on the reference canvas (y up).
void PlaceCentered(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size);
void PlaceStretched(GameObject& o, float left = 0, float right = 0, float bottom = 0, float top = 0);

GameObject& MakeObject(GameObject& parent, std::string name);
// A rounded, optionally shadowed plain panel.
Image& MakePanel(GameObject& parent, std::string name, Color color, float cornerRadius, bool shadow = false);
Text& MakeLabel(GameObject& parent, std::string name, std::string_view text, float size, Color color,
                TextAlignment alignment = TextAlignment::MiddleCenter, Font* font = nullptr);
// An icon sprite from assets/Icons, keeping its aspect.
Image& MakeIcon(GameObject& parent, std::string name, std::string_view iconName, Vec2 size);
// A rounded button with a label (add AniButton for the pressed squash and click sound).
Button& MakeButton(GameObject& parent, std::string name, std::string_view label, Color color, Color textColor,
                   Vec2 size, float fontSize = 64);
// A dark rounded pill showing a balance: the icon sits over its left end, the amount fills the rest.
Text& MakeBalancePill(GameObject& parent, std::string name, std::string_view iconName, std::string textName,
                      Color textColor, float widthUnits);
// The round cream back button of the top-left corner, with its press squash.
Button& MakeBackButton(GameObject& parent, std::string name);
// Full-screen dimming, blocking input behind popups.
Image& MakeDim(GameObject& parent, std::string name);
// A soft round light from assets/Icons/Glow, tinted; never takes input.
Image& MakeGlow(GameObject& parent, std::string name, Color color, Vec2 size);

// Colours the graphic from bottom to top (its own colour should be white).
void AddVerticalGradient(Graphic& graphic, Color bottom, Color top);
// Colours the label's letters from bottom to top.
void AddTextGradient(Text& label, Color bottom, Color top);
// Lets the label shrink down to minSize so that longer translations stay inside their box.
Text& FitText(Text& label, float minSize);
// A caption kept clear of its button's rounded ends, shrinking when the words are long.
Text& FitButtonLabel(Text& label);

}  // namespace tavrin
