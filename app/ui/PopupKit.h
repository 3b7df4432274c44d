#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace tavrin {

class GameObject;
class Popup;
class Text;
class Button;

struct PopupParts {
    Popup* popup = nullptr;
    GameObject* root = nullptr;   // inactive while hidden
    GameObject* panel = nullptr;  // the card that scales
    GameObject* back = nullptr;   // the card's first layer: decoration drawn under the title and contents
    Text* title = nullptr;
};

// A hidden popup: dimmed background, a rounded card with a localised title, ready for its contents.
PopupParts MakePopup(GameObject& parent, std::string name, std::string_view titleKey, Vec2 panelSize);
// A localised label that follows the language.
Text& MakeLocalizedLabel(GameObject& parent, std::string name, std::string_view key, float size, Color color);
// A button whose caption is a localised key.
Button& MakeLocalizedButton(GameObject& parent, std::string name, std::string_view key, Color color, Color textColor,
                            Vec2 size, float fontSize = 64);

}  // namespace tavrin
