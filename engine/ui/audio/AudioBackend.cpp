#include "engine/ui/audio/AudioBackend.h"

#include "engine/core/EngineContext.h"

namespace tavrin {

AudioBackend& Audio::Backend() {
    static NullAudioBackend silent;  // a fallback with nothing to reset, not a setting
    AudioBackend* backend = EngineContext::Current().audio;
    return backend ? *backend : silent;
}

void Audio::SetBackend(AudioBackend* backend) { EngineContext::Current().audio = backend; }

}  // namespace tavrin
