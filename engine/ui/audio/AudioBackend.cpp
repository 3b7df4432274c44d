#include "engine/ui/audio/AudioBackend.h"

namespace tavrin {
namespace {
NullAudioBackend g_null;
AudioBackend* g_backend = &g_null;
}  // namespace

AudioBackend& Audio::Backend() { return *g_backend; }
void Audio::SetBackend(AudioBackend* backend) { g_backend = backend ? backend : &g_null; }

}  // namespace tavrin
