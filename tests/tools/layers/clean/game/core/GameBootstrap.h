#include "game/play/LevelManager.h"
#include "game/economy/WalletService.h"
