#include "game/feedback/Haptics.h"
#include "game/core/SaveData.h"
