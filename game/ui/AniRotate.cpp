#include "game/ui/AniRotate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tavrin {
namespace {
// Kept within one turn: a float angle that grows for hours loses its fractions of a degree.
float Wrap(float degrees) { return std::fmod(degrees, 360.0f); }
}  // namespace

void AniRotate::Update() {
    Vec3& angles = Owner().transform.localEulerAngles;
    const Vec3 next = angles + rotationSpeed * static_cast<float>(GetTime().deltaTime);
    angles = {Wrap(next.x), Wrap(next.y), Wrap(next.z)};
}

}  // namespace tavrin
