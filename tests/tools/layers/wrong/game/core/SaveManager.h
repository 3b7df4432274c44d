#include "game/localization/LocalizationService.h"
