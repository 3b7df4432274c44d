#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/TextInfo.h"

namespace tavrin {

class Button;
class Image;
class Text;
class Font;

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

Font* MainFont();
Font* TitleFont();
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
// Full-screen dimming, blocking input behind popups.
Image& MakeDim(GameObject& parent, std::string name);

}  // namespace tavrin
