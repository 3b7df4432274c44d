#include "app/GameApp.h"
