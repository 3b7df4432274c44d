/*
 * Pops the items in through the shared PopInRects; canPlayFeedback changes only the sound name
 * passed on.
 */
#include "game/ui/AniShop.h"

#include "game/ui/PopIn.h"

namespace tavrin {

void AniShop::OnEnable() { PopInRects(rects, startDelay, delayBetween, canPlayFeedback ? "shop_appear" : ""); }

void AniShop::OnDisable() { CompleteRects(rects); }

}  // namespace tavrin
