#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tavrin {

enum class KeyCode { Unknown, Backspace, Enter, Escape, Delete, Tab, Left, Right, Up, Down, Home, End };

// What the backend (or a scenario script) reports; positions are canvas units, top-left origin, y down.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Key, Text, Scroll };
    Type type = Type::PointerMove;
    int pointerId = 0;
    Vec2 position;
    KeyCode key = KeyCode::Unknown;
    std::string text;  // UTF-8 for Text events
    float scrollY = 0;
};

// Events queued between frames and consumed by the user-interface system at the start of the next frame.
class InputQueue {
public:
    void Push(InputEvent e) { _events.push_back(std::move(e)); }
    void PointerDown(Vec2 p, int id = 0) { Push({InputEvent::Type::PointerDown, id, p, KeyCode::Unknown, {}, 0}); }
    void PointerMove(Vec2 p, int id = 0) { Push({InputEvent::Type::PointerMove, id, p, KeyCode::Unknown, {}, 0}); }
    void PointerUp(Vec2 p, int id = 0) { Push({InputEvent::Type::PointerUp, id, p, KeyCode::Unknown, {}, 0}); }
    void Key(KeyCode k) { Push({InputEvent::Type::Key, 0, {}, k, {}, 0}); }
    void Text(std::string utf8) { Push({InputEvent::Type::Text, 0, {}, KeyCode::Unknown, std::move(utf8), 0}); }
    std::vector<InputEvent>& Events() { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<InputEvent> _events;
};

}  // namespace tavrin
