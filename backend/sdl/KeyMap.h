#pragma once
#include <cstdint>

#include "engine/ui/Input.h"

namespace tavrin {

// The engine's key for an SDL key code (SDL_Keycode); Unknown for keys the game does not use.
KeyCode TranslateKey(int32_t sdlKeycode);

}  // namespace tavrin
