#include "engine/core/Clock.h"
#include "game/core/SaveManager.h"
