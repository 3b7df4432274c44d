#include "game/play/LevelManager.h"
#include "game/ui/Popup.h"
