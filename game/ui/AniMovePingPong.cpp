/*
 * Derives the position from absolute game time, so objects with equal speed move in step.
 */
#include "game/ui/AniMovePingPong.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/PingPong.h"

namespace tavrin {

void AniMovePingPong::Update() {
    Owner().transform.localPosition = Lerp(positionA, positionB, PingPongT(GetTime().time, speed));
}

}  // namespace tavrin
