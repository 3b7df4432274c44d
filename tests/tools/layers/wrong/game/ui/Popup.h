#include "game/core/SaveManager.h"
#include "game/play/LevelManager.h"
#include "game/feedback/Tutorial.h"
