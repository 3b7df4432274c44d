/*
 * Checks TranslateKey against a table of SDL keys and the key codes expected for them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "backend/sdl/KeyMap.h"

namespace tavrin {
namespace {

TEST(KeyMap, TranslatesTheKeysTheGameUses) {
    // Several SDL keys may share one code: all three Return keys give Enter, and Android's back
    // button acts as Escape. Keys without a mapping must give Unknown.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_RETURN, KeyCode::Enter},   {SDLK_KP_ENTER, KeyCode::Enter},
        {SDLK_RETURN2, KeyCode::Enter},       {SDLK_ESCAPE, KeyCode::Escape},  {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_DELETE, KeyCode::Delete},       {SDLK_LEFT, KeyCode::Left},      {SDLK_RIGHT, KeyCode::Right},
        {SDLK_UP, KeyCode::Up},               {SDLK_DOWN, KeyCode::Down},      {SDLK_TAB, KeyCode::Tab},
        {SDLK_HOME, KeyCode::Home},           {SDLK_END, KeyCode::End},
        // Letters come as text input, never as key codes.
        {SDLK_a, KeyCode::Unknown},           {SDLK_F1, KeyCode::Unknown},     {SDLK_SPACE, KeyCode::Unknown},
    };
    // The SDL key name in the message tells which row failed.
    for (const auto& [sdl, key] : cases) EXPECT_EQ(TranslateKey(sdl), key) << SDL_GetKeyName(sdl);
}

}  // namespace
}  // namespace tavrin
