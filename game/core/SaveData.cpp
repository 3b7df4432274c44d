#include "game/core/SaveData.h"

namespace tavrin {

SaveData::SaveData() = default;

}  // namespace tavrin
