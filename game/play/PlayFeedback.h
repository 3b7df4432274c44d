#pragma once
#include <string_view>

#include "game/feedback/SoundService.h"

namespace tavrin {

// Play screen sounds; silent when the sound service is absent (tests, tools).
inline void PlaySound(std::string_view name) {
    if (SoundService::Instance) SoundService::Instance->PlaySFX(name);
}

}  // namespace tavrin
