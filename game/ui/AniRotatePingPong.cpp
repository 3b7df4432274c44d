/*
 * Blends the angles straight from game time, starting midway, at 0 degrees with the defaults.
 */
#include "game/ui/AniRotatePingPong.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/PingPong.h"

namespace tavrin {

void AniRotatePingPong::Update() {
    Owner().transform.localEulerAngles = Lerp(rotationA, rotationB, PingPongT(GetTime().time, speed));
}

}  // namespace tavrin
