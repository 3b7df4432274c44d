#include "game/economy/Icons.h"

#include "engine/ui/Sprite.h"

namespace tavrin {

// Looked up through the cache on every call rather than kept here, so a cache reset never leaves a
// dangling sprite behind.
const Sprite* Icons::CoinIcon() { return LoadSprite(CoinPath); }
const Sprite* Icons::HintLetterIcon() { return LoadSprite(HintLetterPath); }
const Sprite* Icons::HintWordIcon() { return LoadSprite(HintWordPath); }

}  // namespace tavrin
