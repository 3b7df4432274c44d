#include "backend/sdl/SdlAudio.h"
