#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

class Button;
class GameObject;
class ScreenSwitcher;
class UiCanvas;
struct GameScreens;
struct GameServices;

// What a table entry is to the back key and to the physical keyboard.
enum class ScreenKind {
    Decor,     // drawn only: the background, the coin bar
    Screen,    // a full screen switched by the level manager: home, level select, play
    Switched,  // a full screen opened through its own screen switcher (given to it by the builder)
    Popup,     // a modal panel: takes the back key before what lies under it and blocks typing
    Cover,     // the screen fader: while it runs the back key does nothing, as taps do nothing
};

// What an entry's file hands back once it has built its objects.
struct BuiltScreen {
    GameObject* root = nullptr;
    Button* backButton = nullptr;  // the back key taps it, with a tap's rules
    std::function<void()> back = {};  // or runs this, where the panel has no such button
    ScreenSwitcher* switcher = nullptr;  // Switched screens: set by the builder
};

// What an entry's file may use while it builds and, once every entry exists, wires itself.
struct ScreenContext {
    GameObject& parent;  // the canvas, or the root of the entry named in `parent`
    std::string name;    // the entry's name: the root object must carry it
    GameServices& services;
    GameScreens& screens;
    UiCanvas& canvas;
    // Another entry by name (nullptr before it is built, or when there is none).
    std::function<const BuiltScreen*(std::string_view)> find;
    // Whether a Popup entry is open (the physical keyboard types nothing then).
    std::function<bool()> anyPopupOpen;
};

struct ScreenEntry {
    std::string_view name;  // the root object's name; scripts and QA find the screen by it
    ScreenKind kind;
    BuiltScreen (*build)(ScreenContext&);
    void (*wire)(ScreenContext&) = nullptr;
    std::string_view parent = {};  // built under that entry's root and hidden with it
};

// In drawing order, bottom first; the back key asks the top-most open entry.
std::span<const ScreenEntry> ScreenTable();

}  // namespace tavrin
