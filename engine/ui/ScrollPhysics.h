#pragma once

namespace tavrin {

// Moves `current` towards `target` like a critically damped spring that settles in about smoothTimeSeconds,
// carrying `velocity` (units per second) between calls. Never overshoots the target.
float SpringTowards(float current, float target, float& velocity, float smoothTimeSeconds, float deltaSeconds);

// How far content dragged `overStretchUnits` past its end shows: the further, the stiffer, never more than
// the view's size.
float RubberBand(float overStretchUnits, float viewSizeUnits);

}  // namespace tavrin
