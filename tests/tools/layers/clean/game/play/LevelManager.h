#include "game/economy/WalletService.h"
#include "game/ui/Popup.h"
#include "platform/locale/SystemLanguage.h"
