#include "game/feedback/SoundService.h"
