/*
 * Hands its rectangles to the shared pop-in on enable and completes them on disable.
 */
#include "game/ui/AniPanel.h"

#include "game/ui/PopIn.h"

namespace tavrin {

void AniPanel::OnEnable() { PopInRects(rects, startDelay, delayBetween, "appear"); }

void AniPanel::OnDisable() { CompleteRects(rects); }

}  // namespace tavrin
