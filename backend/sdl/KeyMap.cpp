/*
 * Maps SDL key codes to the engine's keys in one stateless switch, where several SDL keys may
 * share an engine key.
 */
#include "backend/sdl/KeyMap.h"

#include <SDL.h>
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {

KeyCode TranslateKey(int32_t sdlKeycode) {
    switch (sdlKeycode) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back button
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        // EventTranslator::OnKey queues nothing for Unknown, so a further key needs its own case
        // here before it has any effect.
        default: return KeyCode::Unknown;
    }
}

}  // namespace tavrin
