#include "app/GameApp.h"
#include "backend/sdl/SdlFrontEnd.h"
