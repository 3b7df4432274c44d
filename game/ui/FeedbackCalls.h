#pragma once
#include <string_view>

#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"

namespace tavrin {

// The widgets of this folder reach sound and haptics only through these two calls, so the coupling to the
// feedback services stays in one place. Both do nothing when the service is absent.
inline void PlaySfx(std::string_view name) {
    if (SoundService::Instance) SoundService::Instance->PlaySFX(name);
}

inline void LightImpact() { Haptics::Impact(ImpactStyle::Light, 1.0f); }

}  // namespace tavrin
