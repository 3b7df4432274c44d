#pragma once
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace tavrin::test {

// A tween manager ticked by hand with fixed 1/60 s frames.
struct TweenClock {
    TweenManager manager;
    Time time;

    void Frames(int count, double timeScale = 1) {
        for (int i = 0; i < count; ++i) {
            time.unscaledDeltaTime = 1.0 / 60.0;
            time.deltaTime = time.unscaledDeltaTime * timeScale;
            ++time.frameCount;
            manager.Tick(time);
        }
    }
};

}  // namespace tavrin::test
