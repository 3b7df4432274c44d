#pragma once
#include <string_view>

#include "engine/ui/audio/AudioBackend.h"

namespace tavrin {

// "Audio/button_click" resolves assets/Audio/button_click.wav, else .ogg; cached by path. A missing clip
// logs a warning once and gives null.
const AudioClip* LoadAudioClip(std::string_view path);

}  // namespace tavrin
