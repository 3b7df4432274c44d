#pragma once

namespace tavrin {

enum class Ease { Linear, InQuad, OutQuad, InBack, OutBack, OutBounce };

// Eased progress for t in [0, 1]; exactly 0 and 1 at the ends so tweens land on their end values.
float EaseValue(Ease ease, float t);

}  // namespace tavrin
