/*
 * Holds the widget pointers that the progression screens' build functions fill in and their wire
 * functions read, and declares those functions. ProgressionScreens groups the sets so that one
 * screen can reach another's widgets: the profile opens both change panels through their stored
 * popups.
 */
#pragma once
#include "app/screens/ScreenTable.h"
#include "app/ui/PopupKit.h"

namespace tavrin {

// Declarations are enough, because the structs below hold these types only by pointer.
class AvatarWidgetUI;
class Button;
class ChangeAvatarUI;
class ChangeUsernameUI;
class GameObject;
class InputField;
class PlayerProfileUI;
class RankUI;

struct RankScreenParts {
    GameObject* root = nullptr;
    RankUI* ui = nullptr;
    Button* back = nullptr;
};

struct ProfileScreenParts {
    GameObject* root = nullptr;
    PlayerProfileUI* ui = nullptr;
    AvatarWidgetUI* avatar = nullptr;
    Button* back = nullptr;
    Button* changeAvatar = nullptr;
    Button* changeName = nullptr;
};

// The popup pointer comes from the base; the profile screen opens the panel through it.
struct ChangeAvatarParts : PopupParts {
    ChangeAvatarUI* ui = nullptr;
    Button* confirm = nullptr;
    Button* cancel = nullptr;
};

struct ChangeNameParts : PopupParts {
    ChangeUsernameUI* ui = nullptr;
    InputField* field = nullptr;
    Button* confirm = nullptr;
    Button* close = nullptr;
};

// The rank ladder, the home screen's rank widget, the profile and its two panels.
struct ProgressionScreens {
    RankScreenParts rank;
    ProfileScreenParts profile;
    ChangeAvatarParts changeAvatar;
    ChangeNameParts changeName;
};

// Build comes before the matching wire function, which works on the parts that building stored.
BuiltScreen BuildRankScreen(ScreenContext& c);
void WireRankScreen(ScreenContext& c);
// Built under the home screen, so it shows and hides with it.
BuiltScreen BuildRankWidget(ScreenContext& c);
void WireRankWidget(ScreenContext& c);
BuiltScreen BuildProfileScreen(ScreenContext& c);
void WireProfileScreen(ScreenContext& c);
BuiltScreen BuildChangeAvatarPanel(ScreenContext& c);
void WireChangeAvatarPanel(ScreenContext& c);
BuiltScreen BuildChangeNamePanel(ScreenContext& c);
void WireChangeNamePanel(ScreenContext& c);

}  // namespace tavrin
