#include "engine/ui/DrawList.h"
#include "game/play/Row.h"
