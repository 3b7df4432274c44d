#include "engine/core/Clock.h"
#include <vector>
