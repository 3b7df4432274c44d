#include "game/core/SaveManager.h"
#include "game/feedback/SoundService.h"
#include "game/feedback/Haptics.h"
#include "engine/tween/Tween.h"
