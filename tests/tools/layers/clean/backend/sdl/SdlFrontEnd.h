#include "engine/ui/DrawList.h"
#include "SdlRenderer.h"
